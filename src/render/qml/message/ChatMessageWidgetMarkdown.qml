import QtQuick 2.15
import QtGraphicalEffects 1.15
import Qt.labs.qmlmodels 1.0
import Zelvo.Render 1.0

// One message of the chat: role icon beside a rounded, shadowed bubble holding the message text
// rendered as Markdown. Stateless towards the chat: give it role and the message; it reports taps.
// The text never passes through here as a string: C++ hands each block its document or code view.
Item {
    id: root
    objectName: "chatMessageWidgetMarkdown"

    /** @brief "user" draws the person icon and the light fill; any other role the cloud and lilac grey. */
    property string role
    /** @brief The message as the chat list gives it (MessageContent); may grow while a reply streams in. */
    property QtObject message: null
    /** @brief A fixed message text (Markdown), shown when no message object is given. */
    property string content
    /** @brief A tap on the text or the bubble (not a drag that selects text): open the message actions. */
    signal tapped()
    /** @brief A short notice to show for 1 second (after a code copy). */
    signal noticeRequested(string text)

    readonly property bool isUser: role === "user"
    readonly property color accent: "#8B5FBF"
    readonly property alias blocks: blockModel

    width: parent ? parent.width : 400
    implicitHeight: bubble.height + 12

    MessageRenderModel {
        id: blockModel
        source: root.message
        content: root.message ? "" : root.content
        darkTheme: Appearance.dark
    }

    function copyAndNotify(text) {
        if (CodeElementBuilder.copyCode(text))
            root.noticeRequested(CodeElementBuilder.copiedNotice)
    }

    // Right to left (the row inherits the window's mirroring): the icon on the right, the bubble left of it.
    readonly property bool mirrored: LayoutMirroring.enabled

    RoleIcon {
        id: icon
        objectName: "roleIcon"
        x: root.mirrored ? root.width - 12 - width : 12
        y: 6
        width: 24
        height: 24
        person: root.isUser
        color: root.accent
    }

    // Shadow: grey at 30 %, spread 1, blur 3, 3 pixels down.
    Rectangle {
        id: shadowShape
        x: bubble.x - 1
        y: bubble.y - 1
        width: bubble.width + 2
        height: bubble.height + 2
        radius: bubble.radius + 1
        color: "#9E9E9E"
        visible: false
    }
    DropShadow {
        anchors.fill: shadowShape
        source: shadowShape
        horizontalOffset: 0
        verticalOffset: 3
        radius: 3
        samples: 7
        color: Qt.rgba(0.62, 0.62, 0.62, 0.3)
        transparentBorder: true
    }

    Rectangle {
        id: bubble
        objectName: "bubble"
        x: root.mirrored ? 12 : icon.x + icon.width + 8
        y: 6
        width: root.width - 12 - icon.width - 8 - 12
        height: column.height + 2 * 8
        radius: 4
        color: root.isUser ? "#F5F3F7" : "#E9E4ED"

        TapHandler {
            onTapped: root.tapped()
        }

        Column {
            id: column
            objectName: "blockColumn"
            // bubble padding 8, plus the list row's own insets of 16 left and right
            x: 8 + 16
            y: 8
            width: bubble.width - 2 * x
            spacing: 8

            Repeater {
                model: blockModel
                delegate: DelegateChooser {
                    role: "kind"
                    DelegateChoice {
                        roleValue: "code"
                        // Takes its own width: a code block may be narrower than the column.
                        CodeElement {
                            block: model.codeBlock
                            availableWidth: column.width
                            onCopied: if (ok) root.noticeRequested(CodeElementBuilder.copiedNotice)
                        }
                    }
                    DelegateChoice {
                        roleValue: "rule"
                        Rectangle {
                            objectName: "rule"
                            width: column.width
                            height: 1
                            color: "#BDB5C6"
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
                            font.pixelSize: 14
                            color: "#1D1B20"
                            selectionColor: "#C9B5E3"
                            selectedTextColor: "#1D1B20"
                            Component.onCompleted: model.textBlock.attach(textDocument)

                            TapHandler {
                                onTapped: {
                                    var link = textItem.linkAt(point.position.x, point.position.y)
                                    if (link.indexOf("zelvo-code:") === 0)
                                        root.copyAndNotify(blockModel.copyText(textItem.blockIndex, link))
                                    else
                                        root.tapped() // links are drawn as links; a tap on one opens nothing
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
