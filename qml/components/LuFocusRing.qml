import QtQuick
import Lumenor.Studio

// Keyboard-focus outline around its parent, shown while the parent has active focus.
Rectangle {
    id: ring
    property Item target: parent
    property real gap: 3
    anchors.fill: parent
    anchors.margins: -gap
    // A target that has a radius (a Rectangle, or a control declaring one) passes it on. An Item in general
    // has none, so the name is looked up at run time, on an untyped reference.
    readonly property var _shape: target
    radius: _shape && _shape.radius !== undefined ? _shape.radius + gap : Theme.radiusMd + gap
    color: "transparent"
    border.width: 2
    border.color: Theme.irisText
    visible: target ? target.activeFocus : false
    z: 100
}
