import QtQuick 2.15
import Zelvo.Render 1.0

// The frame of a message (shadow rim, bubble, role icon) as items, for scene graphs other than the
// software one: MessageFrame makes it as its child, below the text.
Item {
    /** @brief The MessageFrame drawn (the parent). */
    property Item frame: null

    z: -1
    width: frame ? frame.width : 0
    height: frame ? frame.height : 0

    Rectangle {
        x: frame ? frame.shadowRect.x : 0
        y: frame ? frame.shadowRect.y : 0
        width: frame ? frame.shadowRect.width : 0
        height: frame ? frame.shadowRect.height : 0
        radius: frame ? frame.shadowRadius : 0
        color: "transparent"
        border.width: frame ? frame.shadowWidth : 0
        border.color: frame ? frame.shadowColor : "transparent"
    }
    Rectangle {
        anchors.fill: parent
        radius: frame ? frame.radius : 0
        color: frame ? frame.color : "transparent"
    }
    RoleIcon {
        x: frame ? frame.iconRect.x : 0
        y: frame ? frame.iconRect.y : 0
        width: frame ? frame.iconRect.width : 0
        height: frame ? frame.iconRect.height : 0
        person: frame ? frame.person : true
        warning: frame ? frame.warning : false
    }
}
