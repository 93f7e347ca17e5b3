import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Zelvo.Settings 1.0

// The libraries the program is built on, with their licences.
Page {
    id: page
    objectName: "licensesPage"

    Shortcut {
        sequences: [StandardKey.Back]
        enabled: page.StackView.status === StackView.Active
        onActivated: page.StackView.view.pop()
    }

    header: SettingsPageHeader {
        title: Localization.text("licenses")
        onBack: page.StackView.view.pop()
    }

    ListModel {
        id: libraries
        ListElement {
            name: "Qt 5.15"
            licence: "GNU Lesser General Public License v3 (LGPL-3.0-only), also available under GPL-2.0 / GPL-3.0"
            url: "https://www.qt.io/licensing/"
        }
        ListElement {
            name: "KSyntaxHighlighting (KDE Frameworks)"
            licence: "MIT License"
            url: "https://invent.kde.org/frameworks/syntax-highlighting"
        }
        ListElement {
            name: "cmark-gfm"
            licence: "BSD 2-Clause License (parts under the MIT License)"
            url: "https://github.com/github/cmark-gfm"
        }
        ListElement {
            name: "QtKeychain"
            licence: "BSD 3-Clause License"
            url: "https://github.com/frankosterfeld/qtkeychain"
        }
        ListElement {
            name: "SQLite"
            licence: "Public domain"
            url: "https://www.sqlite.org/copyright.html"
        }
        ListElement {
            name: "PocketSphinx and SphinxBase"
            licence: "BSD 2-Clause License"
            url: "https://github.com/cmusphinx/pocketsphinx"
        }
        ListElement {
            name: "Noto fonts"
            licence: "SIL Open Font License 1.1"
            url: "https://github.com/notofonts"
        }
    }

    ListView {
        id: list
        objectName: "licensesList"
        anchors.fill: parent
        anchors.topMargin: 8
        clip: true
        model: libraries
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: ItemDelegate {
            width: ListView.view.width
            contentItem: ColumnLayout {
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: model.name
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    text: model.licence
                    color: Appearance.palette.secondaryText
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
            }
            ToolTip.visible: hovered
            ToolTip.delay: 800
            ToolTip.text: model.url
            onClicked: Qt.openUrlExternally(model.url)
        }
    }
}
