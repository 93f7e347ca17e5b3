import QtQuick 2.15
import Zelvo.Settings 1.0
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The change log rendered as Markdown; links open in the system's default handler.
Page {
    id: page
    objectName: "changelogPage"

    property string markdown

    Shortcut {
        sequences: [StandardKey.Back]
        enabled: page.StackView.status === StackView.Active
        onActivated: page.StackView.view.pop()
    }

    header: SettingsPageHeader {
        title: "Changelog"
        onBack: page.StackView.view.pop()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: text.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        TextEdit {
            id: text
            objectName: "changelogText"
            y: 24
            x: Math.max(16, (flick.width - width) / 2)
            width: Math.min(flick.width - 32, 760)
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.MarkdownText
            text: page.markdown
            color: Appearance.palette.primaryText
            selectionColor: Appearance.palette.selection
            selectedTextColor: Appearance.palette.primaryText
            font.pixelSize: 14
            onLinkActivated: Qt.openUrlExternally(link)

            HoverHandler {
                cursorShape: text.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor
            }
        }
    }
}
