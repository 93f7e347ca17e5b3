pragma Singleton
import QtQuick 2.15
import Zelvo.Render 1.0

// Colours, sizes and times shared by the screens. The colours are those of the light or dark scheme
// (Appearance: the desktop's colour scheme, or the one chosen in the settings), so every binding to
// them follows a change at once.
QtObject {
    /** @brief The window is drawn dark. */
    readonly property bool dark: Appearance.dark
    readonly property var palette: Appearance.palette

    readonly property color accent: palette.accent
    readonly property color accentText: palette.accentText
    readonly property color onAccent: palette.onAccent
    readonly property color windowBackground: palette.windowBackground
    readonly property color chatBackground: palette.chatBackground
    readonly property color barBackground: palette.barBackground
    readonly property color divider: palette.divider
    readonly property color primaryText: palette.primaryText
    readonly property color secondaryText: palette.secondaryText
    readonly property color promptText: palette.promptText
    readonly property color promptSelected: palette.promptSelected
    readonly property color promptHover: palette.promptHover
    readonly property color disabledIcon: palette.disabledIcon
    readonly property color errorText: palette.errorText
    readonly property color fieldBorder: palette.fieldBorder
    readonly property color inputBackground: palette.inputBackground
    readonly property color noticeBackground: palette.noticeBackground
    readonly property color noticeText: palette.noticeText
    readonly property color noticeAction: palette.noticeAction
    readonly property color selection: palette.selection
    // An error shown in place of a reply: a red tint behind the text, and its warning icon.
    readonly property color errorBubble: palette.errorBubble
    readonly property color errorAccent: palette.errorAccent

    readonly property int promptPanelWidth: 270
    readonly property int toastDuration: 1000
    readonly property int actionNoticeDuration: 4000
    readonly property int saveFailureNoticeDuration: 8000
    readonly property string iconRoot: "qrc:/icons/"
    function icon(name) { return iconRoot + name + ".svg" }
}
