import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Zelvo.Settings 1.0

// The settings page, pushed on a StackView. It reads the store when it opens; the fields are the
// working copy until a save (Save button or any check box) writes them.
Page {
    id: page
    objectName: "settingsScreen"

    /** @brief After each completed save; connect it to the chat controller's handleSettingsChanged. */
    signal settingsChanged()
    /** @brief A one-second notice; the window shows it so that it stays visible after the page closes. */
    signal noticeRequested(string text)
    /** @brief The page wants to close but is not on a StackView it can pop itself from. */
    signal closeRequested()
    /** @brief "Reset Settings" finished: the application should quit. */
    signal quitRequested()

    /** @brief The logic behind the controls. */
    readonly property SettingsScreenState screenState: settingsState

    /** @brief Closes the page without saving: pops it from its StackView, else asks the host. */
    function closePage() {
        var view = page.StackView.view
        if (view && page.StackView.index > 0) {
            var below = view.get(page.StackView.index - 1)
            // Later, so that a save that asked for it finishes before the page can go away.
            Qt.callLater(function() { view.pop(below) })
        } else {
            page.closeRequested()
        }
    }

    /** @brief Opens a new About page on top of this one (every press opens one). */
    function _showAbout() {
        var view = page.StackView.view
        if (view)
            view.push(aboutPage, settingsState.aboutPageValues())
    }

    // Keyboard users start typing in the first field at once.
    Component.onCompleted: Qt.callLater(function() { apiKeyField.input.forceActiveFocus() })

    SettingsScreenState {
        id: settingsState
        objectName: "settingsScreenState"
        onNoticeRequested: page.noticeRequested(text)
        onClosePageRequested: page.closePage()
        onSettingsChanged: page.settingsChanged()
        onQuitRequested: page.quitRequested()
        Component.onCompleted: pageOpened()
    }

    Component {
        id: aboutPage
        AboutPage {}
    }

    Shortcut {
        sequences: [StandardKey.Save]
        enabled: page.StackView.status === StackView.Active || !page.StackView.view
        onActivated: settingsState._saveSettings(true)
    }
    Shortcut {
        sequences: [StandardKey.Back]
        enabled: page.StackView.status === StackView.Active || !page.StackView.view
        onActivated: page.closePage()
    }

    header: SettingsPageHeader {
        title: settingsState.loc("settings")
        onBack: page.closePage()

        ToolButton {
            objectName: "saveButton"
            icon.source: "qrc:/qml/settings/icons/save.svg"
            icon.color: Appearance.palette.promptText
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: settingsState.loc("save")
            Accessible.name: settingsState.loc("save")
            onClicked: settingsState._saveSettings(true)
            // Keyboard focus outline (Material's own hint is too faint on a tool button).
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: Appearance.palette.accent
                visible: parent.visualFocus
            }
        }
    }

    Flickable {
        id: flick
        objectName: "settingsFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 0

            Label {
                objectName: "loadProblemLabel"
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                visible: text !== ""
                text: settingsState.loadProblem
                color: Appearance.palette.errorText
                wrapMode: Text.Wrap
            }

            SettingsTextField {
                id: apiKeyField
                objectName: "apiKeyField"
                Layout.fillWidth: true
                label: settingsState.loc("openAIApiKey")
                secret: true
                text: settingsState.apiKey
                onEdited: settingsState.apiKey = text
            }
            Item { implicitHeight: 16 }
            SettingsTextField {
                objectName: "baseUrlField"
                Layout.fillWidth: true
                label: settingsState.loc("openAIBaseUrl")
                text: settingsState.baseUrl
                hintText: settingsState.endpointHint
                errorText: settingsState.baseUrlError
                onEdited: settingsState.baseUrl = text
            }
            Item { implicitHeight: 16 }
            SettingsTextField {
                objectName: "temperatureField"
                Layout.fillWidth: true
                label: settingsState.loc("temperatureValue")
                text: settingsState.temperatureText
                errorText: settingsState.temperatureError
                onEdited: settingsState.temperatureText = text
            }
            Item { implicitHeight: 16 }

            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    spacing: 4
                    Label {
                        text: settingsState.loc("selectModel")
                        color: Appearance.palette.promptText
                    }
                    ComboBox {
                        id: modelComboBox
                        objectName: "modelComboBox"
                        Layout.preferredWidth: 300
                        model: settingsState.models
                        currentIndex: settingsState.selectedModelIndex
                        displayText: settingsState.selectedModel
                        Accessible.name: settingsState.loc("selectModel")
                        onActivated: settingsState.selectModel(index)
                        SoftwareFlatBackground {
                            target: modelComboBox.background
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                RoundButton {
                    id: addModelButton
                    objectName: "addModelButton"
                    icon.source: "qrc:/qml/settings/icons/plus.svg"
                    highlighted: true
                    Material.elevation: 6
                    implicitWidth: 56
                    implicitHeight: 56
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: "Add Model"
                    Accessible.name: "Add Model"
                    onClicked: addModelDialog.open()
                    SoftwareFlatBackground {
                        target: addModelButton.background
                    }
                }
            }
            ServerModelsPanel {
                Layout.fillWidth: true
                screenState: settingsState
            }

            SettingsCheckRow {
                objectName: "streamModeCheck"
                text: settingsState.loc("enable_stream_mode")
                checked: settingsState.streamModeEnable
                onToggled: settingsState.changeCheckBox(SettingsScreenState.StreamMode, checked)
            }
            SettingsCheckRow {
                objectName: "continueConversationCheck"
                text: settingsState.loc("continueConversation")
                checked: settingsState.continueConversationEnable
                onToggled: settingsState.changeCheckBox(SettingsScreenState.ContinueConversation, checked)
            }
            SettingsCheckRow {
                objectName: "localCacheCheck"
                text: settingsState.loc("localCache")
                checked: settingsState.localCacheEnable
                onToggled: settingsState.changeCheckBox(SettingsScreenState.LocalCache, checked)
            }
            SettingsCheckRow {
                objectName: "ttsCheck"
                text: settingsState.loc("enableTts")
                checked: settingsState.ttsEnable
                onToggled: settingsState.changeCheckBox(SettingsScreenState.Tts, checked)
            }
            SettingsCheckRow {
                objectName: "enterKeyCheck"
                text: settingsState.loc("enable_enterkey_to_send")
                checked: settingsState.enableEnterKeyToSend
                onToggled: settingsState.changeCheckBox(SettingsScreenState.EnterKeyToSend, checked)
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 16

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Label {
                        Layout.fillWidth: true
                        text: settingsState.loc("ttsLanguage")
                        color: Appearance.palette.promptText
                        elide: Text.ElideRight
                    }
                    ComboBox {
                        id: ttsLanguageComboBox
                        objectName: "ttsLanguageComboBox"
                        Layout.fillWidth: true
                        visible: settingsState.ttsLanguages.length > 0
                        model: settingsState.ttsLanguages
                        currentIndex: settingsState.ttsLanguageIndex
                        displayText: settingsState.ttsShownLanguage
                        Accessible.name: settingsState.loc("ttsLanguage")
                        onActivated: settingsState.selectTtsLanguage(index)
                        SoftwareFlatBackground {
                            target: ttsLanguageComboBox.background
                        }
                    }
                    Label {
                        objectName: "noTtsLanguagesLabel"
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        visible: settingsState.ttsLanguages.length === 0
                        text: settingsState.loc("noSttLanguagesAvailable")
                        color: Appearance.palette.secondaryText
                        wrapMode: Text.Wrap
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Label {
                        Layout.fillWidth: true
                        text: settingsState.loc("sttLanguage")
                        color: Appearance.palette.promptText
                        elide: Text.ElideRight
                    }
                    ComboBox {
                        id: sttLanguageComboBox
                        objectName: "sttLanguageComboBox"
                        Layout.fillWidth: true
                        visible: settingsState.speechLocaleNames.length > 0
                        model: settingsState.speechLocaleNames
                        currentIndex: settingsState.sttLocaleIndex
                        Accessible.name: settingsState.loc("sttLanguage")
                        onActivated: settingsState.selectSttLocale(index)
                        SoftwareFlatBackground {
                            target: sttLanguageComboBox.background
                        }
                    }
                    Label {
                        objectName: "noSttLanguagesLabel"
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        visible: settingsState.speechLocaleNames.length === 0
                        text: settingsState.loc("noSttLanguagesAvailable")
                        color: Appearance.palette.secondaryText
                        wrapMode: Text.Wrap
                    }
                }
            }

            // Light, dark, or as the desktop: applied at once and stored.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 16
                spacing: 4
                Label {
                    Layout.fillWidth: true
                    text: settingsState.loc("appearance")
                    color: Appearance.palette.promptText
                    elide: Text.ElideRight
                }
                ComboBox {
                    id: colorSchemeComboBox
                    objectName: "colorSchemeComboBox"
                    Layout.fillWidth: true
                    Layout.maximumWidth: 360
                    model: [settingsState.loc("appearance_system"), settingsState.loc("appearance_light"),
                            settingsState.loc("appearance_dark")]
                    currentIndex: colorScheme.choice
                    Accessible.name: settingsState.loc("appearance")
                    onActivated: colorScheme.choice = index
                    ColorSchemeSetting {
                        id: colorScheme
                    }
                    SoftwareFlatBackground {
                        target: colorSchemeComboBox.background
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 16
                text: settingsState.loc("switch_between_openai_tirmo")
                color: Appearance.palette.promptText
                wrapMode: Text.Wrap
            }
            SettingsCheckRow {
                objectName: "openAICheck"
                text: "OpenAI"
                checked: settingsState.useOpenAI
                onToggled: settingsState.changeCheckBox(SettingsScreenState.OpenAI, checked)
            }
            SettingsCheckRow {
                objectName: "tirmoCheck"
                text: "TIRMO"
                checked: settingsState.useTIRMO
                onToggled: settingsState.changeCheckBox(SettingsScreenState.TIRMO, checked)
            }
            Item { implicitHeight: 30 }

            SettingsTextField {
                objectName: "tirmoKeyField"
                Layout.fillWidth: true
                label: settingsState.loc("paste_your_tirmo_key")
                secret: true
                text: settingsState.tirmoKeyJson
                onEdited: settingsState.tirmoKeyJson = text
            }
            Item { implicitHeight: 16 }
            Button {
                objectName: "resetSettingsButton"
                Layout.fillWidth: true
                text: "Reset Settings"
                // Destructive: outlined in red, unlike the neutral About button below.
                flat: true
                Material.foreground: Appearance.palette.errorText
                background: Rectangle {
                    implicitHeight: 40
                    radius: 4
                    color: parent.down ? "#1FB00020" : (parent.hovered || parent.visualFocus ? "#0FB00020" : "transparent")
                    border.width: parent.visualFocus ? 2 : 1
                    border.color: Appearance.palette.errorText
                }
                onClicked: resetDialog.open()
            }
            Item { implicitHeight: 16 }
            Button {
                objectName: "aboutButton"
                Layout.fillWidth: true
                text: settingsState.loc("about")
                onClicked: page._showAbout()
            }
        }
    }

    ResetSettingsDialog {
        id: resetDialog
        text: settingsState.loc("reset_settings_confirmation")
        cancelText: settingsState.loc("cancel")
        onAccepted: settingsState._resetApp()
    }

    AddModelDialog {
        id: addModelDialog
        onModelAdded: settingsState.addModel(name)
    }
}
