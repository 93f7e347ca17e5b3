import QtQuick 2.15

// A 24-pixel role icon: a person for the user, a warning triangle for an error shown in place of a
// reply, a cloud for every other role. All are filled SVGs in their colour (the accent; the error
// colour for the warning); the pixmap cache decodes each once, so a new message costs one cheap item.
Image {
    id: icon
    property bool person: true
    /** @brief Draws the warning triangle (takes precedence over person). */
    property bool warning: false
    /** @brief The colour the icon is drawn in (the SVGs carry it). */
    property color color: "#8B5FBF"
    width: 24
    height: 24
    sourceSize.width: 24
    sourceSize.height: 24
    source: warning ? "qrc:/render/icons/role-error.svg"
                    : person ? "qrc:/render/icons/role-person.svg" : "qrc:/render/icons/role-cloud.svg"
    smooth: true
}
