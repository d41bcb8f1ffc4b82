import QtQuick
import Lumenor.Studio

// Horizontal slider over 0…1. It reports `moved(value)` while pressed or dragged; `value` follows the binding.
Item {
    id: root
    property real value: 0
    property string name: Theme.rowTitle(root)
    // One arrow-key step; Page Up/Down move four steps.
    property real stepSize: 0.05
    signal moved(real value)

    function nudge(d) { root.moved(Math.max(0, Math.min(1, root._v + d))) }

    readonly property real _v: Math.max(0, Math.min(1, value))
    readonly property bool _mirrored: LayoutMirroring.enabled

    implicitWidth: 96 + 14
    implicitHeight: 34
    opacity: enabled ? 1 : 0.45

    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.name: name
    Accessible.onIncreaseAction: nudge(stepSize)
    Accessible.onDecreaseAction: nudge(-stepSize)
    Keys.onLeftPressed: nudge(_mirrored ? stepSize : -stepSize)
    Keys.onRightPressed: nudge(_mirrored ? -stepSize : stepSize)
    Keys.onUpPressed: nudge(stepSize)
    Keys.onDownPressed: nudge(-stepSize)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_PageUp) nudge(4 * stepSize)
        else if (event.key === Qt.Key_PageDown) nudge(-4 * stepSize)
        else if (event.key === Qt.Key_Home) root.moved(0)
        else if (event.key === Qt.Key_End) root.moved(1)
        else return
        event.accepted = true
    }

    LuFocusRing { radius: Theme.radiusMd }

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        x: 7
        // 96 at the natural size; a narrower slider has a shorter track.
        width: Math.max(24, root.width - 14)
        height: 4
        radius: 2
        color: Theme.bg4
        Rectangle {
            x: root._mirrored ? parent.width - width : 0
            width: parent.width * root._v
            height: parent.height
            radius: 2
            color: Theme.iris
        }
    }

    // 34 px grab area around the visible 14 px thumb.
    Item {
        id: knob
        width: 34
        height: 34
        anchors.verticalCenter: parent.verticalCenter
        x: track.x + (root._mirrored ? 1 - root._v : root._v) * track.width - width / 2
        Rectangle {
            anchors.centerIn: parent
            width: mouse.pressed ? 16 : 14
            height: width
            radius: width / 2
            color: "#FFFFFF"
            border.width: 1
            border.color: Theme.alpha("#000000", 0.15)
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.leftMargin: -10
        anchors.rightMargin: -10
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        preventStealing: true
        function report(mx) {
            let f = (mx + anchors.leftMargin - track.x) / track.width
            f = Math.max(0, Math.min(1, f))
            root.moved(root._mirrored ? 1 - f : f)
        }
        onPressed: (m) => report(m.x)
        onPositionChanged: (m) => { if (pressed) report(m.x) }
    }
}
