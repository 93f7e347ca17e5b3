import QtQuick 2.15
import QtQuick.Window 2.15
import Zelvo.Render 1.0

// One code block: language from the fence, full window width for a named language (limited to the
// space available; long lines scroll), colours by the system's appearance, a tap copies the text.
Item {
    id: element
    objectName: "codeElement"
    property CodeBlockHandle block
    property string language: block ? block.language : ""
    property real availableWidth: parent ? parent.width : 0
    property bool dark: Appearance.dark
    signal copied(bool ok)

    width: CodeElementBuilder.codeWidth(language, Window.window ? Window.window.width : availableWidth,
                                        availableWidth, view.implicitWidth)
    height: view.implicitHeight + (flick.contentWidth > flick.width ? 6 : 0)
    clip: true

    Rectangle {
        anchors.fill: parent
        color: view.backgroundColor
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: Math.max(width, view.implicitWidth)
        contentHeight: view.implicitHeight
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width

        HighlightView {
            id: view
            objectName: "highlightView"
            block: element.block
            dark: element.dark
            width: flick.contentWidth
            height: implicitHeight

            // Inside the flickable, so that a sideways drag over a long line still scrolls it.
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: element.copied(CodeElementBuilder.copyCode(element.block ? element.block.source : ""))
            }
        }
    }
}
