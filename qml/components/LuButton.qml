import QtQuick
import Lumenor.Studio

// Text button: "primary" is the accent pill, "soft" the quiet rounded rectangle.
Rectangle {
    id: root
    property string kind: "primary"
    property string text
    property string icon
    signal clicked()

    readonly property bool primary: kind === "primary"
    readonly property bool hovered: mouse.containsMouse

    implicitHeight: primary ? 36 : 38
    implicitWidth: content.implicitWidth + (primary ? 36 : 28)
    radius: primary ? height / 2 : Theme.radiusLg
    color: primary ? (hovered && enabled ? Theme.irisFillHover : Theme.irisFill)
                   : (hovered && enabled ? Theme.bg4 : Theme.bg3)
    border.width: primary ? 0 : 1
    border.color: Theme.line1
    opacity: enabled ? 1 : 0.45
    activeFocusOnTab: true

    Behavior on color { ColorAnimation { duration: Theme.durInstant } }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (root.enabled) root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.s2
        LuIcon {
            visible: root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            name: root.icon
            color: root.primary ? Theme.inkOnIris : Theme.fg1
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.primary ? Theme.inkOnIris : Theme.fg1
            font.family: Theme.fontSans
            font.pixelSize: Theme.textSm
            font.weight: Font.Medium
        }
    }

    LuFocusRing {}

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
