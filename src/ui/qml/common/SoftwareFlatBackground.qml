import QtQuick 2.15

// The Material style draws a raised control or popup (its elevation) as a layer of its background
// under a shader effect. The software scene graph draws no shader effects: there the background
// would not be drawn at all (a round button showed only its icon, a dialog only its text), and the
// layer would still be repainted with every frame of the window. With that scene graph the
// background is drawn flat instead. Not an item: among a popup's children it takes no part in the
// size of its content.
QtObject {
    /** @brief The background of the control or popup (its `background`). */
    property Item target: null

    readonly property bool software: target !== null && target.GraphicsInfo.api === GraphicsInfo.Software
    onSoftwareChanged: flatten()
    onTargetChanged: flatten()
    function flatten() {
        if (software)
            target.layer.enabled = false
    }
}
