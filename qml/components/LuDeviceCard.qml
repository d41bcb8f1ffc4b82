import QtQuick
import Lumenor.Studio

// Launcher card for a discovered phone. Rises into place after `appearDelay` ms.
Rectangle {
    id: root
    property string name
    property string host
    property int port: 0
    property int appearDelay: 0
    signal clicked()

    width: parent ? parent.width : 360
    height: 72
    radius: Theme.radiusXl
    color: mouse.containsMouse ? Theme.bg3 : Theme.bg2
    border.width: 1
    border.color: mouse.containsMouse ? Theme.alpha(Theme.iris, 0.55) : Theme.line1
    opacity: 0
    transform: Translate { id: lift; y: 8 }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Connect to %1").arg(name)
    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    Behavior on color { ColorAnimation { duration: Theme.durInstant } }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: root.appearDelay }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 1; duration: Theme.durPull; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeIris }
            NumberAnimation { target: lift; property: "y"; to: 0; duration: Theme.durPull; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeIris }
        }
    }

    LuPhoneGlyph {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 38
        active: mouse.containsMouse
    }
    Column {
        anchors.left: glyph.right
        anchors.leftMargin: 16
        anchors.right: arrow.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            color: Theme.fg1
            font.family: Theme.fontSans
            font.pixelSize: Theme.textBase
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            text: root.host + " · TCP " + root.port
            textFormat: Text.PlainText
            color: Theme.fg3
            font.family: Theme.fontMono
            font.pixelSize: Theme.textXs
            elide: Text.ElideRight
        }
    }
    LuIcon {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow-right"
        color: mouse.containsMouse || root.activeFocus ? Theme.irisText : Theme.fg3
        rotation: root.LayoutMirroring.enabled ? 180 : 0
    }

    // Inside the card's edge: outside it, the neighbouring cards and the list's edges covered all but
    // the corners.
    LuFocusRing { objectName: "cardFocusRing"; gap: -2 }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
