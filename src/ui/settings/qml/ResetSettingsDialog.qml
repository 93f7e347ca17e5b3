import QtQuick 2.15
import Zelvo.Settings 1.0
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// Asks before "Reset Settings" deletes the settings and keys and closes the application.
// Cancel has the focus, so Enter or Space never resets by accident.
Dialog {
    id: dialog
    objectName: "resetSettingsDialog"

    /** @brief What the reset deletes and what stays. */
    property string text
    /** @brief The localized Cancel text. */
    property string cancelText

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(460, (parent ? parent.width : 480) - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: "Reset Settings"
    leftPadding: 24
    rightPadding: 24

    onOpened: cancelButton.forceActiveFocus()

    Label {
        objectName: "resetSettingsDialogText"
        width: dialog.availableWidth
        text: dialog.text
        wrapMode: Text.Wrap
    }

    footer: Item {
        // Popups live outside the page's mirrored tree: mirror the buttons for right-to-left here.
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        implicitHeight: 52
        implicitWidth: buttons.implicitWidth + 16
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Button {
                id: cancelButton
                objectName: "resetSettingsCancelButton"
                flat: true
                text: dialog.cancelText
                onClicked: dialog.reject()
            }
            Button {
                objectName: "resetSettingsConfirmButton"
                flat: true
                text: "Reset Settings"
                Material.foreground: Appearance.palette.errorText
                onClicked: dialog.accept()
            }
        }
    }
    SoftwareFlatBackground {
        target: dialog.background
    }
}
