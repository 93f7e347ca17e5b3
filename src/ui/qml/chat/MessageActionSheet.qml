import QtQuick 2.15
import QtQuick.Controls 2.15
import Zelvo.Ui 1.0
import "../common"

// The five actions offered for every message, Retry first for an error shown in place of a reply,
// regenerate for the last reply and edit-and-resend for the user's own messages. Each closes the
// sheet and starts its action; a tap outside closes it without doing anything.
BottomSheet {
    id: sheet
    objectName: "messageActionSheet"

    /** @brief The chat state that carries out the actions. */
    property ChatScreenState controller: null
    /** @brief Row of the message in the list. */
    property int row: -1
    /** @brief The row is an error in place of a reply: Retry sends its message again. */
    property bool retryable: false
    // Counts the openings, so that what the entries offer is asked again each time.
    property int openings: 0
    onAboutToShow: openings++

    function run(action) {
        const target = row
        choose(function() { action(target) })
    }

    SheetEntry {
        objectName: "actionRetry"
        visible: sheet.retryable
        enabled: sheet.controller && !sheet.controller.sending
        icon.source: Theme.icon("retry")
        text: Localization.text("retry")
        onClicked: sheet.run(function(r) { sheet.controller.retryMessage(r) })
    }
    SheetEntry {
        objectName: "actionCopy"
        icon.source: Theme.icon("copy")
        text: Localization.text("copy")
        onClicked: sheet.run(function(r) { sheet.controller.copyMessage(r) })
    }
    SheetEntry {
        objectName: "actionShare"
        icon.source: Theme.icon("share")
        text: Localization.text("share")
        onClicked: sheet.run(function(r) { sheet.controller.shareMessage(r) })
    }
    SheetEntry {
        objectName: "actionTranslate"
        icon.source: Theme.icon("translate")
        text: Localization.text("translation")
        onClicked: sheet.run(function(r) { sheet.controller.translateMessage(r) })
    }
    SheetEntry {
        objectName: "actionRephrase"
        icon.source: Theme.icon("book")
        text: Localization.text("rephrase")
        onClicked: sheet.run(function(r) { sheet.controller.rephraseMessage(r) })
    }
    SheetEntry {
        objectName: "actionRegenerate"
        visible: sheet.openings > 0 && sheet.controller !== null && sheet.controller.canRegenerate(sheet.row)
        icon.source: Theme.icon("refresh")
        text: Localization.text("regenerate")
        onClicked: sheet.run(function(r) { sheet.controller.regenerateMessage(r) })
    }
    SheetEntry {
        objectName: "actionEditResend"
        visible: sheet.openings > 0 && sheet.controller !== null && sheet.controller.canEdit(sheet.row)
        icon.source: Theme.icon("pencil")
        text: Localization.text("edit_and_resend")
        onClicked: sheet.run(function(r) { sheet.controller.editMessage(r) })
    }
    SheetEntry {
        objectName: "actionDelete"
        icon.source: Theme.icon("minus")
        text: Localization.text("delete")
        onClicked: sheet.run(function(r) { sheet.controller.deleteMessage(r) })
    }
}
