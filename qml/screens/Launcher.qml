import QtQuick
import QtQuick.Controls.Basic
import Lumenor.Studio

// Pairing overlay over the whole window while no phone is connected.
Rectangle {
    id: root
    property bool open: true

    readonly property var connection: AppController.connection
    readonly property var settings: AppController.settings
    readonly property var virtualCam: AppController.virtualCam
    readonly property bool scanning: settings ? settings.autoDiscovery : false
    readonly property bool connecting: connection ? connection.state === ConnectionViewModel.Connecting : false

    color: Theme.bg1
    visible: opacity > 0

    // Opening is immediate (a drop must show the pairing screen at once); closing fades out.
    onOpenChanged: {
        if (open) {
            fadeOut.stop()
            opacity = 1
        } else {
            fadeOut.start()
        }
    }
    NumberAnimation {
        id: fadeOut
        target: root
        property: "opacity"
        to: 0
        duration: Theme.durPull
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Theme.easeIris
    }

    // The shell below must not react while the launcher covers it.
    MouseArea {
        anchors.fill: parent
        enabled: root.open
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    component SectionHeader: Text {
        color: Theme.fg3
        font.family: Theme.fontMono
        font.pixelSize: 10
        font.letterSpacing: Theme.tracking(0.12, 10)
        font.capitalization: Font.AllUppercase
    }

    component PulseDot: Rectangle {
        width: 8
        height: 8
        radius: 4
        color: Theme.statusLive
        opacity: 0.3 + 0.7 * pulse.value
        LuPulse { id: pulse; running: root.visible; period: 1400 }
    }

    // Top bar
    Item {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.s5
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.s3
            Monogram { anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: AppInfo.name
                color: Theme.fg1
                font.family: Theme.fontSans
                font.pixelSize: Theme.textMd
                font.weight: Font.DemiBold
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: AppInfo.editionLabel
                color: Theme.fg3
                font.family: Theme.fontMono
                font.pixelSize: Theme.textXs
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.line1
        }
    }

    // A faint accent wash behind the pairing content.
    Rectangle {
        anchors.fill: content
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.irisMesh }
            GradientStop { position: 0.6; color: "transparent" }
        }
    }

    Item {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: statusBar.top

        // Left half: what to do.
        Item {
            id: leftHalf
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width / 2

            Column {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: Math.max(Theme.s7, parent.width - 460 - Theme.s8)
                width: Math.min(460, parent.width - 2 * Theme.s7)
                spacing: Theme.s5

                Column {
                    width: parent.width
                    spacing: Theme.s3
                    SectionHeader { text: qsTr("Pair a device"); color: Theme.iris }
                    Text {
                        width: parent.width
                        text: qsTr("Connect your phone")
                        color: Theme.fg1
                        font.family: Theme.fontSans
                        font.pixelSize: Theme.text2xl
                        font.weight: Font.DemiBold
                        font.letterSpacing: Theme.tracking(Theme.trackingTight, Theme.text2xl)
                        wrapMode: Text.Wrap
                        lineHeight: Theme.leadingTight
                    }
                    Text {
                        width: parent.width
                        text: qsTr("%1 turns any phone into a wireless camera and microphone for this computer.").arg(AppInfo.name)
                        color: Theme.fg2
                        font.family: Theme.fontSans
                        font.pixelSize: Theme.textBase
                        wrapMode: Text.Wrap
                        lineHeight: Theme.leadingNormal
                    }
                }

                Column {
                    width: parent.width
                    spacing: Theme.s4
                    Repeater {
                        model: [
                            { title: qsTr("Open Lumenor on your phone"), body: qsTr("Launch the mobile app and keep it in the foreground.") },
                            { title: qsTr("Join the same Wi-Fi"), body: qsTr("Both devices need to be on one network.") },
                            { title: qsTr("Pick it from the list →"), body: qsTr("Your phone shows up on the right within a few seconds.") }
                        ]
                        delegate: Row {
                            required property int index
                            required property var modelData
                            width: parent.width
                            spacing: Theme.s4
                            Rectangle {
                                width: 30
                                height: 30
                                radius: 15
                                color: Theme.irisSoft
                                border.width: 1
                                border.color: Theme.alpha(Theme.iris, 0.35)
                                Text {
                                    anchors.centerIn: parent
                                    text: index + 1
                                    color: Theme.iris
                                    font.family: Theme.fontMono
                                    font.pixelSize: Theme.textSm
                                    font.weight: Font.Medium
                                }
                            }
                            Column {
                                width: parent.width - 30 - Theme.s4
                                spacing: 3
                                Text {
                                    width: parent.width
                                    text: modelData.title
                                    color: Theme.fg1
                                    font.family: Theme.fontSans
                                    font.pixelSize: Theme.textBase
                                    font.weight: Font.Medium
                                    wrapMode: Text.Wrap
                                }
                                Text {
                                    width: parent.width
                                    text: modelData.body
                                    color: Theme.fg2
                                    font.family: Theme.fontSans
                                    font.pixelSize: Theme.textSm
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }

                Row {
                    visible: root.scanning
                    spacing: Theme.s3
                    PulseDot { anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Scanning your network…")
                        color: Theme.fg2
                        font.family: Theme.fontSans
                        font.pixelSize: Theme.textSm
                    }
                }
            }
        }

        // Right half: the phones that announce themselves, and the manual address.
        Item {
            id: rightHalf
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width / 2

            Rectangle {
                id: panel
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: Theme.s6
                width: Math.min(460, parent.width - Theme.s6 - Theme.s7)
                height: Math.min(parent.height - 2 * Theme.s6, panelColumn.implicitHeight + 2 * Theme.s5)
                radius: Theme.radiusXl + 4
                color: Theme.bg2
                border.width: 1
                border.color: Theme.line1

                Column {
                    id: panelColumn
                    anchors.fill: parent
                    anchors.margins: Theme.s5
                    spacing: Theme.s4

                    Item {
                        width: parent.width
                        height: 20
                        SectionHeader {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Available devices")
                        }
                        Row {
                            visible: root.scanning
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            PulseDot { width: 6; height: 6; radius: 3; anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Scanning…")
                                color: Theme.fg3
                                font.family: Theme.fontMono
                                font.pixelSize: Theme.textXs
                            }
                        }
                    }

                    Flickable {
                        id: list
                        width: parent.width
                        height: Math.min(cards.implicitHeight, Math.max(82, panel.parent.height - 2 * Theme.s6 - 2 * Theme.s5 - 220))
                        contentHeight: cards.implicitHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
                        Column {
                            id: cards
                            objectName: "launcherCards"
                            width: list.width
                            spacing: 10
                            Repeater {
                                model: AppController.devices
                                delegate: LuDeviceCard {
                                    required property int index
                                    required property var model
                                    name: model.name
                                    host: model.host
                                    port: model.port
                                    appearDelay: 150 + 50 * index
                                    // The phone's id goes along so that a drop can find it again by its beacon.
                                    onClicked: AppController.connectToDevice(model.name, model.host, model.port, model.deviceId)
                                }
                            }
                            Rectangle {
                                visible: !AppController.devices || AppController.devices.count === 0
                                width: parent.width
                                height: 72
                                radius: Theme.radiusXl
                                color: "transparent"
                                border.width: 1
                                border.color: Theme.line2
                                Text {
                                    anchors.centerIn: parent
                                    width: parent.width - 2 * Theme.s5
                                    horizontalAlignment: Text.AlignHCenter
                                    text: root.scanning ? qsTr("No phones found yet") : qsTr("Automatic discovery is off")
                                    color: Theme.fg3
                                    font.family: Theme.fontSans
                                    font.pixelSize: Theme.textSm
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }

                    Item { width: 1; height: Theme.s1 }

                    SectionHeader { text: qsTr("Or connect manually") }
                    LuIpBox {
                        objectName: "launcherIpBox"
                        width: parent.width
                        large: true
                        onSubmitted: (text) => AppController.connectManual(text)
                    }
                    Text {
                        objectName: "launcherConnectState"
                        width: parent.width
                        visible: text !== ""
                        text: root.connecting
                              ? qsTr("Connecting to %1…").arg(root.connection.deviceName !== "" ? root.connection.deviceName : root.connection.host)
                              : (root.connection && root.connection.errorText !== "" ? root.connection.errorText : "")
                        textFormat: Text.PlainText
                        color: root.connecting ? Theme.fg2 : Theme.statusError
                        font.family: Theme.fontSans
                        font.pixelSize: Theme.textSm
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    // Bottom status bar
    Rectangle {
        id: statusBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 28
        color: Theme.bg2
        Rectangle { width: parent.width; height: 1; color: Theme.line1 }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.s5
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.s2
            readonly property bool ready: root.virtualCam ? root.virtualCam.available : false
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 6
                height: 6
                radius: 3
                color: parent.ready ? Theme.statusLive : Theme.statusError
            }
            Text {
                objectName: "virtualCamStatus"
                anchors.verticalCenter: parent.verticalCenter
                text: parent.ready ? qsTr("Virtual camera ready · %1").arg(root.virtualCam.devicePath)
                                   : qsTr("Virtual camera inactive · 0 clients")
                textFormat: Text.PlainText
                color: Theme.fg3
                font.family: Theme.fontMono
                font.pixelSize: Theme.textXs
            }
            // Why, and the fix, from the set-up check.
            Text {
                objectName: "virtualCamProblem"
                anchors.verticalCenter: parent.verticalCenter
                visible: !parent.ready && text !== ""
                text: AppController.setupCheck ? AppController.setupCheck.cameraProblem : ""
                textFormat: Text.PlainText
                color: Theme.statusWarn
                font.family: Theme.fontMono
                font.pixelSize: Theme.textXs
            }
        }
    }
}
