import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Zelvo.Ui 1.0
import "../common"

// Search over every channel's stored messages (Ctrl+F): results as the text is typed, each with its
// prompt's title and the match marked. Up and Down move through the results while typing goes on;
// Enter or a click opens the message; Esc closes.
Dialog {
    id: dialog
    objectName: "searchDialog"

    /** @brief The user chose a result: show message @p messageRow of the channel @p channelId. */
    signal messageChosen(string channelId, int messageRow)

    /** @brief The results behind the list (for tests). */
    readonly property alias results: searchState
    readonly property alias currentIndex: resultList.currentIndex

    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height : 600) * 0.08)
    width: Math.min(640, (parent ? parent.width : 680) - 48)
    height: Math.min(520, (parent ? parent.height : 560) - 2 * y)
    modal: true
    focus: true
    padding: 12
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    MessageSearchState {
        id: searchState
        markColor: Theme.accentText
    }

    onAboutToShow: {
        searchState.reload()
        field.selectAll()
    }
    onOpened: field.forceActiveFocus()

    /** @brief Opens result @p row (if there is one) and closes the window. */
    function choose(row) {
        const hit = searchState.hitAt(row)
        if (hit.channelId === undefined)
            return
        dialog.close()
        dialog.messageChosen(hit.channelId, hit.messageRow)
    }

    function move(step) {
        if (resultList.count === 0)
            return
        resultList.currentIndex = Math.max(0, Math.min(resultList.count - 1, resultList.currentIndex + step))
        resultList.positionViewAtIndex(resultList.currentIndex, ListView.Contain)
    }

    contentItem: ColumnLayout {
        objectName: "searchContent"
        spacing: 8
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        TextField {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            placeholderText: Localization.text("search_messages")
            selectByMouse: true
            onTextChanged: {
                searchState.query = text
                resultList.currentIndex = searchState.count > 0 ? 0 : -1
            }
            Keys.onUpPressed: dialog.move(-1)
            Keys.onDownPressed: dialog.move(1)
            Keys.onPressed: {
                if (event.key === Qt.Key_PageDown) {
                    dialog.move(5)
                    event.accepted = true
                } else if (event.key === Qt.Key_PageUp) {
                    dialog.move(-5)
                    event.accepted = true
                }
            }
            Keys.onReturnPressed: dialog.choose(resultList.currentIndex)
            Keys.onEnterPressed: dialog.choose(resultList.currentIndex)
        }

        Label {
            objectName: "searchNothingFound"
            visible: searchState.nothingFound
            text: Localization.text("search_no_results")
            color: Theme.secondaryText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            Layout.topMargin: 16
        }

        ListView {
            id: resultList
            objectName: "searchResults"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: searchState
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: entry
                objectName: "searchResult" + index
                width: ListView.view.width
                highlighted: ListView.isCurrentItem
                focusPolicy: Qt.NoFocus
                onClicked: dialog.choose(index)
                contentItem: ColumnLayout {
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: model.title
                        font.weight: Font.Medium
                        color: Theme.primaryText
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: model.snippet
                        textFormat: Text.StyledText
                        color: Theme.secondaryText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
    SoftwareFlatBackground {
        target: dialog.background
    }
}
