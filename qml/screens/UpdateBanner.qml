import QtQuick
import Lumenor.Studio

// A small panel over the page's lower edge while an update downloads, verifies or waits to be applied:
// the rest of the window stays in use. It also keeps the update client's automatic download in step
// with the setting, holds an automatic restart back while a phone is connected, and runs the periodic
// check (the check at start-up is scheduled by the program itself).
Item {
    id: root
    readonly property var settings: AppController.settings
    readonly property var connection: AppController.connection
    readonly property int frequency: settings ? settings.updateFrequency : 0
    readonly property int st: UpdateChecker.state
    readonly property bool downloading: st === UpdateChecker.Downloading
    readonly property bool ready: st === UpdateChecker.ReadyToApply
    // "Later" hides a finished download until the next state change; the update still applies at quit.
    property bool dismissed: false
    readonly property bool open: !dismissed && (downloading || st === UpdateChecker.Verifying || ready)

    onStChanged: dismissed = false
    implicitWidth: Math.min(460, parent ? parent.width - 2 * Theme.s5 : 460)
    implicitHeight: panel.implicitHeight
    visible: opacity > 0
    opacity: open ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: Theme.durSnap } }

    Component.onCompleted: {
        if (settings) UpdateChecker.setAutoDownload(settings.autoUpdate)
        UpdateChecker.setApplyDeferred(connection ? connection.connected : false)
    }

    Connections {
        target: root.settings
        function onAutoUpdateChanged() { UpdateChecker.setAutoDownload(root.settings.autoUpdate) }
    }
    Connections {
        target: root.connection
        function onStateChanged() { UpdateChecker.setApplyDeferred(root.connection.connected) }
    }

    Timer {
        objectName: "updateTimer"
        repeat: true
        running: root.frequency !== 0
        interval: root.frequency === 2 ? 7 * 86400000 : 86400000
        onTriggered: UpdateChecker.checkNow()
    }

    LuRaisedPanel {
        anchors.fill: panel
        radius: Theme.radiusXl
        color: Theme.bg2
        shadowRadius: 16
        shadowOffset: 4
        shadowOpacity: Theme.dark ? 0.5 : 0.14
    }

    Item {
        id: panel
        width: root.width
        implicitHeight: content.implicitHeight + 2 * Theme.s3

        Column {
            id: content
            x: Theme.s4
            y: Theme.s3
            width: parent.width - 2 * Theme.s4
            spacing: Theme.s2

            Item {
                width: parent.width
                height: Math.max(statusLine.implicitHeight, buttons.height)

                Text {
                    id: statusLine
                    objectName: "updateBannerText"
                    anchors.left: parent.left
                    anchors.right: buttons.left
                    anchors.rightMargin: Theme.s3
                    anchors.verticalCenter: parent.verticalCenter
                    text: UpdateChecker.statusText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.fg1
                    font.family: Theme.fontSans
                    font.pixelSize: Theme.textSm
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.s2
                    LuButton {
                        objectName: "updateCancelButton"
                        visible: root.downloading
                        kind: "soft"
                        text: qsTr("Cancel")
                        onClicked: UpdateChecker.cancelDownload()
                    }
                    LuButton {
                        objectName: "updateLaterButton"
                        visible: root.ready
                        kind: "soft"
                        text: qsTr("Later")
                        onClicked: {
                            UpdateChecker.installOnQuit()
                            root.dismissed = true
                        }
                    }
                    LuButton {
                        objectName: "updateRestartButton"
                        visible: root.ready
                        text: qsTr("Restart now")
                        onClicked: UpdateChecker.apply()
                    }
                }
            }
            Rectangle {
                objectName: "updateProgress"
                visible: root.downloading
                width: parent.width
                height: 3
                radius: 1.5
                color: Theme.bg4
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(100, UpdateChecker.progress)) / 100
                    height: parent.height
                    radius: parent.radius
                    color: Theme.iris
                    Behavior on width { NumberAnimation { duration: Theme.durSnap } }
                }
            }
        }
    }
}
