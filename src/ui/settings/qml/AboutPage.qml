import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Zelvo.Settings 1.0
import QtQuick.Window 2.15

// The About page: icon, name, version, legal line, description, change log and licences.
Page {
    id: page
    objectName: "aboutPage"

    property string applicationName: "Zelvo"
    /** @brief "Version " + version + "+" + build number. */
    property string versionLine
    /** @brief The legal notice with its year filled in. */
    property string legalLine
    property string description
    /** @brief The change log as Markdown. */
    property string changelog

    function back() {
        if (page.StackView.view)
            page.StackView.view.pop()
    }

    Shortcut {
        sequences: [StandardKey.Back]
        enabled: page.StackView.status === StackView.Active
        onActivated: page.back()
    }

    Component {
        id: changelogPage
        ChangelogPage {}
    }
    Component {
        id: licensesPage
        LicensesPage {}
    }

    header: SettingsPageHeader {
        title: Localization.text("about_application_name").arg(page.applicationName)
        onBack: page.back()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            y: 24
            x: Math.max(16, (flick.width - width) / 2)
            width: Math.min(flick.width - 32, 640)
            spacing: 8

            Image {
                objectName: "aboutIcon"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 100
                Layout.preferredHeight: 100
                source: "qrc:/qml/settings/icons/zelvo.svg"
                sourceSize.width: 100 * Screen.devicePixelRatio
                sourceSize.height: 100 * Screen.devicePixelRatio
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            Label {
                objectName: "aboutTitle"
                Layout.alignment: Qt.AlignHCenter
                text: page.applicationName
                font.pixelSize: 24
                font.weight: Font.Medium
            }
            Label {
                objectName: "aboutVersion"
                Layout.alignment: Qt.AlignHCenter
                text: page.versionLine
                color: Appearance.palette.promptText
            }
            Label {
                objectName: "aboutLegal"
                Layout.alignment: Qt.AlignHCenter
                text: page.legalLine
                font.pixelSize: 12
                color: Appearance.palette.secondaryText
            }
            MenuSeparator {
                Layout.fillWidth: true
            }
            Label {
                objectName: "aboutDescription"
                Layout.fillWidth: true
                text: page.description
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            MenuSeparator {
                Layout.fillWidth: true
            }
            ItemDelegate {
                objectName: "changelogEntry"
                Layout.fillWidth: true
                text: "Changelog"
                icon.source: "qrc:/qml/settings/icons/list.svg"
                icon.color: Material.accent
                onClicked: page.StackView.view.push(changelogPage, {"markdown": page.changelog})
            }
            ItemDelegate {
                objectName: "licensesEntry"
                Layout.fillWidth: true
                text: Localization.text("licenses")
                icon.source: "qrc:/qml/settings/icons/heart.svg"
                icon.color: Material.accent
                onClicked: page.StackView.view.push(licensesPage)
            }
        }
    }
}
