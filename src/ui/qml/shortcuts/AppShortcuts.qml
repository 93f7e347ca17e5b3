import QtQuick 2.15
import QtQuick.Controls 2.15
import Zelvo.Ui 1.0
import "../search"

// The window's keyboard shortcuts, one table for the actions and for the list that F1 shows.
// Each entry: the key sequence, the text of what it does, and the action (absent for keys that
// the focused control handles itself, listed for completeness).
Item {
    id: shortcuts

    /** @brief The StackView whose bottom page is the home screen. */
    property Item stack
    /** @brief The home screen (chatScreen, promptPanel) while it is built, else null. */
    readonly property Item home: stack && stack.depth > 0 ? stack.get(0) : null
    readonly property Item chat: home ? home.chatScreen : null
    readonly property Item panel: home ? home.promptPanel : null
    /** @brief True while the home screen is the page on top. */
    readonly property bool homeOnTop: stack && stack.depth === 1 && chat !== null

    /** @brief The rows of the shortcut list: {sequence, text}. */
    readonly property var table: [
        { sequence: "Ctrl+N", text: Localization.text("new_prompt") },
        { sequence: "Ctrl+,", text: Localization.text("settings") },
        { sequence: "Ctrl+F", text: Localization.text("search_messages") },
        { sequence: "Ctrl+L", text: Localization.text("shortcut_focus_input") },
        { sequence: "Alt+Up", text: Localization.text("shortcut_previous_prompt") },
        { sequence: "Alt+Down", text: Localization.text("shortcut_next_prompt") },
        { sequence: "Ctrl+Shift+C", text: Localization.text("shortcut_copy_last_reply") },
        { sequence: "Ctrl+R", text: Localization.text("shortcut_regenerate") },
        { sequence: "Return", text: Localization.text("send_message") },
        { sequence: "Shift+Return", text: Localization.text("shortcut_new_line") },
        { sequence: "Esc", text: Localization.text("shortcut_close") },
        { sequence: "Esc", text: Localization.text("stop_reply") },
        { sequence: "Menu", text: Localization.text("shortcut_actions") },
        { sequence: "Ctrl+S", text: Localization.text("save") },
        { sequence: "F1", text: Localization.text("keyboard_shortcuts") }
    ]

    /** @brief @p sequence as the platform writes it ("Ctrl+N"). */
    function nativeText(sequence) {
        return helper.textOf(sequence)
    }

    /** @brief Moves the selection @p step prompts up or down, if there is a prompt there. */
    function selectNeighbour(step) {
        if (!panel)
            return
        const state = panel.promptState
        const row = state.selectedIndex + step
        if (row >= 0 && row < state.count)
            state.select(row)
    }

    Shortcut {
        objectName: "shortcutNewPrompt"
        sequence: "Ctrl+N"
        enabled: shortcuts.homeOnTop
        onActivated: shortcuts.panel.addPrompt()
    }
    Shortcut {
        objectName: "shortcutSettings"
        sequence: "Ctrl+,"
        enabled: shortcuts.homeOnTop
        onActivated: shortcuts.chat.controller.startSettingsScreen()
    }
    Shortcut {
        objectName: "shortcutSearch"
        sequence: "Ctrl+F"
        enabled: shortcuts.homeOnTop
        onActivated: searchDialog.open()
    }
    Shortcut {
        objectName: "shortcutFocusInput"
        sequence: "Ctrl+L"
        enabled: shortcuts.homeOnTop
        onActivated: shortcuts.chat.inputField.forceActiveFocus()
    }
    Shortcut {
        objectName: "shortcutPreviousPrompt"
        sequence: "Alt+Up"
        enabled: shortcuts.homeOnTop
        onActivated: shortcuts.selectNeighbour(-1)
    }
    Shortcut {
        objectName: "shortcutNextPrompt"
        sequence: "Alt+Down"
        enabled: shortcuts.homeOnTop
        onActivated: shortcuts.selectNeighbour(1)
    }
    Shortcut {
        objectName: "shortcutCopyLastReply"
        sequence: "Ctrl+Shift+C"
        enabled: shortcuts.homeOnTop
        onActivated: shortcuts.chat.controller.copyLastReply()
    }
    Shortcut {
        objectName: "shortcutRegenerate"
        sequence: "Ctrl+R"
        enabled: shortcuts.homeOnTop
        onActivated: shortcuts.chat.controller.regenerateLastReply()
    }
    Shortcut {
        objectName: "shortcutClosePage"
        sequence: "Esc"
        // Dialogs and sheets close themselves on Escape; this closes a page pushed over the home screen.
        enabled: shortcuts.stack !== null && shortcuts.stack.depth > 1
        onActivated: shortcuts.stack.pop()
    }
    Shortcut {
        objectName: "shortcutStopReply"
        sequence: "Esc"
        // The stop button's key, while a reply is pending on the home screen (no page above it).
        enabled: shortcuts.homeOnTop && shortcuts.chat.controller.sending
        onActivated: shortcuts.chat.controller.stop()
    }
    Shortcut {
        objectName: "shortcutHelp"
        sequence: "F1"
        onActivated: {
            helpDialog.rows = shortcuts.table.map(function(row) {
                return { keys: shortcuts.nativeText(row.sequence), text: row.text }
            })
            helpDialog.open()
        }
    }

    // Shortcut.nativeText of any sequence, for the list.
    Shortcut {
        id: helper
        enabled: false
        function textOf(sequence) {
            helper.sequence = sequence
            return helper.nativeText
        }
    }

    ShortcutsDialog {
        id: helpDialog
    }

    SearchDialog {
        id: searchDialog
        onMessageChosen: {
            if (shortcuts.home)
                shortcuts.home.openMessage(channelId, messageRow)
        }
    }
}
