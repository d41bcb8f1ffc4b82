import QtQuick
import Lumenor.Studio

// Stylised phone outline with a faint accent glow; `active` strengthens both.
Item {
    id: root
    property bool active: false

    implicitWidth: 30
    implicitHeight: 44
    readonly property real k: width / 30

    Rectangle {
        anchors.fill: body
        anchors.margins: -5 * root.k
        radius: body.radius + 5 * root.k
        color: root.active ? Theme.irisSoft : Theme.irisMesh
    }
    Rectangle {
        anchors.fill: body
        anchors.margins: -2 * root.k
        radius: body.radius + 2 * root.k
        color: "transparent"
        border.width: 1
        border.color: root.active ? Theme.irisGlow : "transparent"
    }
    Rectangle {
        id: body
        anchors.centerIn: parent
        width: root.width * 0.8
        height: root.height * 0.88
        radius: 5 * root.k
        color: Theme.bg3
        border.width: Math.max(1, 1.5 * root.k)
        border.color: root.active ? Theme.iris : Theme.line3
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 3.5 * root.k
            width: 7 * root.k
            height: Math.max(1.5, 2 * root.k)
            radius: height / 2
            color: root.active ? Theme.iris : Theme.fg4
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 3 * root.k
            width: 8 * root.k
            height: Math.max(1, 1.5 * root.k)
            radius: height / 2
            color: Theme.fg4
        }
    }
}
