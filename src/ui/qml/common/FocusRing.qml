import QtQuick 2.15

// The keyboard focus outline around a control, shown only while the keyboard (not the mouse) gave
// it focus. Material's own focus hints are too faint on buttons to find one's place.
Rectangle {
    /** @brief The control whose visual focus the ring shows. */
    property Item target: parent
    anchors.fill: target
    anchors.margins: -3
    radius: 6
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
    visible: target && target.visualFocus === true
    z: 10
}
