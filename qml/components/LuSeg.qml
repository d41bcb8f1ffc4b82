pragma ComponentBehavior: Bound
import QtQuick
import Lumenor.Studio

// Segmented control. A click only reports the chosen index; `currentIndex` follows the bound value.
Rectangle {
    id: root
    property var model: []
    property int currentIndex: 0
    property var disabledIndices: []
    property string name: Theme.rowTitle(root)
    signal activated(int index)

    function isDisabled(i) { return disabledIndices && disabledIndices.indexOf(i) >= 0 }
    // Arrow keys move to the next segment that can be chosen, in the reading direction.
    function step(d) {
        if (d === 0)
            return
        for (let i = currentIndex + d; i >= 0 && i < rep.count; i += d)
            if (!isDisabled(i)) { activated(i); return }
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: name
    Keys.onLeftPressed: step(LayoutMirroring.enabled ? 1 : -1)
    Keys.onRightPressed: step(LayoutMirroring.enabled ? -1 : 1)
    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Home) {
            step(-currentIndex)
            event.accepted = true
        } else if (event.key === Qt.Key_End) {
            step(rep.count - 1 - currentIndex)
            event.accepted = true
        }
    }

    implicitWidth: row.implicitWidth + 6
    implicitHeight: 32
    radius: Theme.radiusLg
    color: Theme.bg3
    border.width: 1
    border.color: Theme.line1
    opacity: enabled ? 1 : 0.45

    // Every segment is as wide as the widest label, so the control does not jump between languages.
    property real _segW: 0
    // Each segment's label width by index, noted by the segments themselves.
    property var _labelWidths: []
    function _noteLabel(i, w) {
        _labelWidths[i] = w
        _measure()
    }
    function _measure() {
        let w = 0
        for (let i = 0; i < rep.count; ++i)
            w = Math.max(w, _labelWidths[i] || 0)
        _segW = Math.max(44, w + 24)
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 0
        Repeater {
            id: rep
            model: root.model
            delegate: Rectangle {
                id: seg
                required property int index
                required property var modelData
                readonly property real labelWidth: label.implicitWidth
                readonly property bool active: index === root.currentIndex
                readonly property bool blocked: root.isDisabled(index)
                onLabelWidthChanged: root._noteLabel(index, labelWidth)
                onIndexChanged: root._noteLabel(index, labelWidth)
                Component.onCompleted: root._noteLabel(index, labelWidth)
                // A control stretched wider than its labels shares the width out evenly.
                width: Math.max(root._segW, rep.count > 0 ? (root.width - 6) / rep.count : 0)
                height: root.height - 6
                radius: Theme.radiusMd + 1
                color: active ? Theme.bg4 : (segMouse.containsMouse && !blocked ? Theme.alpha(Theme.bg4, 0.5) : "transparent")
                border.width: active ? 1 : 0
                border.color: Theme.line2
                opacity: blocked ? 0.35 : 1
                Accessible.role: Accessible.RadioButton
                Accessible.name: label.text
                Accessible.checked: active
                Accessible.onPressAction: if (root.enabled && !seg.blocked) root.activated(seg.index)
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: seg.modelData
                    color: seg.active ? Theme.fg1 : Theme.fg2
                    font.family: Theme.fontSans
                    font.pixelSize: Theme.textSm
                    font.weight: seg.active ? Font.Medium : Font.Normal
                }
                MouseArea {
                    id: segMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: root.enabled && !seg.blocked
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.activated(seg.index)
                }
            }
            onItemAdded: root._measure()
        }
    }

    LuFocusRing {}
}
