import QtQuick
import Lumenor.Studio

// Sidebar navigation entry.
Rectangle {
    id: root
    property string icon
    property string label
    property bool active: false
    property bool compact: false
    signal clicked()

    width: parent ? parent.width : 200
    height: compact ? 34 : 40
    radius: Theme.radiusLg
    color: active ? Theme.irisSoft : (mouse.containsMouse ? Theme.bg3 : "transparent")

    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selected: active
    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    Behavior on color { ColorAnimation { duration: Theme.durInstant } }

    LuIcon {
        id: ic
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        color: root.active ? Theme.irisText : Theme.fg2
    }
    Text {
        horizontalAlignment: Text.AlignLeft
        anchors.left: ic.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        color: root.active ? Theme.fg1 : Theme.fg2
        font.family: Theme.fontSans
        font.pixelSize: Theme.textSm - 1
        font.weight: Font.Medium
        font.letterSpacing: Theme.tracking(0.06, 12)
        font.capitalization: Font.AllUppercase
        elide: Text.ElideRight
    }

    LuFocusRing { gap: 1 }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
