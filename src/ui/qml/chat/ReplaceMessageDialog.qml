import QtQuick 2.15
import QtQuick.Controls 2.15
import Zelvo.Ui 1.0
import "../common"

// Asks before an edited message replaces the sent one: says how many later messages go.
Dialog {
    id: dialog
    objectName: "replaceDialog"

    /** @brief The chat state that asks and carries out the replacement. */
    property ChatScreenState controller: null
    property string text: ""
    property string cancelText: ""
    property string confirmText: ""

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, parent.width - 48)
    modal: true
    contentItem: Label {
        objectName: "replaceDialogText"
        text: dialog.text
        wrapMode: Text.Wrap
    }
    footer: DialogFooter {
        Button {
            objectName: "replaceCancel"
            flat: true
            text: dialog.cancelText
            onClicked: dialog.close()
        }
        Button {
            objectName: "replaceConfirm"
            flat: true
            text: dialog.confirmText
            onClicked: {
                dialog.close()
                dialog.controller.confirmReplace()
            }
        }
    }

    Connections {
        target: dialog.controller
        function onReplaceConfirmationRequested(title, text, cancelText, confirmText) {
            dialog.title = title
            dialog.text = text
            dialog.cancelText = cancelText
            dialog.confirmText = confirmText
            dialog.open()
        }
    }
    SoftwareFlatBackground {
        target: dialog.background
    }
}
