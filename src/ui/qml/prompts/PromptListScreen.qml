import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Zelvo.Ui 1.0
import "../common"

// The prompt panel: every prompt as a row, the selected one highlighted; tap selects, long press
// (or right click) offers edit and delete, the round button adds a prompt.
Page {
    id: panel
    objectName: "promptPanel"

    /** @brief The logic behind the panel (the home screen owns it: the chat needs the prompts first). */
    property PromptListState promptState

    background: Rectangle {
        color: Theme.barBackground
        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.divider
        }
    }

    header: ToolBar {
        Material.background: Theme.barBackground
        Material.elevation: 0
        height: 56
        Label {
            objectName: "promptPanelTitle"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 16
            text: Localization.text("assistants")
            font.pixelSize: 18
            font.weight: Font.Medium
            color: Theme.promptText
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width - 1
            height: 1
            color: Theme.divider
        }
    }

    ListView {
        id: list
        objectName: "promptList"
        anchors.fill: parent
        anchors.rightMargin: 1
        clip: true
        model: panel.promptState
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        // Keyboard: Tab reaches the list, the arrows move, Enter or Space selects, the Menu key or
        // Shift+F10 offers the row's actions. The current row follows the selection otherwise.
        activeFocusOnTab: true
        keyNavigationEnabled: true
        Component.onCompleted: currentIndex = promptState.selectedIndex
        Connections {
            target: promptState
            function onSelectionChanged() { list.currentIndex = promptState.selectedIndex }
        }
        highlightFollowsCurrentItem: true
        highlightMoveDuration: 0
        highlight: Rectangle {
            z: 2
            color: "transparent"
            border.width: 2
            border.color: Theme.accent
            visible: list.activeFocus
        }
        Keys.onPressed: {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                promptState.select(list.currentIndex)
                event.accepted = true
            } else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                panel.openRowSheet(list.currentIndex)
                event.accepted = true
            }
        }
        Accessible.role: Accessible.List
        Accessible.name: Localization.text("assistants")
        delegate: ItemDelegate {
            id: row
            objectName: "promptRow" + index
            width: ListView.view.width
            padding: 16
            topPadding: 12
            bottomPadding: 12
            highlighted: false
            focusPolicy: Qt.NoFocus
            Accessible.name: model.title
            background: Rectangle {
                color: model.selected ? Theme.promptSelected : (row.hovered ? Theme.promptHover : Theme.barBackground)
            }
            contentItem: Column {
                spacing: 4
                Label {
                    objectName: "promptRowTitle"
                    width: parent.width
                    text: model.title
                    font.pixelSize: 16
                    color: Theme.promptText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "promptRowContent"
                    width: parent.width
                    text: model.content
                    font.pixelSize: 12
                    color: Theme.promptText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
            }
            onPressed: row.heldOpen = false
            onClicked: {
                if (!row.heldOpen)
                    promptState.select(index)
            }
            // A long press (or a right click) offers editing and deleting. The sheet opens once the
            // press ends, so that no row keeps the mouse while the sheet is up.
            property bool heldOpen: false
            TapHandler {
                acceptedButtons: Qt.LeftButton
                onLongPressed: row.heldOpen = true
                onPressedChanged: {
                    if (!pressed && row.heldOpen)
                        panel.openRowSheet(index)
                }
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: panel.openRowSheet(index)
            }
        }
    }

    Label {
        objectName: "promptError"
        visible: promptState.errorText !== ""
        anchors.fill: parent
        anchors.margins: 16
        text: promptState.errorText
        wrapMode: Text.Wrap
        color: Theme.errorText
        font.pixelSize: 14
    }

    RoundButton {
        id: addPromptButton
        objectName: "addPromptButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        enabled: promptState.editable
        highlighted: true
        Material.accent: Theme.accent
        icon.source: Theme.icon("plus")
        Accessible.name: Localization.text("new_prompt")
        ToolTip.visible: hovered || visualFocus
        ToolTip.delay: 600
        ToolTip.text: Accessible.name + "  (Ctrl+N)"
        icon.color: Theme.onAccent
        icon.width: 24
        icon.height: 24
        onClicked: panel.addPrompt()
        FocusRing {
            target: parent
            radius: width / 2
        }
        SoftwareFlatBackground {
            target: addPromptButton.background
        }
    }

    /** @brief Opens the dialog for a new prompt (stored only on Save). */
    function addPrompt() {
        promptDialog.openFor(promptState.newPromptDraft())
    }
    /** @brief Opens the dialog for the prompt at @p row. */
    function editPrompt(row) {
        promptDialog.openFor(promptState.promptAt(row))
    }
    /** @brief Opens the delete confirmation for the prompt at @p row. */
    function confirmDelete(row) {
        deleteDialog.row = row
        deleteDialog.open()
    }
    function openRowSheet(row) {
        if (!promptState.editable || row < 0 || row >= promptState.count)
            return
        rowSheet.row = row
        rowSheet.open()
    }

    BottomSheet {
        id: rowSheet
        objectName: "promptSheet"
        property int row: -1
        SheetEntry {
            objectName: "promptSheetEdit"
            icon.source: Theme.icon("pencil")
            text: Localization.text("edit_prompt")
            onClicked: rowSheet.choose(function() { panel.editPrompt(rowSheet.row) })
        }
        SheetEntry {
            objectName: "promptSheetDelete"
            icon.source: Theme.icon("bin")
            text: Localization.text("delete")
            onClicked: rowSheet.choose(function() { panel.confirmDelete(rowSheet.row) })
        }
    }

    PromptDialog {
        id: promptDialog
        onAccepted: promptState.savePrompt(promptId, titleText, contentText)
    }

    Dialog {
        id: deleteDialog
        objectName: "deletePromptDialog"
        property int row: -1
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(420, parent.width - 48)
        modal: true
        title: Localization.text("delete")
        contentItem: Label {
            // Wrapped only while shown: wrapped while the window had no size yet, the text's height
            // and the dialog's fed each other at start.
            text: deleteDialog.visible ? Localization.text("delete_prompt_confirmation") : ""
            wrapMode: Text.Wrap
        }
        footer: DialogFooter {
            Button {
                objectName: "deletePromptCancel"
                flat: true
                text: Localization.text("cancel")
                onClicked: deleteDialog.close()
            }
            Button {
                objectName: "deletePromptConfirm"
                flat: true
                text: Localization.text("delete")
                onClicked: {
                    promptState.deletePrompt(deleteDialog.row)
                    deleteDialog.close()
                }
            }
        }
        SoftwareFlatBackground {
            target: deleteDialog.background
        }
    }
}
