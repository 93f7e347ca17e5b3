import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The window's notice area: one notice at a time above the bottom edge (above the chat's input row
// when there is one), replaced by the next one. An item on the overlay rather than a popup: it
// stays above open sheets and dialogs, yet takes no clicks except on its own button, so nothing
// under it stops working while it shows.
Item {
    id: bar
    objectName: "noticeBar"

    property string text: ""
    property string actionText: ""
    property var action: null
    /** @brief Space kept free at the bottom of the window, e.g. the chat's input row. */
    property real bottomInset: 0
    /** @brief True from show() until the notice times out or is closed. */
    readonly property bool opened: _shown

    property bool _shown: false

    /** @brief Shows @p text for @p duration ms; with @p actionText a button runs @p action. */
    function show(text, duration, actionText, action) {
        bar.text = text
        bar.actionText = actionText || ""
        bar.action = action || null
        hideTimer.interval = duration
        hideTimer.restart()
        _shown = true
    }
    /** @brief Hides the notice now. */
    function close() {
        hideTimer.stop()
        _shown = false
    }

    parent: Overlay.overlay
    z: 1000
    visible: opacity > 0
    opacity: _shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 120 } }

    // Over the chat column when the window is wide enough, clear of the prompt panel's add button.
    readonly property int _panel: parent && parent.width - Theme.promptPanelWidth >= 400 ? Theme.promptPanelWidth : 0
    readonly property bool _mirrored: Qt.application.layoutDirection === Qt.RightToLeft
    width: parent ? Math.min(parent.width - _panel - 32, 640) : 600
    height: content.implicitHeight
    x: parent ? (_mirrored ? 0 : _panel) + (parent.width - _panel - width) / 2 : 0
    y: parent ? parent.height - height - 12 - bottomInset : 0

    Timer {
        id: hideTimer
        onTriggered: bar._shown = false
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Theme.noticeBackground
    }

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        LayoutMirroring.enabled: bar._mirrored
        LayoutMirroring.childrenInherit: true
        spacing: 8
        Label {
            objectName: "noticeText"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.topMargin: 14
            Layout.bottomMargin: 14
            Layout.rightMargin: bar.actionText === "" ? 16 : 0
            text: bar.text
            color: Theme.noticeText
            wrapMode: Text.Wrap
            font.pixelSize: 14
        }
        Button {
            objectName: "noticeAction"
            visible: bar.actionText !== ""
            Layout.rightMargin: 8
            flat: true
            text: bar.actionText
            Material.foreground: Theme.noticeAction
            onClicked: {
                const act = bar.action
                bar.close()
                if (act)
                    act()
            }
        }
    }
}
