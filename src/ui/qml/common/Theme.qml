pragma Singleton
import QtQuick 2.15

// Colours, sizes and times shared by the screens.
QtObject {
    readonly property color accent: "#8B5FBF"
    readonly property color chatBackground: "#F5F3F7"
    readonly property color promptText: "#4A4A4A"
    readonly property color promptSelected: "#D6C6E1"
    readonly property color barBackground: "#FFFFFF"
    readonly property color divider: "#E4DEEA"
    readonly property color disabledIcon: "#9E9E9E"
    readonly property color primaryText: "#1D1B20"
    readonly property color secondaryText: "#5F5B66"
    // The accent as a text colour: dark enough to read on white and on the page backgrounds.
    readonly property color accentText: "#7A4DAE"
    // An error shown in place of a reply: a red tint behind the text, and its warning icon.
    readonly property color errorBubble: "#FBE7E6"
    readonly property color errorAccent: "#B3261E"
    readonly property int promptPanelWidth: 270
    readonly property int toastDuration: 1000
    readonly property int actionNoticeDuration: 4000
    readonly property int saveFailureNoticeDuration: 8000
    readonly property string iconRoot: "qrc:/icons/"
    function icon(name) { return iconRoot + name + ".svg" }
}
