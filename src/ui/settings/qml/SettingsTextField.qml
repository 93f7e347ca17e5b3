import QtQuick 2.15
import Zelvo.Settings 1.0
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// An outlined one-line text field (black 1-px border, radius 4) with its label on the top border.
// A secret field masks every character with "•" and cannot be copied out.
Item {
    id: root

    /** @brief The label on the border. */
    property string label
    /** @brief The field's text. */
    property alias text: input.text
    /** @brief Mask the text and keep it out of the clipboard and input-method history. */
    property bool secret: false
    /** @brief Shown under the field in red, with a red border; empty when the text is fine. */
    property string errorText: ""
    /** @brief Shown under the field in grey while there is no error (e.g. what the value resolves to). */
    property string hintText: ""
    /** @brief The inner TextField. */
    readonly property alias input: input
    /** @brief The user changed the text (typing, pasting, deleting). */
    signal edited(string text)

    readonly property color errorColor: Appearance.palette.errorText

    implicitWidth: 280
    implicitHeight: input.y + input.height + (errorLabel.visible ? errorLabel.height + 4 : hintLabel.visible ? hintLabel.height + 4 : 0)
    Accessible.name: label

    TextField {
        id: input
        objectName: root.objectName + "Input"
        y: caption.height / 2
        width: root.width
        leftPadding: 12
        rightPadding: 12
        topPadding: 14
        bottomPadding: 14
        selectByMouse: true
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        inputMethodHints: root.secret ? (Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase)
                                      : Qt.ImhNone
        Accessible.name: root.label
        background: Rectangle {
            implicitHeight: 48
            radius: 4
            color: "transparent"
            border.width: input.activeFocus ? 2 : 1
            border.color: root.errorText !== "" ? root.errorColor
                                                : (input.activeFocus ? input.Material.accent : (Appearance.dark ? Appearance.palette.fieldBorder : "#000000"))
        }
        onTextEdited: root.edited(text)
    }

    Label {
        id: caption
        anchors.left: parent.left
        anchors.leftMargin: 8
        leftPadding: 4
        rightPadding: 4
        text: root.label
        font.pixelSize: 12
        color: root.errorText !== "" ? root.errorColor : (input.activeFocus ? input.Material.accent : Appearance.palette.promptText)
        background: Rectangle {
            color: root.Material.backgroundColor
        }
    }

    Label {
        id: errorLabel
        objectName: root.objectName + "Error"
        anchors.top: input.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: 12
        width: root.width - 24
        visible: root.errorText !== ""
        text: root.errorText
        color: root.errorColor
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }

    // In place of the error while there is none.
    Label {
        id: hintLabel
        objectName: root.objectName + "Hint"
        anchors.top: input.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: 12
        width: root.width - 24
        visible: !errorLabel.visible && root.hintText !== ""
        text: root.hintText
        color: Appearance.palette.secondaryText
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
}
