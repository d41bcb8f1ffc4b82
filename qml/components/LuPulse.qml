import QtQuick

// A slow pulse for status dots and rings. It steps a few times a second instead of animating at the
// display's rate: a window whose only motion is a pulsing dot then repaints 5 times a second, not 60,
// which on a machine without a GPU is most of the window's CPU time.
Item {
    id: root
    property bool running: false
    property int period: 1400          // ms for one full cycle
    property int stepsPerSecond: 5
    // 1 at rest and at the start of each cycle, 0 half-way through.
    property real value: 1
    property real _t: 0

    visible: false
    width: 0
    height: 0

    onRunningChanged: if (!running) { _t = 0; value = 1 }

    Timer {
        interval: Math.round(1000 / root.stepsPerSecond)
        repeat: true
        running: root.running
        onTriggered: {
            root._t = (root._t + interval) % root.period
            root.value = 0.5 + 0.5 * Math.cos(2 * Math.PI * root._t / root.period)
        }
    }
}
