import QtQuick 2.15
import Qt.labs.qmlmodels 1.0
import Zelvo.Render 1.0

// The blocks of a message (or of one piece of a long message) in a column: rich text, code blocks
// and rules, each chosen by its kind. The text never passes through here as a string: C++ hands
// each block its document or code view.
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
    /** @brief A tap on the text (not a drag that selects text, not an inline code copy). */
    signal tapped()
    /** @brief A short notice to show for 1 second (after a code copy). */
    signal noticeRequested(string text)

    /** @brief The colours of the window's light or dark scheme, each a colour value that follows the scheme. */
    readonly property QtObject colors: Appearance.colors

    spacing: 8

    function copyAndNotify(text) {
        if (CodeElementBuilder.copyCode(text))
            column.noticeRequested(CodeElementBuilder.copiedNotice)
    }

    Repeater {
        model: column.blocks
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "code"
                // Takes its own width: a code block may be narrower than the column.
                CodeElement {
                    block: model.codeBlock
                    availableWidth: column.width
                    onCopied: if (ok) column.noticeRequested(CodeElementBuilder.copiedNotice)
                }
            }
            DelegateChoice {
                roleValue: "rule"
                Rectangle {
                    objectName: "rule"
                    width: column.width
                    height: 1
                    color: column.colors.rule
                }
            }
            DelegateChoice {
                // The block's document is filled and grown from C++ (no text binding).
                TextEdit {
                    id: textItem
                    objectName: "messageText"
                    readonly property int blockIndex: index
                    width: column.width
                    readOnly: true
                    selectByMouse: true
                    persistentSelection: false
                    textFormat: TextEdit.RichText
                    wrapMode: TextEdit.Wrap
                    font.family: column.fontFamily
                    font.pixelSize: 14
                    color: column.colors.messageText
                    selectionColor: column.colors.selection
                    selectedTextColor: column.colors.messageText
                    Component.onCompleted: model.textBlock.attach(textDocument)

                    TapHandler {
                        onTapped: {
                            var link = textItem.linkAt(point.position.x, point.position.y)
                            if (link.indexOf("zelvo-code:") === 0)
                                column.copyAndNotify(column.blocks.copyText(textItem.blockIndex, link))
                            else
                                column.tapped() // links are drawn as links; a tap on one opens nothing
                        }
                    }
                }
            }
        }
    }
}
