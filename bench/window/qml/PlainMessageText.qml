import QtQuick 2.15

// Stands in for a message's text row in the "append-plain-rows" run: one line of plain text laid
// out by a Text item (QTextLayout), no rich-text document. Same interface as the row it replaces.
Text {
    property Item host
    property QtObject block
    property int blockIndex

    width: host.width
    wrapMode: Text.Wrap
    font.family: host.fontFamily
    font.pixelSize: 14
    color: host.colors.messageText
    text: block.revision >= 0 ? "A line of plain text in place of row " + blockIndex : ""
}
