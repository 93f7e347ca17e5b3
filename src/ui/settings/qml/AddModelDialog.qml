import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import Zelvo.Settings 1.0

// "Add New Model": one name field, Cancel and Add. Any dismissal other than Add is Cancel.
Dialog {
    id: dialog
    objectName: "addModelDialog"

    /** @brief Add was chosen with @p name exactly as typed. */
    signal modelAdded(string name)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, (parent ? parent.width : 480) - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: "Add New Model"
    leftPadding: 24
    rightPadding: 24

    onAboutToShow: nameField.clear()
    onOpened: nameField.forceActiveFocus()
    onAccepted: dialog.modelAdded(nameField.text)

    TextField {
        id: nameField
        objectName: "addModelNameField"
        width: parent.width
        placeholderText: "Enter model name"
        selectByMouse: true
        onAccepted: dialog.accept()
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
                objectName: "addModelCancelButton"
                flat: true
                text: "Cancel"
                onClicked: dialog.reject()
            }
            Button {
                objectName: "addModelAddButton"
                flat: true
                text: "Add"
                onClicked: dialog.accept()
            }
        }
    }
    SoftwareFlatBackground {
        target: dialog.background
    }
}
