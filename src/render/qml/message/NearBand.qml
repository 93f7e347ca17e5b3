import QtQuick 2.15

// The part of a list's content that counts as near what the list shows, in the coordinates of
// `item`: the visible part and one list height above and below it. Without a list everything is
// near. The band moves in steps of half a list height, so that scrolling re-evaluates what is near
// a few times per screen rather than on every pixel.
QtObject {
    id: band

    /** @brief The list (a Flickable) whose visible part counts; null: everything is near. */
    property Item view: null
    /** @brief The item in whose coordinates top and bottom are given. */
    property Item item: null
    /** @brief Upper edge of the band. */
    property real top: -1e9
    /** @brief Lower edge of the band. */
    property real bottom: 1e9
    /** @brief The band moved as the list scrolled or resized (not on update()). */
    signal moved()

    /** @brief Measures the band again; whether it moved. */
    function update() {
        if (!view || !view.contentItem || !item)
            return false
        const step = Math.max(50, view.height / 2)
        const at = Math.floor((view.contentY - item.mapToItem(view.contentItem, 0, 0).y) / step) * step
        const newTop = at - view.height
        const newBottom = at + 2 * view.height + step
        if (newTop === top && newBottom === bottom)
            return false
        top = newTop
        bottom = newBottom
        return true
    }

    onViewChanged: update()

    property Connections _watch: Connections {
        target: band.view
        function onContentYChanged() { if (band.update()) band.moved() }
        function onHeightChanged() { if (band.update()) band.moved() }
        function onContentHeightChanged() { if (band.update()) band.moved() }
    }
}
