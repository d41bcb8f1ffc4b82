import QtQuick
import Lumenor.Studio

// Keyboard-focus outline around its parent, shown while the parent has active focus.
Rectangle {
    id: ring
    property Item target: parent
    property real gap: 3
    anchors.fill: parent
    anchors.margins: -gap
    radius: target && target.radius !== undefined ? target.radius + gap : Theme.radiusMd + gap
    color: "transparent"
    border.width: 2
    border.color: Theme.irisText
    visible: target ? target.activeFocus : false
    z: 100
}
