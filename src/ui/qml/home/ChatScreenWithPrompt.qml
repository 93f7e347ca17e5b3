import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../common"
import "../prompts"
import "../chat"

// The home screen: a progress indicator for the first second, then the prompt panel beside the
// chat of the selected prompt.
Page {
    id: home
    objectName: "home"

    /** @brief True once the one-second start delay has passed and the panels are built. */
    property bool ready: false
    /** @brief The chat screen once built (null before). */
    readonly property Item chatScreen: content.item ? content.item.chatScreen : null
    /** @brief The prompt panel once built (null before). */
    readonly property Item promptPanel: content.item ? content.item.promptPanel : null

    Timer {
        interval: 1000
        running: true
        onTriggered: home.ready = true
    }

    BusyIndicator {
        objectName: "homeProgress"
        anchors.centerIn: parent
        running: !home.ready
        visible: !home.ready
    }

    Loader {
        id: content
        anchors.fill: parent
        active: home.ready
        sourceComponent: RowLayout {
            property alias chatScreen: chat
            property alias promptPanel: prompts
            spacing: 0

            PromptListScreen {
                id: prompts
                Layout.preferredWidth: Theme.promptPanelWidth
                Layout.minimumWidth: Theme.promptPanelWidth
                Layout.maximumWidth: Theme.promptPanelWidth
                Layout.fillHeight: true
                onPromptSelected: chat.switchToPromptChannel(prompt)
            }

            ChatScreen {
                id: chat
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
