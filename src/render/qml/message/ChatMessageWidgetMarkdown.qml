import QtQuick 2.15
import Zelvo.Render 1.0

// One message of the chat: role icon beside a rounded, shadowed bubble holding the message text
// rendered as Markdown. Stateless towards the chat: give it role and the message; it reports taps.
// The text never passes through here as a string: C++ hands each block its document or code view.
Item {
    id: root
    objectName: "chatMessageWidgetMarkdown"

    /**
     * @brief "user" draws the person icon and the light fill; "error" (an error in place of a reply)
     *        the warning icon and the error tint; any other role the cloud and lilac grey.
     */
    property string role
    /** @brief The message as the chat list gives it (MessageContent); may grow while a reply streams in. */
    property QtObject message: null
    /** @brief A fixed message text (Markdown), shown when no message object is given. */
    property string content
    /** @brief Shown inside the bubble above the text (a reply's reasoning, say); null: nothing. */
    property Component header: null
    /** @brief The text is not shown (while only the header has something to say). */
    property bool textHidden: false
    /**
     * @brief A row of a list (the chat's): rows of a long text are built as they come near what the
     *        list shows. Elsewhere every row is built as it comes.
     */
    property bool inList: false
    /** @brief A tap on the text or the bubble (not a drag that selects text): open the message actions. */
    signal tapped()
    /** @brief A short notice to show for 1 second (after a code copy). */
    signal noticeRequested(string text)

    readonly property bool isUser: role === "user"
    readonly property bool isError: role === "error"
    /** @brief The colours of the window's light or dark scheme, each a colour value that follows the scheme. */
    readonly property QtObject colors: Appearance.colors
    readonly property color accent: colors.accent
    /** @brief Fill of an error's bubble, and the colour its icon (role-error.svg) is drawn in; the app's theme sets them. */
    property color errorFill: colors.errorBubble
    property color errorAccent: colors.errorAccent
    /** @brief The font family of the message text: the app's, in every language. */
    property string fontFamily: Qt.application.font.family
    readonly property alias blocks: blockModel

    width: parent ? parent.width : 400
    implicitHeight: bubble.height + 12

    /** @brief Shown in pieces (LongMessagePieces): a paragraph or code block longer than a piece, or a huge text. */
    readonly property QtObject longTextWatch: root.message ? LongText.watch(root.message) : null
    readonly property bool longText: root.longTextWatch ? root.longTextWatch.needed
                                                        : LongText.textNeedsPieces(root.content)

    MessageRenderModel {
        id: blockModel
        // Set before the text: a user's line breaks are kept (typed with Shift+Enter); replies are Markdown.
        hardBreaks: root.isUser
        source: root.longText ? null : root.message
        content: root.message || root.longText ? "" : root.content
        darkTheme: Appearance.dark
    }

    /**
     * @brief Lays the text column out now, so that the entry has its height at once: after the
     *        message changed (a list row reused for another message), before the list places it.
     */
    function layoutNow() {
        column.forceLayout()
    }

    function copyAndNotify(text) {
        if (CodeElementBuilder.copyCode(text))
            root.noticeRequested(CodeElementBuilder.copiedNotice)
    }

    // Right to left (the row inherits the window's mirroring): the icon on the right, the bubble left of it.
    readonly property bool mirrored: LayoutMirroring.enabled

    // The bubble, with its shadow rim and the role icon beside it (drawn by the frame, outside it).
    MessageFrame {
        id: bubble
        objectName: "bubble"
        x: root.mirrored ? 12 : 12 + iconSize + iconGap
        y: 6
        width: root.width - 12 - iconSize - iconGap - 12
        height: textTop + (root.textHidden ? 0 : root.longTextItem ? root.longTextItem.height : column.height) + 8
        // Where the text begins: below the header when there is one.
        readonly property real textTop: 8 + (root.headerItem ? root.headerItem.height + 8 : 0)
        mirrored: root.mirrored
        person: root.isUser
        warning: root.isError
        color: root.isError ? root.errorFill : root.isUser ? root.colors.bubbleUser : root.colors.bubbleAssistant

        TapHandler {
            onTapped: root.tapped()
        }

        MessageBlocks {
            id: column
            x: 8 + 16 // bubble padding 8, plus the list row's own insets of 16 left and right
            y: bubble.textTop
            width: bubble.width - 2 * x
            visible: !root.longText && !root.textHidden
            blocks: root.longText || root.textHidden ? null : blockModel
            fontFamily: root.fontFamily
            // A message of one row has nothing to wait for: most rows never look at the list (a row
            // bound to it is not taken up again from the list's pool of rows).
            view: root.inList && blockModel.count !== 1 ? root.ListView.view : null
            inList: root.inList
            onTapped: root.tapped()
            onNoticeRequested: root.noticeRequested(text)
        }
    }

    // The header and a long message's pieces are rare: made when needed, not with every row.
    /** @brief The header item while there is a header (a Loader of it), else null. */
    property Item headerItem: null
    /** @brief The pieces of a long message while it is shown in pieces, else null. */
    property Item longTextItem: null
    onHeaderChanged: updateHeader()
    onLongTextChanged: updateLongText()
    onTextHiddenChanged: updateLongText()
    Component.onCompleted: {
        if (header !== null)
            updateHeader()
        if (longText)
            updateLongText()
    }
    function updateHeader() {
        if (header !== null && headerItem === null)
            headerItem = headerComponent.createObject(bubble)
        else if (header === null && headerItem !== null) {
            headerItem.destroy()
            headerItem = null
        }
    }
    function updateLongText() {
        const wanted = longText && !textHidden
        if (wanted && longTextItem === null)
            longTextItem = longTextComponent.createObject(bubble)
        else if (!wanted && longTextItem !== null) {
            longTextItem.destroy()
            longTextItem = null
        }
    }
    Component {
        id: headerComponent
        Loader {
            objectName: "bubbleHeader"
            x: column.x
            y: 8
            width: column.width
            sourceComponent: root.header
        }
    }
    // A long message: in pieces, only those near the visible part of the list rendered.
    Component {
        id: longTextComponent
        LongMessagePieces {
            x: column.x
            y: bubble.textTop
            width: column.width
            hardBreaks: root.isUser
            fontFamily: root.fontFamily
            message: root.message
            content: root.message ? "" : root.content
            view: root.ListView.view
            onTapped: root.tapped()
            onNoticeRequested: root.noticeRequested(text)
        }
    }
}
