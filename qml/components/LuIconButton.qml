import QtQuick
import QtQuick.Controls.Basic
import Lumenor.Studio

// Round glass button for the video overlay; `off` shows a switched-off state in the error colour.
Rectangle {
    id: root
    property string icon
    property bool off: false
    property string tip
    signal clicked()

    readonly property bool hovered: mouse.containsMouse

    width: 38
    height: 38
    radius: width / 2
    // On the video's glass in both themes.
    color: off ? Theme.alpha(Theme.videoError, 0.14) : (hovered ? Theme.alpha(Theme.videoFg1, 0.12) : Theme.alpha(Theme.videoFg1, 0.05))
    border.width: 1
    border.color: off ? Theme.alpha(Theme.videoError, 0.45) : Theme.videoGlassBorder
    opacity: enabled ? 1 : 0.45

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tip
    Accessible.onPressAction: if (root.enabled) root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    Behavior on color { ColorAnimation { duration: Theme.durInstant } }

    LuIcon {
        anchors.centerIn: parent
        width: 18
        height: 18
        name: root.icon
        color: root.off ? Theme.videoError : Theme.videoFg1
    }

    LuFocusRing {}

    // The name shows above the button on hovering or focusing it, not only to a screen reader.
    ToolTip {
        objectName: "tipBubble"
        visible: (root.hovered || root.activeFocus) && root.tip !== ""
        delay: root.activeFocus ? 0 : 400
        text: root.tip
        y: -implicitHeight - 8
        x: Math.round((root.width - implicitWidth) / 2)
        contentItem: Text {
            text: root.tip
            color: Theme.fg1
            font.family: Theme.fontSans
            font.pixelSize: Theme.textSm
        }
        background: LuRaisedPanel {
            radius: Theme.radiusMd
            color: Theme.dark ? Theme.bg4 : "#FFFFFF"
            shadowRadius: 12
            shadowOffset: 3
            shadowOpacity: Theme.dark ? 0.5 : 0.18
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
