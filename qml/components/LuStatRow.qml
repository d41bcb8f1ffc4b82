import QtQuick
import Lumenor.Studio

// One statistic: icon and label on the left, a mono value (or custom content) on the right.
Item {
    id: root
    property string icon
    property string label
    property string value: "—"
    property bool good: false
    default property alias content: custom.data

    width: parent ? parent.width : implicitWidth
    height: 35

    LuIcon {
        id: ic
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        name: root.icon
        color: Theme.fg3
    }
    Text {
        horizontalAlignment: Text.AlignLeft
        anchors.left: ic.right
        anchors.leftMargin: 10
        anchors.right: valueText.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        color: Theme.fg2
        font.family: Theme.fontSans
        font.pixelSize: Theme.textSm
        elide: Text.ElideRight
    }
    Text {
        id: valueText
        objectName: "value"
        visible: custom.children.length === 0
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width * 0.62)
        horizontalAlignment: Text.AlignRight
        text: root.value
        color: root.good ? Theme.statusLive : Theme.fg1
        font.family: Theme.fontMono
        font.pixelSize: Theme.textSm - 1
        elide: Text.ElideLeft
        textFormat: Text.PlainText
    }
    Item {
        id: custom
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
