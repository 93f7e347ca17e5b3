import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Zelvo.Ui 1.0
import "../common"

// The list of keyboard shortcuts (F1): keys on one side, what they do on the other.
Dialog {
    id: dialog
    objectName: "shortcutsDialog"

    /** @brief [{keys, text}] in the order shown. */
    property var rows: []

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(520, (parent ? parent.width : 560) - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: Localization.text("keyboard_shortcuts")

    onOpened: closeButton.forceActiveFocus()

    GridLayout {
        width: dialog.availableWidth
        columns: 2
        columnSpacing: 24
        rowSpacing: 8
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        Repeater {
            model: dialog.rows.length * 2
            Label {
                readonly property var row: dialog.rows[Math.floor(index / 2)]
                readonly property bool isKeys: index % 2 === 0
                objectName: isKeys ? "shortcutKeys" + Math.floor(index / 2) : "shortcutText" + Math.floor(index / 2)
                Layout.fillWidth: !isKeys
                text: isKeys ? row.keys : row.text
                font.family: isKeys ? "Noto Sans Mono, monospace" : dialog.font.family
                font.weight: isKeys ? Font.Medium : Font.Normal
                wrapMode: Text.Wrap
            }
        }
    }

    footer: DialogFooter {
        Button {
            id: closeButton
            objectName: "shortcutsClose"
            flat: true
            text: Localization.text("ok")
            onClicked: dialog.close()
        }
    }
    SoftwareFlatBackground {
        target: dialog.background
    }
}
