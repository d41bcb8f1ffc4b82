import QtQuick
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

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
