import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.qmlmodels 1.0
import Zelvo.Ui 1.0
import Zelvo.Render 1.0
import "qrc:/qml/message"
import "../common"

// A reply's reasoning above its answer: a header that opens and closes it, and the reasoning as
// Markdown. Open and growing while the model thinks (the header counts the seconds), closed once
// the answer starts; the header opens it again. Its state lives in the message's MessageContent,
// so it survives the list recycling the row.
Column {
    id: section
    objectName: "thinkingSection"

    /** @brief The reply's MessageContent (reasoning, thinking, thinkingSince, reasoningOpen). */
    property QtObject message: null
    readonly property bool open: message !== null && message.reasoningOpen
    readonly property bool thinking: message !== null && message.thinking
    /** @brief Whole seconds the model has been thinking, counted while it thinks. */
    readonly property int seconds: thinking ? Math.max(0, Math.floor((now - message.thinkingSince) / 1000)) : 0
    property double now: Date.now()

    spacing: 4

    // One timer for the counter, running only while the model thinks.
    Timer {
        interval: 1000
        repeat: true
        running: section.thinking
        triggeredOnStart: true
        onTriggered: section.now = Date.now()
    }

    AbstractButton {
        id: header
        objectName: "thinkingHeader"
        width: Math.min(section.width, implicitWidth)
        implicitWidth: row.implicitWidth + 8
        implicitHeight: Math.max(28, row.implicitHeight)
        focusPolicy: Qt.TabFocus
        checkable: false
        Accessible.role: Accessible.Button
        Accessible.name: label.text
        onClicked: section.message.reasoningOpen = !section.message.reasoningOpen

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            // A chevron of two strokes in the text colour: points at the text when closed, down when open.
            Item {
                objectName: "thinkingChevron"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                rotation: section.open ? 90 : (section.LayoutMirroring.enabled ? 180 : 0)
                Rectangle {
                    x: 4; y: 7; width: 7; height: 2; radius: 1
                    rotation: 45
                    transformOrigin: Item.Right
                    color: Theme.secondaryText
                }
                Rectangle {
                    x: 4; y: 7; width: 7; height: 2; radius: 1
                    rotation: -45
                    transformOrigin: Item.Right
                    color: Theme.secondaryText
                }
            }
            Label {
                id: label
                objectName: "thinkingLabel"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 13
                font.italic: section.thinking
                color: Theme.secondaryText
                text: section.thinking ? Localization.text("thinking_for_seconds").arg(section.seconds)
                                       : Localization.text("thinking")
            }
        }
        FocusRing {}
    }

    // The reasoning, rendered only while open: a closed section costs nothing while it grows.
    Item {
        objectName: "thinkingBody"
        visible: section.open
        width: section.width
        height: visible ? body.height : 0

        Rectangle {
            width: 2
            height: parent.height
            x: section.LayoutMirroring.enabled ? parent.width - width : 0
            color: Theme.divider
        }

        Column {
            id: body
            x: section.LayoutMirroring.enabled ? 0 : 10
            width: parent.width - 10
            spacing: 6

            Repeater {
                model: MessageRenderModel {
                    id: reasoningBlocks
                    objectName: "thinkingBlocks"
                    source: section.open && section.message ? section.message.reasoning : null
                    darkTheme: Appearance.dark
                }
                delegate: DelegateChooser {
                    role: "kind"
                    DelegateChoice {
                        roleValue: "code"
                        CodeElement {
                            block: model.codeBlock
                            availableWidth: body.width
                        }
                    }
                    DelegateChoice {
                        roleValue: "rule"
                        Rectangle {
                            width: body.width
                            height: 1
                            color: Theme.divider
                        }
                    }
                    DelegateChoice {
                        TextEdit {
                            objectName: "thinkingText"
                            width: body.width
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.RichText
                            wrapMode: TextEdit.Wrap
                            font.pixelSize: 13
                            color: Theme.secondaryText
                            Component.onCompleted: model.textBlock.attach(textDocument)
                        }
                    }
                }
            }
        }
    }
}
