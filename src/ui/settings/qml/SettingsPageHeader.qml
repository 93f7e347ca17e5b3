import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Zelvo.Settings 1.0

// The top bar of the settings and About pages: back button, title, then any trailing buttons.
ToolBar {
    id: bar

    /** @brief The title at size 18. */
    property string title
    /** @brief Buttons placed at the trailing end. */
    default property alias trailing: trailingRow.data
    /** @brief The back button was pressed. */
    signal back()

    Material.background: Appearance.palette.barBackground
    Material.elevation: 0
    height: 56

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 4

        ToolButton {
            objectName: "backButton"
            icon.source: "qrc:/qml/settings/icons/back.svg"
            icon.color: Appearance.palette.promptText
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: Localization.text("back")
            Accessible.name: Localization.text("back")
            onClicked: bar.back()
        }
        Label {
            objectName: "pageTitle"
            Layout.fillWidth: true
            text: bar.title
            font.pixelSize: 18
            font.weight: Font.Medium
            color: Appearance.palette.promptText
            elide: Text.ElideRight
        }
        Row {
            id: trailingRow
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Appearance.palette.divider
    }
}
