import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Zelvo.Ui 1.0
import "../common"

// Above the input while a sent message is being edited: says so, and cancels the editing.
Rectangle {
    id: bar
    objectName: "editingBar"

    /** @brief The chat state whose editing this shows. */
    property ChatScreenState controller: null

    visible: controller !== null && controller.editing
    implicitHeight: visible ? row.implicitHeight + 8 : 0
    color: Theme.chatBackground

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 25
        anchors.rightMargin: 12
        spacing: 8

        Rectangle {
            Layout.preferredWidth: 3
            Layout.fillHeight: true
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            radius: 1
            color: Theme.accent
        }
        Label {
            Layout.fillWidth: true
            text: Localization.text("editing_message")
            color: Theme.secondaryText
            elide: Text.ElideRight
        }
        ToolButton {
            objectName: "cancelEditing"
            icon.source: Theme.icon("close")
            icon.color: Theme.accent
            Accessible.name: Localization.text("cancel_editing")
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: Accessible.name
            onClicked: bar.controller.cancelEditing()
            FocusRing {}
        }
    }
}
