import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import Zelvo.Settings 1.0 as Stored
import Zelvo.Ui 1.0
import "common"

// The application root: one window in the light or dark Material theme, the home screen as the only route.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    title: "Zelvo"
    width: 1100
    height: 720
    // Room for the 270-px prompt panel beside a usable chat column.
    minimumWidth: 720
    minimumHeight: 480
    visible: true

    // The scheme stored in the preferences (or the desktop's), applied before the first frame.
    readonly property Stored.ColorSchemeSetting colorScheme: Stored.ColorSchemeSetting {}
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.background: Theme.windowBackground
    Material.foreground: Theme.primaryText
    Material.primary: Material.Purple
    Material.accent: Theme.accent
    // The controls' locale is the one the texts are in: popups, sheets and dialogs (which live outside
    // the mirrored page tree) then lay themselves out right to left for Arabic too.
    locale: Qt.locale(Localization.localeName)
    // One family name, as the theme asks; Qt reads the commas as a fallback list.
    font.family: "Noto Sans, Arial, sans-serif"

    /** @brief A one-line notice at the bottom of the window for one second. */
    function showToast(text) {
        window.noticeBar().show(text, Theme.toastDuration, "", null)
    }
    /** @brief A notice with an action button (e.g. Retry), shown for the longer default time. */
    function showActionNotice(text, actionText, action, duration) {
        window.noticeBar().show(text, duration || Theme.actionNoticeDuration, actionText, action)
    }
    /** @brief A notice shown for @p duration milliseconds. */
    function showNotice(text, duration) {
        window.noticeBar().show(text, duration, "", null)
    }
    /** @brief The notice bar, made now if it is still loading (a notice during the start-up wait). */
    function noticeBar() {
        if (!notices.item)
            notices.asynchronous = false
        return notices.item
    }
    /** @brief Pushes a page on top of the home screen. */
    function pushPage(component, properties) {
        return stack.push(component, properties || {})
    }

    /** @brief Builds the home screen anew, as at start (review tools). */
    function restartHome() {
        stack.clear()
        stack.push("qrc:/qml/home/ChatScreenWithPrompt.qml")
    }
    /** @brief Removes @p page (and anything above it) from the stack. */
    function popPage(page) {
        if (page && page.StackView.index > 0)
            stack.pop(stack.get(page.StackView.index - 1))
    }

    StackView {
        id: stack
        objectName: "stackView"
        anchors.fill: parent
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        initialItem: "qrc:/qml/home/ChatScreenWithPrompt.qml"
    }

    // The home screen's first frame shows only its progress indicator. Everything else the window
    // holds is made during the start-up wait, between frames, and completed at once when the wait
    // ends (or when it is needed earlier): the shortcuts work from the first frame that shows the chat.
    /** @brief The home screen (the stack's bottom page). */
    readonly property Item home: stack.depth > 0 ? stack.get(0) : null
    /** @brief True once the home screen shows its panels (the start-up wait is over). */
    readonly property bool homeReady: home !== null && home.ready === true
    /** @brief True while the home screen with its chat is the page on top. */
    readonly property bool homeOnTop: stack.depth === 1 && home !== null && !!home.chatScreen

    // By address, not by type (a type named here would be compiled before the first frame), and
    // wired by bindings rather than initial properties: a load still compiling when the wait ends is
    // started again synchronously, and that drops the initial properties.
    Loader {
        id: shortcuts
        objectName: "appShortcutsLoader"
        asynchronous: !window.homeReady
        source: "qrc:/qml/shortcuts/AppShortcuts.qml"
    }
    Binding { target: shortcuts.item; property: "objectName"; value: "appShortcuts" }
    Binding { target: shortcuts.item; property: "stack"; value: stack }

    /** @brief Gives the message field the keyboard focus when the home screen is on top. */
    function focusInput() {
        if (window.homeOnTop && !window.home.chatScreen.inputField.activeFocus)
            window.home.chatScreen.inputField.forceActiveFocus()
    }
    // The field has the focus at start, and again whenever a page, dialog or sheet closes and leaves
    // the focus nowhere in particular (so typed text is never lost, and a typed space never presses
    // the button that opened the page).
    onHomeOnTopChanged: Qt.callLater(window.focusInput)
    onActiveFocusItemChanged: {
        if (activeFocusItem === null || activeFocusItem === contentItem || activeFocusItem === stack
                || activeFocusItem === stack.currentItem)
            Qt.callLater(window.focusInput)
    }

    Loader {
        id: notices
        objectName: "noticeBarLoader"
        asynchronous: !window.homeReady
        source: "qrc:/qml/common/NoticeBar.qml"
    }
    Binding {
        target: notices.item
        property: "bottomInset"
        // Above the chat's input row while the home screen shows, so typing is never covered.
        value: {
            const page = stack.currentItem
            return page && page.chatScreen ? page.chatScreen.inputAreaHeight : 0
        }
    }

    // Writes that cannot be saved: said at most once a minute while the app runs on from memory.
    Connections {
        target: SaveFailureNotices
        function onNotice(text) { window.showNotice(text, Theme.saveFailureNoticeDuration) }
    }

    // The desktop's share sheet: opens when a message is shared.
    Loader {
        id: shareSheet
        objectName: "shareSheetLoader"
        // The sheet's width follows its parent: the window's.
        anchors.fill: parent
        asynchronous: !window.homeReady
        source: "qrc:/qml/platform/ShareSheet.qml"
    }
    Binding { target: shareSheet.item; property: "objectName"; value: "appShareSheet" }
    Binding { target: shareSheet.item; property: "accent"; value: Theme.accent }
    Connections {
        target: shareSheet.item
        function onNotice(message) { window.showToast(message) }
    }
}
