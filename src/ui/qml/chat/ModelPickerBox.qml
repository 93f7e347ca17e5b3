import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import Zelvo.Ui 1.0
import "../common"

// The chat bar's model drop-down: the catalogue and the server's models. A choice is stored at once
// and applies from the next message.
ComboBox {
    id: box
    objectName: "modelPicker"

    /** @brief The state behind the drop-down (for tests). */
    readonly property alias picker: picker

    implicitWidth: 200
    // Reached with Tab, not focused by a click: the chat's taps move the focus away, which would
    // close the list a click just opened.
    focusPolicy: Qt.TabFocus
    model: picker.models
    currentIndex: picker.currentIndex
    Accessible.name: Localization.text("chat_model")
    ToolTip.visible: hovered && !popup.visible
    ToolTip.delay: 600
    ToolTip.text: picker.server.error !== "" ? Localization.text("chat_model") + ": " + picker.server.error
                                              : Localization.text("chat_model")
    Material.foreground: Theme.promptText

    ChatModelPicker {
        id: picker
    }

    // Asked for when the list opens, as the settings page asks when it opens: the settings may have
    // changed the catalogue, the choice or the server meanwhile.
    popup.onAboutToShow: picker.refresh()
    onActivated: picker.choose(index)

    FocusRing {}
    SoftwareFlatBackground {
        target: box.background
    }
    SoftwareFlatBackground {
        target: box.popup.background
    }
}
