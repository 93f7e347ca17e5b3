import QtQuick 2.15
import QtQuick.Controls 2.15
import "../common"
import "../prompts"
import Zelvo.Render 1.0
import Zelvo.Ui 1.0

// The home screen: a progress indicator for the first second, then the prompt panel beside the
// chat of the selected prompt.
Page {
    id: home
    objectName: "home"

    /** @brief True once the one-second start delay has passed and the panels are built. */
    property bool ready: false
    /** @brief The chat screen once shown (null before). */
    readonly property Item chatScreen: home.ready ? chatLoader.item : null
    /** @brief The prompt panel once built (null before). */
    readonly property Item promptPanel: home.ready ? panelLoader.item : null

    /**
     * @brief Opens the channel @p channelId (selecting its prompt in the panel) and shows its message
     *        @p messageRow, highlighted for a moment.
     */
    function openMessage(channelId, messageRow) {
        if (!home.ready || !chatLoader.item)
            return
        const state = prompts
        let row = -1
        for (let i = 0; i < state.count && row < 0; ++i) {
            if (state.promptAt(i).id === channelId)
                row = i
        }
        if (row >= 0)
            state.select(row)
        else if (!chatLoader.item.controller.switchToPromptChannelById(channelId))
            return
        chatLoader.item.showMessage(messageRow)
    }

    // The wait ends when the second is over, not at the next animation tick after it.
    PreciseTimer {
        interval: 1000
        running: true
        onTriggered: {
            home.ready = true
            // The start-up scroll to the latest messages, for the screen as now shown.
            if (chatLoader.item)
                chatLoader.item.controller._listViewScrollToBottom()
        }
    }

    // The prompts are loaded first: a first start stores the starter prompts, and the chat opens the
    // selected one.
    PromptListState {
        id: prompts
        onPromptSelected: {
            if (chatLoader.item)
                chatLoader.item.switchToPromptChannel(prompt)
        }
    }

    // Both panels are built during the wait, hidden, so that when it ends the window only has to show
    // them (ending the wait completes a load still in progress at once): the prompt panel outside the
    // scene until the wait ends, the chat screen in its final place (right of the panel's column) so
    // that nothing is laid out twice. Both are incubated between frames, so the progress indicator
    // is the only thing the first frame waits for.
    Item {
        id: panelArea
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Theme.promptPanelWidth
    }

    Loader {
        id: panelLoader
        parent: home.ready ? panelArea : null
        width: panelArea.width
        height: panelArea.height
        asynchronous: !home.ready
        // The panel needs its state from the start, so it is named here (compiled before the first
        // frame): initial properties of a load by address are dropped when the end of the wait
        // completes a load that is still compiling.
        sourceComponent: PromptListScreen {
            promptState: prompts
        }
    }

    Loader {
        id: chatLoader
        anchors.left: panelArea.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        visible: home.ready
        asynchronous: !home.ready
        source: "qrc:/qml/chat/ChatScreen.qml"
        // Then, still inside the wait as a rule, what highlighting needs for the first code blocks.
        onLoaded: warmUpTimer.start()
    }

    Timer {
        id: warmUpTimer
        interval: 0
        onTriggered: CodeElementBuilder.warmUp()
    }

    BusyIndicator {
        objectName: "homeProgress"
        anchors.centerIn: parent
        running: !home.ready
        visible: !home.ready
    }
}
