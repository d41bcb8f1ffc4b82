import QtQuick
import Lumenor.Studio

// Switch. It never flips itself: a click reports the wanted value and the bound property moves it.
Rectangle {
    id: root
    property bool checked: false
    // Read out by screen readers; by default the title of the row that holds the switch.
    property string name: Theme.rowTitle(root)
    signal toggled(bool value)

    width: 44
    height: 26
    radius: height / 2
    color: checked ? Theme.iris : Theme.bg4
    opacity: enabled ? 1 : 0.45
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.name: name
    Accessible.onToggleAction: root.toggled(!root.checked)
    Accessible.onPressAction: root.toggled(!root.checked)
    Keys.onSpacePressed: root.toggled(!root.checked)
    Keys.onReturnPressed: root.toggled(!root.checked)
    Keys.onEnterPressed: root.toggled(!root.checked)

    Behavior on color { ColorAnimation { duration: Theme.durSnap } }

    // Mirrored layouts put the "on" end on the left.
    readonly property bool _mirrored: LayoutMirroring.enabled
    readonly property int _knobX: checked !== _mirrored ? 21 : 3

    Rectangle {
        id: knob
        objectName: "knob"
        x: root._knobX
        y: 3
        width: 20
        height: 20
        radius: 10
        color: "#FFFFFF"
        border.width: root.checked ? 0 : 1
        border.color: Theme.line2
        Behavior on x {
            NumberAnimation { duration: Theme.durSnap; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeSnap }
        }
    }

    LuFocusRing {}

    MouseArea {
        anchors.fill: parent
        anchors.margins: -4
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.toggled(!root.checked)
    }
}
