import QtQuick 2.15
import QtQuick.Controls.Material 2.15

// The action row of a dialog: its buttons right-aligned, in the order they are declared.
Item {
    default property alias buttons: row.data
    // Popups live outside the page's mirrored tree: mirror the buttons for right-to-left here.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    implicitHeight: 52
    Material.foreground: Theme.accent
    implicitWidth: row.implicitWidth + 16
    Row {
        id: row
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
