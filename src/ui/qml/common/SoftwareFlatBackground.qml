import QtQuick 2.15

// The Material style draws a raised control (its elevation) as a layer of its background under a
// shader effect. The software scene graph draws no shader effects: there the background would not
// be drawn at all (a round button showed only its icon), and the layer would still be repainted
// with every frame of the window. With that scene graph the background is drawn flat instead.
Item {
    /** @brief The control's background. */
    property Item target: parent ? parent.background : null

    readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software
    onSoftwareChanged: flatten()
    onTargetChanged: flatten()
    function flatten() {
        if (software && target)
            target.layer.enabled = false
    }
}
