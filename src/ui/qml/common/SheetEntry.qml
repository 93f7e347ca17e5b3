import QtQuick 2.15
import QtQuick.Controls 2.15

// One entry of a bottom sheet: an accent-coloured icon followed by its text.
ItemDelegate {
    width: parent ? parent.width : implicitWidth
    height: 56
    leftPadding: 24
    rightPadding: 24
    spacing: 24
    icon.width: 24
    icon.height: 24
    icon.color: Theme.accent
    font.pixelSize: 16
}
