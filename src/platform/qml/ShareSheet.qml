import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Zelvo.Platform 1.0

// The share sheet of a desktop without a system one: appears whenever ShareService.shareText() is
// called. Place one inside the application window.
Drawer {
    id: sheet
    objectName: "shareSheet"

    /** @brief The text being shared. */
    property string text
    /** @brief Entry titles; the application may bind localized texts. */
    property string copyTitle: PlatformTexts.copy
    property string emailTitle: PlatformTexts.share_send_by_email
    property string saveTitle: PlatformTexts.share_save_as
    property color accent: "#8B5FBF"

    /** @brief A short confirmation or error for the application to show (e.g. as a notice). */
    signal notice(string message)
    /** @brief The text was put on the clipboard. */
    signal copied()

    edge: Qt.BottomEdge
    width: parent ? parent.width : implicitWidth
    height: entries.implicitHeight + topPadding + bottomPadding
    modal: true
    focus: true
    topPadding: 8
    bottomPadding: 8

    Connections {
        target: ShareService
        function onShareRequested(text) {
            sheet.text = text
            sheet.open()
        }
    }

    onOpened: copyEntry.forceActiveFocus()

    component Entry: ItemDelegate {
        id: entry
        property string glyph
        Layout.fillWidth: true
        focusPolicy: Qt.StrongFocus
        highlighted: activeFocus
        contentItem: RowLayout {
            spacing: 24
            Label {
                text: entry.glyph
                color: sheet.accent
                font.pixelSize: 20
                Layout.preferredWidth: 24
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                text: entry.text
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
        }
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }

    ColumnLayout {
        id: entries
        anchors.fill: parent
        spacing: 0

        Entry {
            id: copyEntry
            objectName: "shareCopy"
            glyph: "\u29C9"
            text: sheet.copyTitle
            KeyNavigation.down: emailEntry
            onClicked: {
                sheet.close()
                if (ShareService.copy(sheet.text))
                    sheet.copied()
            }
        }
        Entry {
            id: emailEntry
            objectName: "shareEmail"
            glyph: "\u2709"
            text: sheet.emailTitle
            KeyNavigation.up: copyEntry
            KeyNavigation.down: saveEntry
            onClicked: {
                sheet.close()
                if (!ShareService.sendByEmail(sheet.text))
                    sheet.notice(PlatformTexts.no_email_program)
            }
        }
        Entry {
            id: saveEntry
            objectName: "shareSave"
            glyph: "\u2913"
            text: sheet.saveTitle
            KeyNavigation.up: emailEntry
            onClicked: {
                sheet.close()
                saveDialog.open()
            }
        }
    }

    // The file dialog is created when first needed: a desktop without its QML module still gets
    // the other entries.
    Loader {
        id: saveDialog
        active: false
        source: "SaveTextDialog.qml"
        function open() {
            active = true
            if (status === Loader.Ready)
                item.open()
            else
                sheet.notice(PlatformTexts.no_file_dialog)
        }
        onLoaded: {
            item.title = Qt.binding(function() { return sheet.saveTitle })
            item.chosen.connect(function(url) {
                var error = ShareService.saveAs(sheet.text, url)
                sheet.notice(error === "" ? PlatformTexts.file_saved : error)
            })
        }
    }
}
