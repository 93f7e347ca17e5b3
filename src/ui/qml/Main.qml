import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

ApplicationWindow {
    id: window
    objectName: "mainWindow"
    title: "Zelvo"
    width: 1100
    height: 720
    minimumWidth: 640
    minimumHeight: 420
    visible: true

    Material.theme: Material.Light
    Material.primary: Material.Purple
    Material.accent: "#8B5FBF"

    BusyIndicator {
        anchors.centerIn: parent
        running: true
    }
}
