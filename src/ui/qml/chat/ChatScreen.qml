import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Zelvo.Ui 1.0
import "qrc:/qml/message"
import "../common"

// The chat of the selected prompt: the bar, the message list and the input row. Every behaviour
// lives in the ChatScreenState; this view binds to it and reports the user's actions.
Page {
    id: screen
    objectName: "chatScreen"

    /** @brief The state behind this screen, created with the screen. */
    readonly property ChatScreenState controller: AppServices.createChatScreenState(screen)
    /** @brief The message list view (for tests and the screenshot tool). */
    readonly property alias messageList: list
    /** @brief The input field. */
    readonly property alias inputField: input
    /** @brief Height of the input row at the bottom (notices keep clear of it). */
    readonly property real inputAreaHeight: inputRow.height + 1

    /** @brief Shows the channel of @p prompt ({id, …}) as the panel reports it. */
    function switchToPromptChannel(prompt) {
        controller.switchToPromptChannelById(prompt.id)
    }

    /** @brief The row shown highlighted after a search opened it; -1 when none is. */
    property int highlightedRow: -1

    /** @brief Scrolls message @p row of the shown channel into the middle of the list and highlights it for a moment. */
    function showMessage(row) {
        if (row < 0 || row >= list.count)
            return
        list.showRow(row)
        // Rows above it are laid out with their real heights over the next frames: place it again then.
        Qt.callLater(list.showRow, row)
        highlightedRow = row
        highlightTimer.restart()
    }
    Timer {
        id: highlightTimer
        interval: 2000
        onTriggered: screen.highlightedRow = -1
    }

    function appWindow() {
        return ApplicationWindow.window
    }

    Component.onCompleted: controller.start()

    /** @brief Takes the keyboard focus away from the input field. */
    function unfocusInput() {
        focusSink.forceActiveFocus()
    }
    Item {
        id: focusSink
    }

    background: Rectangle { color: Theme.chatBackground }

    header: ToolBar {
        Material.background: Theme.barBackground
        Material.elevation: 0
        height: 56
        TapHandler {
            onTapped: screen.unfocusInput()
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 4
            Label {
                objectName: "chatTitle"
                Layout.fillWidth: true
                text: screen.controller.title
                font.pixelSize: 18
                font.weight: Font.Medium
                color: Theme.promptText
                elide: Text.ElideRight
            }
            ModelPickerBox {
                id: modelPicker
                Layout.maximumWidth: Math.max(120, screen.width * 0.3)
            }
            ExportMenuButton {
                channelId: screen.controller.currentPromptId
                onNoticeRequested: screen.appWindow().showToast(text)
            }
            ToolButton {
                objectName: "settingsButton"
                icon.source: Theme.icon("gear")
                icon.color: Theme.promptText
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: Localization.text("settings") + "  (Ctrl+,)"
                Accessible.name: Localization.text("settings")
                onClicked: screen.controller.startSettingsScreen()
                FocusRing {}
            }
            ToolButton {
                objectName: "eraseButton"
                icon.source: Theme.icon("bin")
                icon.color: Theme.promptText
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: Localization.text("delete")
                Accessible.name: Localization.text("delete")
                onClicked: screen.controller.deleteAllMessage()
                FocusRing {}
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    // A tap that no control takes removes the keyboard focus from the input field.
    TapHandler {
        onTapped: screen.unfocusInput()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: list
            objectName: "messageList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: screen.controller.messages
            spacing: 0
            boundsBehavior: Flickable.StopAtBounds
            // A row scrolled away is kept and given the next message that scrolls in (appending
            // an exchange then builds no row): its items, bindings and text documents stay. Rows
            // are kept built only a little beyond the view, so that the rows an append pushes out
            // are free for the next append from the first one on (with half a screen, the first
            // few appends after opening a conversation built rows of their own).
            cacheBuffer: 100
            reuseItems: true
            // The list shows no highlight: without this it would move an (empty) highlight item
            // after its current row with three animations, started again at every layout.
            highlightFollowsCurrentItem: false
            ScrollBar.vertical: ScrollBar {}

            // Shown while the reader is away from the end: back to the latest message.
            RoundButton {
                id: jumpToLatest
                objectName: "jumpToLatestButton"
                parent: list
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                width: 44
                height: 44
                visible: !list.following && list.contentHeight > list.height
                icon.source: Theme.icon("arrow-down")
                icon.color: Theme.accent
                Material.background: Theme.barBackground
                Material.elevation: 4
                Accessible.name: Localization.text("jump_to_latest")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: Accessible.name
                onClicked: {
                    list.following = true
                    list.scrollToEnd()
                }
                FocusRing {
                    radius: width / 2
                }
                SoftwareFlatBackground {
                    target: jumpToLatest.background
                }
            }

            delegate: ChatMessageWidgetMarkdown {
                id: entry
                objectName: pooled ? "" : "message" + index
                width: ListView.view.width
                inList: true
                // A message opened from the search: a tint over it that fades out, made the
                // first time the row is highlighted (not with every row).
                readonly property bool highlighted: screen.highlightedRow === index
                property Item searchTint: null
                onHighlightedChanged: if (highlighted && !searchTint) searchTint = searchTintComponent.createObject(entry)
                Component.onCompleted: if (highlighted) searchTint = searchTintComponent.createObject(entry)
                Component {
                    id: searchTintComponent
                    Rectangle {
                        objectName: "searchHighlight"
                        anchors.fill: parent
                        color: Theme.accent
                        radius: 4
                        opacity: 0
                        visible: opacity > 0
                        readonly property bool shown: entry.highlighted
                        Component.onCompleted: if (shown) opacity = 0.25
                        onShownChanged: {
                            if (shown) {
                                fade.stop()
                                opacity = 0.25
                            } else {
                                fade.start()
                            }
                        }
                        NumberAnimation on opacity {
                            id: fade
                            running: false
                            to: 0
                            duration: 600
                        }
                    }
                }
                role: model.role
                fontFamily: screen.font.family // the window's, whatever the language of the text
                message: model.message // an object: the text itself never crosses into QML
                // A row kept for reuse (scrolled away) holds no message object (the model keeps one
                // only while a row shows it) and no search tint.
                property bool pooled: false
                ListView.onPooled: {
                    pooled = true
                    if (searchTint) {
                        searchTint.destroy()
                        searchTint = null
                    }
                }
                ListView.onReused: {
                    pooled = false
                    layoutNow() // its height now, not in the layout of the frame that shows it
                    if (highlighted && !searchTint)
                        searchTint = searchTintComponent.createObject(entry)
                }
                MessageContentHold {
                    content: entry.pooled ? null : entry.message
                }
                // A reply's reasoning above its text; while only reasoning has come, in place of it.
                readonly property bool reasons: message !== null && (message.hasReasoning || message.thinking)
                header: reasons ? thinkingHeader : null
                textHidden: message !== null && message.thinking
                Component {
                    id: thinkingHeader
                    ThinkingSection {
                        message: entry.message
                    }
                }
                onTapped: screen.controller.showMessageActions(index)
                onNoticeRequested: screen.appWindow().showToast(text)
            }

            // Following: the view keeps to the end of the conversation while the reader is there.
            // Moving away (wheel, drag, scroll bar, keys) stops it; coming back to the end, sending
            // a message, switching channels or the "jump to latest" button starts it again. While
            // following, any change of the content's height (a growing reply, messages above laid
            // out with their real heights, a resize) puts the view at the end again, so it never
            // rests past the end of the content.
            property bool following: true
            property bool _positioning: false

            /** @brief Puts the view at the end now, if it follows, laying the list out first (rows came or went). */
            function keepAtEnd() {
                if (!following || scrollAnimation.running || _positioning)
                    return
                _positioning = true
                positionViewAtEnd()
                _positioning = false
            }
            /**
             * @brief Puts the view at the end of the content as measured now, if it follows. Runs where
             *        the content's height changes (the list's layout, before the frame is drawn), so
             *        the frame shows the end at once and no layout is forced.
             */
            function stayAtEnd() {
                if (!following || scrollAnimation.running || _positioning)
                    return
                if (count > 0 && itemAtIndex(count - 1) === null) {
                    // The end is an estimate until the last row is built: lay out up to it.
                    Qt.callLater(keepAtEnd)
                    return
                }
                // A layout whose end moves with every move to it (rows taken up and let go at the
                // edge of the list's cache, heights estimated anew) would go on within one turn of
                // the event loop and never draw: past a few moves the end waits for the next turn.
                if (_endMoves >= 24) {
                    Qt.callLater(keepAtEnd)
                    return
                }
                _positioning = true
                // Moving may build rows above with heights that differ from the estimate: again then.
                for (let i = 0; i < 3; ++i) {
                    const end = Math.max(originY, originY + contentHeight - height)
                    if (Math.abs(contentY - end) < 0.5)
                        break
                    if (_endMoves++ === 0)
                        Qt.callLater(endMovesDone)
                    contentY = end
                }
                _positioning = false
            }
            /** @brief Moves to the end made by stayAtEnd in this turn of the event loop. */
            property int _endMoves: 0
            function endMovesDone() {
                _endMoves = 0
            }
            /** @brief Stops following and puts @p row in the middle of the view. */
            function showRow(row) {
                following = false
                scrollAnimation.stop()
                _positioning = true
                positionViewAtIndex(row, ListView.Center)
                _positioning = false
            }
            /** @brief Follows again from now on and goes to the end. */
            function follow() {
                following = true
                keepAtEnd()
            }
            onContentHeightChanged: stayAtEnd()
            onHeightChanged: stayAtEnd()
            onOriginYChanged: stayAtEnd()
            onCountChanged: if (following) Qt.callLater(keepAtEnd)
            // Rows that came are laid out before the next frame, not in its polish: rows built
            // there change items after the frame's start and the window draws a second frame.
            Connections {
                target: list.model
                function onRowsInserted() {
                    if (list.following)
                        Qt.callLater(list.keepAtEnd)
                }
            }

            onContentYChanged: {
                if (_positioning || scrollAnimation.running)
                    return
                following = atYEnd
                screen.controller.listScrolled(atYBeginning, atYEnd)
            }

            // Empty space between and below the messages: a click there unfocuses the field.
            MouseArea {
                parent: list.contentItem
                z: -1
                y: list.originY
                width: list.width
                height: Math.max(list.contentHeight, list.height)
                onClicked: screen.unfocusInput()
            }

            NumberAnimation {
                id: scrollAnimation
                target: list
                property: "contentY"
                duration: 100
                easing.type: Easing.OutSine
                onFinished: {
                    // Delegate heights are estimates until built: land exactly on the end.
                    list.keepAtEnd()
                }
            }

            /** @brief Animates to the end of the list as measured now, if it follows. */
            function scrollToEnd() {
                if (!following)
                    return
                const end = Math.max(originY, originY + contentHeight - height)
                if (Math.abs(contentY - end) < 0.5)
                    return
                scrollAnimation.stop()
                scrollAnimation.from = contentY
                scrollAnimation.to = end
                scrollAnimation.start()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Theme.divider
        }

        EditingBar {
            Layout.fillWidth: true
            controller: screen.controller
        }

        // The input row: field, send button (stop button while pending), microphone (with speech
        // only), busy indicator.
        Pane {
            id: inputRow
            objectName: "inputRow"
            Layout.fillWidth: true
            leftPadding: 25
            rightPadding: 12
            topPadding: 8
            bottomPadding: 8
            background: Rectangle {
                color: Theme.chatBackground
                TapHandler {
                    onTapped: screen.unfocusInput()
                }
            }

            RowLayout {
                anchors.fill: parent
                spacing: 0

                ScrollView {
                    id: inputScroller
                    Layout.fillWidth: true
                    // One line when empty, growing with the text up to 20 lines, scrolling beyond.
                    Layout.preferredHeight: Math.min(input.implicitHeight,
                                                     20 * inputMetrics.lineSpacing + input.topPadding + input.bottomPadding)
                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                    clip: true
                    background: Rectangle {
                        radius: 15
                        color: Theme.dark ? Theme.inputBackground : Qt.rgba(1, 1, 1, 0.6)
                    }

                    TextArea {
                        id: input
                        objectName: "inputField"
                        placeholderText: Localization.text("type_a_message")
                        font.pixelSize: 14
                        wrapMode: TextArea.Wrap
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        leftPadding: 10
                        rightPadding: 10
                        topPadding: 5
                        bottomPadding: 5
                        background: null

                        FontMetrics {
                            id: inputMetrics
                            font: input.font
                        }

                        Component.onCompleted: text = screen.controller.inputText
                        onTextChanged: {
                            if (screen.controller.inputText !== text)
                                screen.controller.inputText = text
                        }
                        Connections {
                            target: screen.controller
                            function onInputTextChanged() {
                                if (input.text !== screen.controller.inputText)
                                    input.text = screen.controller.inputText
                            }
                        }

                        // Tab and Shift+Tab move on instead of typing a tab character.
                        Keys.onTabPressed: input.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                        Keys.onBacktabPressed: input.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

                        // The main Enter key (not the keypad's): Shift+Enter adds one line break,
                        // Enter sends when the setting says so; otherwise the field inserts its own
                        // line break. Auto-repeat never sends or adds more.
                        Keys.onPressed: {
                            if (event.key !== Qt.Key_Return)
                                return
                            if (event.isAutoRepeat) {
                                event.accepted = true
                                return
                            }
                            if (event.modifiers & Qt.ShiftModifier) {
                                event.accepted = true
                                input.cursorPosition = screen.controller.appendLineBreak(input.selectionEnd)
                                return
                            }
                            // With Enter set to send, Enter is never a line break, sent or not.
                            if (screen.controller.enterKeySends()) {
                                event.accepted = true
                                screen.controller.sendWithEnterKey()
                            }
                        }
                    }
                }

                Item { width: 10; height: 1 }

                // While a reply, translation or rephrasing is pending, the stop button takes the
                // send button's place.
                ToolButton {
                    objectName: "sendButton"
                    visible: !screen.controller.sending
                    icon.source: Theme.icon("send")
                    // Hidden while sending, so never drawn in another colour: a colour that
                    // follows "sending" would reload the icon twice per exchange.
                    icon.color: Theme.accent
                    Accessible.name: Localization.text("send_message")
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Accessible.name
                    onClicked: {
                        if (!screen.controller.sending)
                            screen.controller.send()
                    }
                }

                ToolButton {
                    objectName: "stopButton"
                    visible: screen.controller.sending
                    icon.source: Theme.icon("stop")
                    icon.color: Theme.accent
                    Accessible.name: Localization.text("stop_reply")
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Accessible.name
                    onClicked: screen.controller.stop()
                }

                ToolButton {
                    objectName: "micButton"
                    visible: screen.controller.speechAvailable
                    icon.source: Theme.icon(screen.controller.listening ? "mic-off" : "mic")
                    icon.color: Theme.accent
                    Accessible.name: Localization.text("voice_input")
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: Accessible.name
                    onClicked: screen.controller._toggleListening()
                }

                Item {
                    objectName: "busyBox"
                    visible: screen.controller.sending
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    Layout.leftMargin: 6
                    Layout.rightMargin: 6
                    // Painted once and turned in steps: each step is a transform, no repaint, and
                    // costs one frame (24 a second, not one per display refresh while a reply streams).
                    ProgressRing {
                        id: busyRing
                        objectName: "busyIndicator"
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        strokeWidth: 2
                        color: Theme.accent
                        Accessible.role: Accessible.Indicator
                        running: visible
                    }
                }
            }
        }
    }

    Connections {
        target: screen.controller
        function onToastRequested(text, durationMs) {
            screen.appWindow().showNotice(text, durationMs)
        }
        function onFailureNoticeRequested(text, retryText, retryId, durationMs) {
            const ctl = screen.controller
            if (retryId > 0)
                screen.appWindow().showActionNotice(text, retryText, function() { ctl.retry(retryId) }, durationMs)
            else
                screen.appWindow().showNotice(text, durationMs)
        }
        function onKeyDialogRequested(title, text, buttonText) {
            keyDialog.title = title
            keyDialog.text = text
            keyDialog.buttonText = buttonText
            keyDialog.open()
        }
        function onEraseConfirmationRequested(title, text, cancelText, deleteText) {
            eraseDialog.title = title
            eraseDialog.text = text
            eraseDialog.cancelText = cancelText
            eraseDialog.deleteText = deleteText
            eraseDialog.open()
        }
        function onScrollToEndRequested() {
            list.scrollToEnd()
        }
        function onFollowRequested() {
            list.follow()
        }
        function onMessageActionsRequested(row) {
            actionSheet.row = row
            actionSheet.retryable = screen.controller.canRetryMessage(row)
            actionSheet.open()
        }
        function onSettingsScreenRequested() {
            screen.openSettings()
        }
        function onEditingChanged() {
            if (screen.controller.editing) {
                input.forceActiveFocus()
                input.cursorPosition = input.length
            }
        }
    }

    /** @brief Pushes the settings page; its saves re-run the chat's speech set-up. */
    function openSettings() {
        const win = screen.appWindow()
        const page = win.pushPage("qrc:/qml/settings/SettingsScreen.qml", {})
        if (!page)
            return
        const ctl = screen.controller
        page.settingsChanged.connect(function() { ctl.handleSettingsChanged() })
        // The settings may choose another model or change the catalogue.
        page.StackView.removed.connect(function() {
            if (modelPicker)
                modelPicker.picker.reload()
        })
        page.noticeRequested.connect(function(text) { win.showToast(text) })
        page.closeRequested.connect(function() { win.popPage(page) })
        page.quitRequested.connect(function() { Qt.quit() })
    }

    Dialog {
        id: keyDialog
        objectName: "keyDialog"
        property string text: ""
        property string buttonText: ""
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(440, parent.width - 48)
        modal: true
        contentItem: Label {
            text: keyDialog.text
            wrapMode: Text.Wrap
        }
        footer: DialogFooter {
            Button {
                objectName: "keyDialogOk"
                flat: true
                text: keyDialog.buttonText
                onClicked: {
                    keyDialog.close()
                    screen.controller.startSettingsScreen()
                }
            }
        }
        SoftwareFlatBackground {
            target: keyDialog.background
        }
    }

    Dialog {
        id: eraseDialog
        objectName: "eraseDialog"
        property string text: ""
        property string cancelText: ""
        property string deleteText: ""
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(440, parent.width - 48)
        modal: true
        contentItem: Label {
            text: eraseDialog.text
            wrapMode: Text.Wrap
        }
        footer: DialogFooter {
            Button {
                objectName: "eraseCancel"
                flat: true
                text: eraseDialog.cancelText
                onClicked: eraseDialog.close()
            }
            Button {
                objectName: "eraseConfirm"
                flat: true
                text: eraseDialog.deleteText
                onClicked: {
                    screen.controller.confirmDeleteAllMessage()
                    eraseDialog.close()
                }
            }
        }
        SoftwareFlatBackground {
            target: eraseDialog.background
        }
    }

    MessageActionSheet {
        id: actionSheet
        controller: screen.controller
    }

    ReplaceMessageDialog {
        controller: screen.controller
    }
}
