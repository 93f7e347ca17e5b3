import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// A modal sheet rising from the bottom edge, as high as its entries. A tap outside closes it
// without choosing anything.
Drawer {
    id: sheet
    default property alias entries: column.data

    property var _chosen: null
    /** @brief Closes the sheet, then runs @p action once it is gone (a dialog it opens gets the mouse). */
    function choose(action) {
        _chosen = action
        close()
    }
    onAboutToShow: _chosen = null
    onClosed: {
        const action = _chosen
        _chosen = null
        if (action)
            action()
    }

    parent: Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? parent.width : 640
    height: column.implicitHeight + topPadding + bottomPadding
    topPadding: 12
    bottomPadding: 12
    leftPadding: 0
    rightPadding: 0
    modal: true
    interactive: opened

    background: Rectangle {
        color: Theme.windowBackground
        radius: 16
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
    }

    contentItem: Column {
        id: column
        width: sheet.availableWidth
    }
}
