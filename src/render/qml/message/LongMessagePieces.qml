import QtQuick 2.15
import Zelvo.Render 1.0

// A long message in pieces (LongMessageModel). A piece is rendered only while it is near the
// visible part of the list; elsewhere it keeps its measured (or, never shown, its estimated)
// height. Opening or scrolling through a message of any size so renders a few pieces at a time,
// each in its own frame, and creates the pieces of a run of them only when the run comes near.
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

    // The band that counts as near, in this column's coordinates (NearBand).
    readonly property alias nearTop: band.top
    readonly property alias nearBottom: band.bottom
    // Runs are near only once the column has placed them (before that they all sit at the top) and
    // the band is known: a run, once near, keeps its pieces.
    property bool positioned: false
    onPositioningComplete: positioned = true
    property bool bandKnown: false

    NearBand {
        id: band
        view: pieces.view
        item: pieces
    }
    Component.onCompleted: {
        band.update()
        bandKnown = true
    }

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

    // The pieces in runs (LongMessageGroups): a run is one placeholder with its pieces' estimated
    // height until it first comes near; then its pieces are created, each rendered while near.
    Repeater {
        model: LongMessageGroups {
            pieces: pieceModel
        }
        delegate: Column {
            id: group
            readonly property int first: model.first
            readonly property real estimate: pieceModel.estimatedHeight(model.first, model.count,
                                                                        metrics.averageCharacterWidth, pieces.width,
                                                                        metrics.lineSpacing, 8)
            readonly property bool near: pieces.bandKnown && pieces.positioned && y + estimate > pieces.nearTop && y < pieces.nearBottom
            property bool opened: false
            onNearChanged: if (near) opened = true
            Component.onCompleted: if (near) opened = true
            // Pieces likewise: near only once placed in the run.
            property bool positioned: false
            onPositioningComplete: positioned = true

            width: pieces.width
            height: opened ? implicitHeight : estimate

            Repeater {
                model: LongMessagePieceRange {
                    source: group.opened ? pieceModel : null
                    first: group.first
                    count: model.count
                }
                delegate: Item {
                    id: piece
                    objectName: "messagePiece"
                    readonly property int gap: group.first + index > 0 && !model.joined ? 8 : 0
                    property real measured: -1
                    readonly property real estimate: Math.ceil(model.length * metrics.averageCharacterWidth
                                                               / Math.max(1, pieces.width)) * metrics.lineSpacing
                    // From the height it has while not rendered, so that rendering it cannot change whether it is near.
                    readonly property real offset: group.y + y
                    readonly property bool near: group.positioned && offset + gap + (measured >= 0 ? measured : estimate) > pieces.nearTop
                                                 && offset < pieces.nearBottom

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
    }
}
