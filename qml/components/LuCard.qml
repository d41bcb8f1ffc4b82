import QtQuick
import Lumenor.Studio

// Card surface with an optional upper-case header; children stack in a full-width column.
Rectangle {
    id: root
    property string title
    default property alias content: body.data
    readonly property int headerHeight: title !== "" ? 46 : 0

    implicitHeight: headerHeight + body.implicitHeight
    color: Theme.bg2
    radius: Theme.radiusXl
    border.width: 1
    border.color: Theme.line1

    Item {
        id: header
        visible: root.title !== ""
        width: parent.width
        height: root.headerHeight
        Text {
            horizontalAlignment: Text.AlignLeft
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: Theme.fg3
            font.family: Theme.fontLabel
            font.pixelSize: 10
            font.letterSpacing: Theme.tracking(0.12, 10)
            font.capitalization: Font.AllUppercase
            elide: Text.ElideRight
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.line1
        }
    }

    Column {
        id: body
        y: root.headerHeight
        width: parent.width
    }
}
