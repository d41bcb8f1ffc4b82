pragma ComponentBehavior: Bound
import QtQuick
import Lumenor.Studio

// Audio level bars. A level from 0 to 1 draws a live, spectrum-shaped meter; a negative level draws
// an idle animation that only says "something could play here". Muted, the bars lie flat and grey: no
// movement or colour may suggest that sound goes through.
Item {
    id: root
    property real level: -1
    property bool running: true
    property bool muted: false

    readonly property bool live: level >= 0
    readonly property real _level: Math.max(0, Math.min(1, level))

    implicitWidth: 14 * 3 + 13 * 3
    implicitHeight: 28
    opacity: running && !muted ? 0.85 : 0.35

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Repeater {
            model: 14
            delegate: Rectangle {
                id: bar
                required property int index
                readonly property real shape: 0.45 + 0.55 * Math.abs(Math.sin(2.7 * index + 0.8))
                readonly property int delay: Math.floor(Math.random() * 1101)
                property real phase: 0
                width: 3
                radius: 1.5
                anchors.verticalCenter: parent.verticalCenter
                color: root.muted ? Theme.fg3 : Theme.statusLive
                height: root.muted ? 28 * 0.12
                      : root.live ? 28 * (0.12 + 0.88 * root._level * shape) : 28 * (0.2 + 0.8 * phase)
                Behavior on height {
                    enabled: root.live
                    NumberAnimation { duration: 90 }
                }
                SequentialAnimation {
                    running: !root.live && !root.muted && root.running && root.visible
                    onRunningChanged: if (!running) bar.phase = 0
                    PauseAnimation { duration: bar.delay }
                    SequentialAnimation {
                        loops: Animation.Infinite
                        NumberAnimation { target: bar; property: "phase"; from: 0; to: 1; duration: 550; easing.type: Easing.InOutSine }
                        NumberAnimation { target: bar; property: "phase"; from: 1; to: 0; duration: 550; easing.type: Easing.InOutSine }
                    }
                }
            }
        }
    }
}
