import QtQuick
import Lumenor.Studio

// Sidebar row for a discovered phone with its "Connect" pill.
Item {
    id: root
    property string name
    property string host
    property bool compact: false
    // Shown in a list of devices (the sidebar leaves out the one connected).
    property bool listed: true
    signal connectClicked()

    width: parent ? parent.width : 240
    height: compact ? 42 : 52

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLg
        color: hover.hovered ? Theme.bg3 : "transparent"
    }
    HoverHandler { id: hover }

    LuPhoneGlyph {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 24
    }
    Column {
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.right: pill.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            color: Theme.fg1
            font.family: Theme.fontSans
            font.pixelSize: Theme.textSm
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            visible: !root.compact
            text: root.host
            textFormat: Text.PlainText
            color: Theme.fg3
            font.family: Theme.fontMono
            font.pixelSize: Theme.textXs
            elide: Text.ElideRight
        }
    }
    Rectangle {
        id: pill
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: pillText.implicitWidth + 22
        height: 26
        radius: height / 2
        color: pillMouse.containsMouse ? Theme.irisFill : Theme.irisSoft
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Connect to %1").arg(root.name)
        Accessible.onPressAction: root.connectClicked()
        Keys.onReturnPressed: root.connectClicked()
        Keys.onEnterPressed: root.connectClicked()
        Keys.onSpacePressed: root.connectClicked()
        LuFocusRing {}
        Text {
            id: pillText
            anchors.centerIn: parent
            text: qsTr("Connect")
            color: pillMouse.containsMouse ? Theme.inkOnIris : Theme.irisText
            font.family: Theme.fontSans
            font.pixelSize: Theme.textXs + 1
            font.weight: Font.Medium
        }
        MouseArea {
            id: pillMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.connectClicked()
        }
    }
}
