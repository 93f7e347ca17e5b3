import QtQuick 2.15
import QtQuick.Controls 2.15
import Zelvo.Ui 1.0
import "../common"

// The chat bar's export button: a menu to save the shown conversation as Markdown or JSON (a file
// dialog asks where) or to copy it as Markdown. Success and failure are said in a notice.
ToolButton {
    id: button
    objectName: "exportButton"

    /** @brief The channel whose conversation is exported. */
    property string channelId
    /** @brief A notice to show: success or why it failed. */
    signal noticeRequested(string text)

    icon.source: Theme.icon("export")
    icon.color: Theme.promptText
    ToolTip.visible: hovered && !menu.visible
    ToolTip.delay: 600
    ToolTip.text: Localization.text("export_conversation")
    Accessible.name: Localization.text("export_conversation")
    onClicked: menu.open()

    /** @brief Writes the conversation in @p format to @p url and says how it went. */
    function exportTo(format, url) {
        const error = exporter.saveToFile(button.channelId, format, url)
        button.noticeRequested(error === "" ? Localization.text("file_saved") : error)
        return error
    }
    /** @brief Puts the conversation on the clipboard as Markdown and says how it went. */
    function copyConversation() {
        const error = exporter.copyToClipboard(button.channelId)
        button.noticeRequested(error === "" ? Localization.text("conversation_copied") : error)
        return error
    }

    ConversationExporter {
        id: exporter
    }

    FocusRing {}

    SoftwareFlatBackground {
        target: menu.background
    }
    Menu {
        id: menu
        objectName: "exportMenu"
        y: button.height
        MenuItem {
            objectName: "exportMarkdown"
            text: Localization.text("export_markdown")
            onTriggered: fileDialog.ask(ConversationExporter.Markdown)
        }
        MenuItem {
            objectName: "exportJson"
            text: Localization.text("export_json")
            onTriggered: fileDialog.ask(ConversationExporter.Json)
        }
        MenuItem {
            objectName: "copyConversation"
            text: Localization.text("copy_conversation")
            onTriggered: button.copyConversation()
        }
    }

    // The desktop's save dialog, created when first needed (a desktop without its QML module still
    // has the copy entry).
    Loader {
        id: fileDialog
        objectName: "exportFileDialog"
        active: false
        source: "qrc:/qml/platform/SaveTextDialog.qml"
        property int format: ConversationExporter.Markdown
        function ask(chosenFormat) {
            format = chosenFormat
            active = true
            if (status !== Loader.Ready) {
                button.noticeRequested(Localization.text("no_file_dialog"))
                return
            }
            const markdown = format === ConversationExporter.Markdown
            item.title = Localization.text(markdown ? "export_markdown" : "export_json")
            item.defaultSuffix = markdown ? "md" : "json"
            item.nameFilters = markdown ? ["Markdown (*.md)", Localization.text("all_files_filter")]
                                        : ["JSON (*.json)", Localization.text("all_files_filter")]
            item.open()
        }
        onLoaded: item.chosen.connect(function(url) { button.exportTo(fileDialog.format, url) })
    }
}
