import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Zelvo.Settings 1.0

// Under the model choice: refresh the server's model list (with its error inline) and find model
// servers on this machine. All logic lives in SettingsScreenState and its ServerModelsState.
ColumnLayout {
    id: panel

    property SettingsScreenState screenState
    readonly property ServerModelsState server: screenState ? screenState.server : null

    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        Button {
            objectName: "refreshModelsButton"
            text: panel.screenState.loc("refresh_models")
            enabled: !panel.server.loading
            flat: true
            onClicked: panel.screenState.refreshServerModels()
        }
        Button {
            objectName: "localServerButton"
            text: panel.screenState.loc("local_server")
            enabled: !panel.server.probing
            flat: true
            onClicked: panel.server.probeLocalServers()
        }
        BusyIndicator {
            running: panel.server.loading || panel.server.probing
            visible: running
            implicitWidth: 32
            implicitHeight: 32
        }
        Item { Layout.fillWidth: true }
    }

    Label {
        objectName: "serverModelsError"
        Layout.fillWidth: true
        visible: panel.server.error !== ""
        text: panel.screenState.loc("server_models_failed").arg(panel.server.error)
        color: Appearance.palette.errorText
        wrapMode: Text.Wrap
    }

    Label {
        objectName: "localServerNone"
        Layout.fillWidth: true
        visible: panel.server.probed && !panel.server.probing && panel.server.localServers.length === 0
        text: panel.screenState.loc("local_server_none")
        color: Appearance.palette.promptText
        wrapMode: Text.Wrap
    }

    Repeater {
        model: panel.server.localServers
        delegate: Button {
            objectName: "localServerEntry" + index
            Layout.fillWidth: true
            flat: true
            text: panel.screenState.loc("local_server_entry").arg(modelData.baseUrl).arg(modelData.modelCount)
            contentItem: Label {
                text: parent.text
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            onClicked: panel.screenState.useLocalServer(index)
        }
    }
}
