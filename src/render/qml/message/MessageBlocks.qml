import QtQuick 2.15
import Qt.labs.qmlmodels 1.0
import Zelvo.Render 1.0

// The blocks of a message (or of one piece of a long message) in a column: rich text, code blocks
// and rules, each chosen by its kind. The text never passes through here as a string: C++ hands
// each block its document or code view.
//
// In a list, a text or code row is built (its text item, document and layout, or its code view)
// only once it comes near the visible part of the list; until then it stands as a placeholder of
// its estimated height (a code block's is exact: its line count). A reply streamed while the list
// follows its end so builds only the rows that are shown near that end, however much text one
// update brings. A row once built stays built.
Column {
    id: column
    objectName: "blockColumn"

    /** @brief The MessageRenderModel whose blocks are shown. */
    property QtObject blocks: null
    /**
     * @brief The font family of the text (the app's): the same for every language, so text in
     *        Arabic or Japanese keeps it for its Latin letters and digits; glyphs it lacks come from a fallback.
     */
    property string fontFamily: Qt.application.font.family
    /** @brief The list the column scrolls in; without one every row is built (at once, in the turn it comes). */
    property Item view: null
    /**
     * @brief The column is shown in a list, whose view it may learn only after its rows come: rows
     *        then wait for the column to decide. Outside a list every row is built as it comes.
     */
    property bool inList: false
    /** @brief A tap on the text (not a drag that selects text, not an inline code copy). */
    signal tapped()
    /** @brief A short notice to show for 1 second (after a code copy). */
    signal noticeRequested(string text)

    /** @brief The colours of the window's light or dark scheme, each a colour value that follows the scheme. */
    readonly property QtObject colors: Appearance.colors
    /** @brief Some row still waits as a placeholder (the band is watched only then). */
    property bool waiting: false
    property bool _complete: false
    property bool _building: false

    spacing: 8

    function copyAndNotify(text) {
        if (CodeElementBuilder.copyCode(text))
            column.noticeRequested(CodeElementBuilder.copiedNotice)
    }

    /**
     * @brief Builds the rows that are near the visible part of the list. Runs where rows come (after
     *        the model's update, before the frame that shows them) and where the list moves. A row
     *        built above the visible part moves the list by the difference to its estimate, so that
     *        what is shown stays in place (keepShownInPlace).
     */
    function buildNear() {
        if (!waiting || !_complete || _building)
            return
        _building = true
        if (!view) {
            // Not in a list (or not yet known to be): every row is built.
            for (let i = 0; i < rows.count; ++i) {
                const row = rows.itemAt(i)
                if (row && row.content === null)
                    row.build()
            }
            waiting = false
            _building = false
            return
        }
        const band = _watch.band
        band.update()
        const offset = column.mapToItem(view.contentItem, 0, 0).y
        const visibleTop = view.contentY - offset
        // The list shows its end and this column ends its content (as laid out so far): what the list
        // will show is the column's end, wherever the list stands until it has laid out what came.
        const followsEnd = view.atYEnd && offset + height >= view.originY + view.contentHeight - 40
        let left = false
        let shift = 0
        // Building a row changes its height and moves the rows after it: again until none is built.
        // From the last row up, so that the rows still to look at keep their places within a pass.
        for (let pass = 0; pass < 4; ++pass) {
            column.forceLayout()
            const top = followsEnd ? height - 2 * view.height : band.top
            const bottom = followsEnd ? Infinity : band.bottom
            let built = 0
            left = false
            for (let i = rows.count - 1; i >= 0; --i) {
                const row = rows.itemAt(i)
                if (!row || row.content !== null)
                    continue
                if (row.y + row.height < top) {
                    left = true
                    if (followsEnd)
                        break // rows only go higher from here
                    continue
                }
                if (row.y > bottom) {
                    left = true
                    continue
                }
                const before = row.height
                const above = !followsEnd && row.y + before <= visibleTop
                row.build()
                if (above)
                    shift += row.height - before
                ++built
            }
            if (built === 0)
                break
        }
        waiting = left
        // A list that follows its end puts itself there; a flick or drag sets its own positions.
        if (shift !== 0 && !followsEnd && !view.moving) {
            _shift += shift
            Qt.callLater(keepShownInPlace)
        }
        _building = false
    }

    /**
     * @brief Moves the list by what rows built above the visible part gained, from the event loop:
     *        building runs in the list's own updates and in bindings of this column, where moving
     *        the list would refill it and hand this very row another message in the middle of them.
     *        A list that follows its end (the chat's, while `following`) puts itself there.
     */
    property real _shift: 0
    function keepShownInPlace() {
        const shift = _shift
        _shift = 0
        if (view && !view.moving && view.following !== true)
            view.contentY += shift
    }

    // The list's band and the model's updates are watched only once a row waits: most messages
    // have rows that are all built at once, and make none of this.
    property QtObject _watch: null
    Component {
        id: watchComponent
        QtObject {
            readonly property NearBand band: NearBand {
                view: column.waiting ? column.view : null
                item: column
                onMoved: column.buildNear()
            }
            readonly property Connections updates: Connections {
                target: column.blocks
                function onUpdated() { column.buildNear() }
            }
        }
    }
    onWidthChanged: buildNear()
    onViewChanged: buildNear()
    Component.onCompleted: {
        _complete = true
        buildNear()
    }

    /** @brief A row that waits as a placeholder reports itself (it may come after the column's completion). */
    function rowWaits(row) {
        if (!inList) {
            row.build()
            return
        }
        if (_watch === null)
            _watch = watchComponent.createObject(column)
        waiting = true
        if (_complete && !_building)
            Qt.callLater(buildNear)
    }

    // The first row of a message is built at once, without a placeholder: it is most messages'
    // only row, and a reply's first row is shown when it comes.
    Repeater {
        id: rows
        model: column.blocks
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "code"
                index: 0
                CodeElement {
                    readonly property Item content: this
                    block: model.codeBlock
                    availableWidth: column.width
                    onCopied: if (ok) column.noticeRequested(CodeElementBuilder.copiedNotice)
                }
            }
            DelegateChoice {
                roleValue: "code"
                // Takes its own width: a code block may be narrower than the column.
                Item {
                    id: codeRow
                    /** @brief The code element once built, else null. */
                    property Item content: null
                    width: content ? content.width : column.width
                    height: content ? content.height : CodeElementBuilder.codeHeight(model.codeBlock ? model.codeBlock.lineCount : 0)
                    function build() {
                        if (content === null)
                            content = codeComponent.createObject(codeRow)
                    }
                    // The column decides (it may not know its list yet).
                    Component.onCompleted: if (content === null) column.rowWaits(codeRow)
                    Component {
                        id: codeComponent
                        CodeElement {
                            block: model.codeBlock
                            availableWidth: column.width
                            onCopied: if (ok) column.noticeRequested(CodeElementBuilder.copiedNotice)
                        }
                    }
                }
            }
            DelegateChoice {
                roleValue: "rule"
                Rectangle {
                    objectName: "rule"
                    readonly property Item content: this
                    width: column.width
                    height: 1
                    color: column.colors.rule
                }
            }
            DelegateChoice {
                index: 0
                MessageText {
                    readonly property Item content: this
                    host: column
                    block: model.textBlock
                    blockIndex: index
                }
            }
            DelegateChoice {
                Item {
                    id: textRow
                    /** @brief The text item once built, else null. */
                    property Item content: null
                    width: column.width
                    // The estimate is made again when the block's text changes (its revision).
                    height: content ? content.height
                                    : model.textBlock.revision >= 0 ? model.textBlock.estimatedHeight(column.width, column.fontFamily, 14) : 0
                    function build() {
                        if (content === null)
                            content = textComponent.createObject(textRow)
                    }
                    // The column decides (it may not know its list yet).
                    Component.onCompleted: if (content === null) column.rowWaits(textRow)
                    Component {
                        id: textComponent
                        MessageText {
                            host: column
                            block: model.textBlock
                            blockIndex: index
                        }
                    }
                }
            }
        }
    }
}
