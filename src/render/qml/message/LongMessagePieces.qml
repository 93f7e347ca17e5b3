import QtQuick 2.15
import Zelvo.Render 1.0

// A long message in pieces (LongMessageModel). A piece is rendered only while it is near the
// visible part of the list; elsewhere it keeps its measured (or, never shown, its estimated)
// height. Opening or scrolling through a message of any size so renders a few pieces at a time,
// each in its own frame.
Column {
    id: pieces
    objectName: "longMessagePieces"

    property QtObject message: null
    property string content
    /** @brief Line breaks inside paragraphs are kept (a user's typed text). */
    property bool hardBreaks: false
    /** @brief The font family of the text (see MessageBlocks). */
    property string fontFamily: Qt.application.font.family
    /** @brief The list the message scrolls in; without one every piece is rendered. */
    property Item view: null
    signal tapped()
    signal noticeRequested(string text)

    // The band that counts as near, in this column's coordinates: the visible part of the list
    // and one list height above and below it.
    property real nearTop: -1e9
    property real nearBottom: 1e9

    // The band moves in steps of half a list height, so that scrolling re-evaluates the pieces'
    // nearness a few times per screen rather than on every pixel.
    function updateNear() {
        if (!view || !view.contentItem)
            return
        var step = Math.max(50, view.height / 2)
        var top = Math.floor((view.contentY - pieces.mapToItem(view.contentItem, 0, 0).y) / step) * step
        if (top - view.height !== nearTop)
            nearTop = top - view.height
        if (top + 2 * view.height + step !== nearBottom)
            nearBottom = top + 2 * view.height + step
    }

    Connections {
        target: pieces.view
        function onContentYChanged() { pieces.updateNear() }
        function onHeightChanged() { pieces.updateNear() }
        function onContentHeightChanged() { pieces.updateNear() }
    }
    Component.onCompleted: updateNear()

    LongMessageModel {
        id: pieceModel
        source: pieces.message
        content: pieces.content
    }

    FontMetrics {
        id: metrics
        font.family: pieces.fontFamily
        font.pixelSize: 14
    }

    Repeater {
        model: pieceModel
        delegate: Item {
            id: piece
            objectName: "messagePiece"
            readonly property int gap: index > 0 && !model.joined ? 8 : 0
            property real measured: -1
            readonly property real estimate: Math.ceil(model.length * metrics.averageCharacterWidth
                                                       / Math.max(1, pieces.width)) * metrics.lineSpacing
            // From the height it has while not rendered, so that rendering it cannot change whether it is near.
            readonly property bool near: y + gap + (measured >= 0 ? measured : estimate) > pieces.nearTop
                                         && y < pieces.nearBottom

            width: pieces.width
            height: gap + (loader.item ? loader.item.height : measured >= 0 ? measured : estimate)

            Loader {
                id: loader
                y: piece.gap
                width: piece.width
                active: piece.near
                asynchronous: true
                sourceComponent: MessageBlocks {
                    width: piece.width
                    fontFamily: pieces.fontFamily
                    // Read only while rendered: the pieces' texts never sit in the JavaScript heap together.
                    blocks: MessageRenderModel {
                        hardBreaks: pieces.hardBreaks
                        content: model.markdown
                        darkTheme: Appearance.dark
                    }
                    onHeightChanged: piece.measured = height
                    onTapped: pieces.tapped()
                    onNoticeRequested: pieces.noticeRequested(text)
                }
            }
        }
    }
}
