import QtQuick 2.15

// A 24-pixel role icon: a person for the user, a cloud for every other role. Both are filled SVGs in
// the accent colour; the pixmap cache decodes each once, so a new message costs one cheap item.
Image {
    id: icon
    property bool person: true
    /** @brief The colour the icons are drawn in (the accent; the SVGs carry it). */
    property color color: "#8B5FBF"
    width: 24
    height: 24
    sourceSize.width: 24
    sourceSize.height: 24
    source: person ? "qrc:/render/icons/role-person.svg" : "qrc:/render/icons/role-cloud.svg"
    smooth: true
}
