import QtQuick 2.15

// One text row of a message (a run of rich-text blocks in one document). The document is filled
// and grown from C++ through the row's TextBlockHandle: no text binding.
TextEdit {
    id: textItem
    objectName: "messageText"

    /** @brief The MessageBlocks column that shows the row. */
    property Item host
    /** @brief The row's TextBlockHandle. */
    property QtObject block
    /** @brief The row's index in the column's model (inline code anchors are numbered per row). */
    property int blockIndex

    width: host.width
    readOnly: true
    selectByMouse: true
    persistentSelection: false
    textFormat: TextEdit.RichText
    wrapMode: TextEdit.Wrap
    font.family: host.fontFamily
    font.pixelSize: 14
    color: host.colors.messageText
    selectionColor: host.colors.selection
    selectedTextColor: host.colors.messageText
    Component.onCompleted: block.attach(textDocument)

    TapHandler {
        onTapped: {
            var link = textItem.linkAt(point.position.x, point.position.y)
            if (link.indexOf("zelvo-code:") === 0)
                textItem.host.copyAndNotify(textItem.host.blocks.copyText(textItem.blockIndex, link))
            else
                textItem.host.tapped() // links are drawn as links; a tap on one opens nothing
        }
    }
}
