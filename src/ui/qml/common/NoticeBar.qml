import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The window's notice area: one notice at a time at the bottom edge, replaced by the next one.
// A popup, so that it stays above open sheets and dialogs.
Popup {
    id: bar
    objectName: "noticeBar"

    property string text: ""
    property string actionText: ""
    property var action: null

    /** @brief Shows @p text for @p duration ms; with @p actionText a button runs @p action. */
    function show(text, duration, actionText, action) {
        bar.text = text
        bar.actionText = actionText || ""
        bar.action = action || null
        hideTimer.interval = duration
        hideTimer.restart()
        open()
    }

    parent: Overlay.overlay
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    // Over the chat column when the window is wide enough, clear of the prompt panel's add button.
    readonly property int _panel: parent && parent.width - Theme.promptPanelWidth >= 400 ? Theme.promptPanelWidth : 0
    readonly property bool _mirrored: Qt.application.layoutDirection === Qt.RightToLeft
    width: parent ? Math.min(parent.width - _panel - 32, 640) : 600
    x: parent ? (_mirrored ? 0 : _panel) + (parent.width - _panel - width) / 2 : 0
    y: parent ? parent.height - height - 16 : 0
    padding: 0
    Material.elevation: 6

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 } }

    Timer {
        id: hideTimer
        onTriggered: bar.close()
    }

    background: Rectangle {
        radius: 6
        color: "#323232"
    }

    contentItem: RowLayout {
        spacing: 8
        Label {
            objectName: "noticeText"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.topMargin: 14
            Layout.bottomMargin: 14
            Layout.rightMargin: bar.actionText === "" ? 16 : 0
            text: bar.text
            color: "white"
            wrapMode: Text.Wrap
            font.pixelSize: 14
        }
        Button {
            objectName: "noticeAction"
            visible: bar.actionText !== ""
            Layout.rightMargin: 8
            flat: true
            text: bar.actionText
            Material.foreground: "#D7B8FF"
            onClicked: {
                const act = bar.action
                hideTimer.stop()
                bar.close()
                if (act)
                    act()
            }
        }
    }
}
