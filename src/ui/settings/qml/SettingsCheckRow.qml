import QtQuick 2.15
import Zelvo.Settings 1.0
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A text followed by its check box. Clicking the text toggles the box too.
RowLayout {
    id: row

    property alias text: caption.text
    property bool checked: false
    /** @brief The user changed the box; @p checked is its new value. */
    signal toggled(bool checked)

    spacing: 0

    Label {
        id: caption
        color: Appearance.palette.promptText
        TapHandler {
            onTapped: {
                box.toggle()
                row.toggled(box.checked)
            }
        }
    }
    CheckBox {
        id: box
        objectName: row.objectName + "Box"
        checked: row.checked
        padding: 0
        Accessible.name: caption.text
        onToggled: row.toggled(checked)
    }
}
