import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Zelvo.Ui 1.0
import "../common"

// The dialog that edits a prompt's title and content. Any dismissal other than Save is Cancel.
Dialog {
    id: dialog
    objectName: "promptDialog"

    /** @brief Id of the edited prompt; empty for a new one. */
    property string promptId: ""
    readonly property alias titleText: titleField.text
    readonly property alias contentText: contentField.text

    function openFor(prompt) {
        promptId = prompt.id
        titleField.text = prompt.title
        contentField.text = prompt.content
        scroller.contentItem.contentY = 0
        open()
        titleField.forceActiveFocus()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    leftPadding: 24
    rightPadding: 24
    topPadding: 20
    bottomPadding: 0

    header: Label {
        text: Localization.text("edit_prompt")
        font.pixelSize: 18
        font.weight: Font.Medium
        padding: 24
        bottomPadding: 0
    }

    contentItem: ScrollView {
        id: scroller
        objectName: "promptDialogContent"
        // 640 × 480 as designed; a smaller window shrinks it rather than cutting it off.
        implicitWidth: Math.min(640, (dialog.parent ? dialog.parent.width : 800) - 96)
        implicitHeight: Math.min(480, (dialog.parent ? dialog.parent.height : 700) - 180)
        contentWidth: availableWidth
        contentHeight: fields.implicitHeight
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Column {
            id: fields
            width: scroller.availableWidth
            spacing: 4

            Label {
                text: Localization.text("title")
                font.pixelSize: 12
                color: Theme.accent
            }
            TextField {
                id: titleField
                objectName: "promptTitleField"
                width: parent.width
                selectByMouse: true
            }
            Item { width: 1; height: 12 }
            Label {
                text: Localization.text("content")
                font.pixelSize: 12
                color: Theme.accent
            }
            TextArea {
                id: contentField
                objectName: "promptContentField"
                width: parent.width
                wrapMode: TextArea.Wrap
                selectByMouse: true
                textFormat: TextEdit.PlainText
                leftPadding: 12
                rightPadding: 12
                topPadding: 10
                bottomPadding: 10
                background: Rectangle {
                    radius: 4
                    color: "transparent"
                    border.width: contentField.activeFocus ? 2 : 1
                    border.color: contentField.activeFocus ? Theme.accent : Theme.fieldBorder
                }
                // At least twenty lines tall; grows with its text.
                height: Math.max(implicitHeight, 20 * fontMetrics.lineSpacing + topPadding + bottomPadding)
                FontMetrics {
                    id: fontMetrics
                    font: contentField.font
                }
            }
        }
    }

    footer: DialogFooter {
        Button {
            objectName: "promptCancel"
            flat: true
            text: Localization.text("cancel")
            onClicked: dialog.reject()
        }
        Button {
            objectName: "promptSave"
            flat: true
            text: Localization.text("save")
            onClicked: dialog.accept()
        }
    }
    SoftwareFlatBackground {
        target: dialog.background
    }
}
