import QtQuick
import Lumenor.Studio

// Covers the window only while an update is being applied (the program is about to restart), and takes
// every input meanwhile; downloading and verifying show in the update banner instead.
Rectangle {
    id: root
    readonly property int st: UpdateChecker.state
    readonly property bool busy: st === UpdateChecker.Applying
    readonly property bool working: busy

    color: Theme.bg1
    opacity: busy ? 1 : 0
    visible: opacity > 0
    focus: busy
    onBusyChanged: if (busy) forceActiveFocus()

    Behavior on opacity {
        NumberAnimation { duration: 300; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeIris }
    }

    // Clicks, hover, wheel and keys stop here while busy; once idle the fading layer lets them through.
    MouseArea {
        anchors.fill: parent
        enabled: root.busy
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
    }
    Keys.onPressed: (event) => event.accepted = root.busy

    Column {
        anchors.centerIn: parent
        spacing: Theme.s4

        Monogram {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 56
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppInfo.displayName
            color: Theme.fg1
            font.family: Theme.fontSans
            font.pixelSize: Theme.textLg
            font.weight: Font.DemiBold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: UpdateChecker.statusText !== ""
            text: UpdateChecker.statusText
            textFormat: Text.PlainText
            color: Theme.fg2
            font.family: Theme.fontSans
            font.pixelSize: Theme.textSm
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.working
            width: 6
            height: 6
            radius: 3
            color: Theme.iris
            SequentialAnimation on opacity {
                running: root.working
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.25; duration: 600 }
                NumberAnimation { from: 0.25; to: 1; duration: 600 }
            }
        }
    }
}
