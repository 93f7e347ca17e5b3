import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Zelvo.Ui 1.0
import "common"

// Shown instead of the application when the preferences file cannot be opened: running on would
// only pretend to save. It names the file and the reason; Quit (or closing it) ends the program.
ApplicationWindow {
    id: dialog
    objectName: "storeFailureDialog"
    title: "Zelvo"
    flags: Qt.Dialog
    visible: true
    width: 560
    height: content.implicitHeight + 48
    minimumWidth: 360
    minimumHeight: height

    /** @brief The preferences file, as the user finds it on disk. */
    property string filePath: ""
    /** @brief Why it cannot be opened (SQLite's words). */
    property string reason: ""
    /** @brief The user wants to leave (Quit pressed). */
    signal quitRequested()

    Material.theme: Material.Light
    Material.primary: Material.Purple
    Material.accent: Theme.accent
    font.family: "Noto Sans, Arial, sans-serif"

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        Label {
            objectName: "storeFailureMessage"
            Layout.fillWidth: true
            text: Localization.text("preferences_file_unusable")
            wrapMode: Text.Wrap
            font.pixelSize: 16
        }
        Label {
            objectName: "storeFailureFile"
            Layout.fillWidth: true
            text: Localization.text("preferences_file_path").arg(dialog.filePath)
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
        }
        Label {
            objectName: "storeFailureReason"
            Layout.fillWidth: true
            text: Localization.text("preferences_file_reason").arg(dialog.reason)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "storeFailureQuit"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            highlighted: true
            text: Localization.text("preferences_file_quit")
            onClicked: dialog.quitRequested()
        }
    }
}
