import QtQuick 2.15

// A 24-pixel role icon drawn as a path: a person for the user, a cloud for every other role.
Canvas {
    id: icon
    property bool person: true
    property color color: "#8B5FBF"
    implicitWidth: 24
    implicitHeight: 24
    onPersonChanged: requestPaint()
    onColorChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = icon.color
        ctx.scale(width / 24, height / 24)
        ctx.beginPath()
        if (person) {
            ctx.arc(12, 8, 4, 0, 2 * Math.PI)
            ctx.closePath()
            ctx.fill()
            ctx.beginPath()
            ctx.moveTo(4, 20)
            ctx.lineTo(4, 18)
            ctx.bezierCurveTo(4, 15.3, 9.3, 14, 12, 14)
            ctx.bezierCurveTo(14.7, 14, 20, 15.3, 20, 18)
            ctx.lineTo(20, 20)
            ctx.closePath()
            ctx.fill()
        } else {
            ctx.moveTo(6.5, 19)
            ctx.bezierCurveTo(3.5, 19, 1.5, 16.8, 1.5, 14.3)
            ctx.bezierCurveTo(1.5, 11.9, 3.3, 10, 5.6, 9.8)
            ctx.bezierCurveTo(6.5, 6.9, 9.1, 5, 12, 5)
            ctx.bezierCurveTo(15.6, 5, 18.5, 7.6, 19, 11)
            ctx.bezierCurveTo(21, 11.2, 22.5, 12.9, 22.5, 15)
            ctx.bezierCurveTo(22.5, 17.2, 20.7, 19, 18.5, 19)
            ctx.closePath()
            ctx.fill()
        }
    }
}
