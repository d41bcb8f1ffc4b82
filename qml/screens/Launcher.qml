pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Lumenor.Studio

// Pairing overlay over the whole window while no phone is connected.
Rectangle {
    id: root
    property bool open: true
    signal openSettings()

    readonly property var connection: AppController.connection
    readonly property var settings: AppController.settings
    readonly property var virtualCam: AppController.virtualCam
    readonly property bool scanning: settings ? settings.autoDiscovery : false
    readonly property bool connecting: connection ? connection.state === ConnectionViewModel.Connecting : false
    readonly property bool lost: connection ? connection.lost : false
    readonly property string errorText: connection ? connection.errorText : ""
    readonly property string phoneName: connection ? (connection.deviceName !== "" ? connection.deviceName : connection.address) : ""
    readonly property bool statusShown: connecting || lost || errorText !== ""

    color: Theme.bg1
    visible: opacity > 0

    // Opening is immediate (a drop must show the pairing screen at once); closing fades out. While open,
    // the keyboard works here only: the shell below is disabled, so Tab cannot leave this screen.
    onOpenChanged: {
        if (open) {
            fadeOut.stop()
            opacity = 1
            root.forceActiveFocus()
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
        horizontalAlignment: Text.AlignLeft
        color: Theme.fg3
        font.family: Theme.fontLabel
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
        // Language, port and discovery are reachable without a phone.
        LuButton {
            objectName: "launcherSettingsButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.s5
            anchors.verticalCenter: parent.verticalCenter
            kind: "soft"
            icon: "gear"
            text: qsTr("Settings")
            onClicked: root.openSettings()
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
                    SectionHeader { objectName: "pairHeader"; width: parent.width; text: qsTr("Pair a device"); color: Theme.irisText }
                    Text {
                        width: parent.width
                        text: qsTr("Connect your phone")
                        color: Theme.fg1
                        font.family: Theme.fontSans
                        font.pixelSize: Theme.text2xl
                        font.weight: Font.DemiBold
                        font.letterSpacing: Theme.tracking(Theme.trackingTight, Theme.text2xl)
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        lineHeight: Theme.leadingTight
                    }
                    Text {
                        width: parent.width
                        text: qsTr("%1 turns any phone into a wireless camera and microphone for this computer.").arg(AppInfo.name)
                        color: Theme.fg2
                        font.family: Theme.fontSans
                        font.pixelSize: Theme.textBase
                        horizontalAlignment: Text.AlignLeft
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
                            root.scanning
                                ? { title: qsTr("Pick it from the list →"), body: qsTr("Your phone shows up on the right within a few seconds.") }
                                : { title: qsTr("Type its address"), body: qsTr("Automatic discovery is off: enter the address the phone app shows, or turn discovery on.") },
                            { title: qsTr("Choose Lumenor in your call program"), body: qsTr("In your call program, choose the camera “Lumenor Camera” and the microphone “Lumenor Microphone”.") }
                        ]
                        delegate: Row {
                            id: step
                            required property int index
                            required property var modelData
                            width: parent.width
                            spacing: Theme.s4
                            Rectangle {
                                width: 30
                                height: 30
                                radius: 15
                                objectName: "stepCircle" + step.index
                                color: Theme.stepFill
                                border.width: 1
                                border.color: Theme.alpha(Theme.iris, 0.35)
                                Text {
                                    objectName: "stepDigit"
                                    anchors.centerIn: parent
                                    text: step.index + 1
                                    color: Theme.stepText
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
                                    text: step.modelData.title
                                    horizontalAlignment: Text.AlignLeft
                                    color: Theme.fg1
                                    font.family: Theme.fontSans
                                    font.pixelSize: Theme.textBase
                                    font.weight: Font.Medium
                                    wrapMode: Text.Wrap
                                }
                                Text {
                                    width: parent.width
                                    text: step.modelData.body
                                    horizontalAlignment: Text.AlignLeft
                                    color: Theme.fg2
                                    font.family: Theme.fontSans
                                    font.pixelSize: Theme.textSm
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }

                // A Column keeps its children at x 0 in both directions; the row is anchored instead.
                Item {
                    visible: root.scanning
                    width: parent.width
                    height: scanRow.implicitHeight
                    Row {
                        id: scanRow
                        objectName: "scanningRow"
                        anchors.left: parent.left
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

                    // What happened to the last connection, what happens next, and a way to act on it.
                    Rectangle {
                        id: statusCard
                        objectName: "connectionStatusCard"
                        visible: root.statusShown
                        width: parent.width
                        height: statusColumn.implicitHeight + 2 * Theme.s3
                        radius: Theme.radiusLg
                        color: root.connecting ? Theme.bg3 : Theme.alpha(Theme.statusError, 0.08)
                        border.width: 1
                        border.color: root.connecting ? Theme.line1 : Theme.alpha(Theme.statusError, 0.35)
                        readonly property var c: root.connection
                        readonly property int attempt: c ? c.reconnectAttempt : 0
                        readonly property int seconds: c ? c.reconnectSeconds : 0
                        readonly property bool retrying: attempt > 0
                        Column {
                            id: statusColumn
                            x: Theme.s3
                            y: Theme.s3
                            width: parent.width - 2 * Theme.s3
                            spacing: Theme.s2
                            Text {
                                objectName: "statusTitle"
                                width: parent.width
                                horizontalAlignment: Text.AlignLeft
                                text: root.lost
                                      ? (root.connecting ? qsTr("Reconnecting to %1…").arg(root.phoneName)
                                                         : qsTr("Lost connection to %1").arg(root.phoneName))
                                      : (root.connecting ? qsTr("Connecting to %1…").arg(root.phoneName) : root.errorText)
                                textFormat: Text.PlainText
                                color: root.connecting ? Theme.fg1 : Theme.statusError
                                font.family: Theme.fontSans
                                font.pixelSize: Theme.textSm
                                font.weight: Font.Medium
                                wrapMode: Text.Wrap
                            }
                            Text {
                                objectName: "statusDetail"
                                width: parent.width
                                visible: root.lost && root.errorText !== "" && !root.connecting
                                horizontalAlignment: Text.AlignLeft
                                text: root.errorText
                                textFormat: Text.PlainText
                                color: Theme.fg2
                                font.family: Theme.fontSans
                                font.pixelSize: Theme.textXs + 1
                                wrapMode: Text.Wrap
                            }
                            Text {
                                objectName: "retryLine"
                                width: parent.width
                                visible: text !== ""
                                horizontalAlignment: Text.AlignLeft
                                text: statusCard.retrying
                                      ? (statusCard.seconds > 0
                                         ? qsTr("Next attempt in %1 s · attempt %2 of %3").arg(statusCard.seconds)
                                               .arg(statusCard.attempt).arg(statusCard.c.reconnectMaxAttempts)
                                         : qsTr("Trying now · attempt %1 of %2").arg(statusCard.attempt)
                                               .arg(statusCard.c.reconnectMaxAttempts))
                                      : (root.lost && !root.connecting && root.settings && root.settings.autoReconnect
                                         ? qsTr("Waiting for %1 to show up on the network").arg(root.phoneName) : "")
                                textFormat: Text.PlainText
                                color: Theme.fg2
                                font.family: Theme.fontMono
                                font.pixelSize: Theme.textXs
                                wrapMode: Text.Wrap
                            }
                            Row {
                                spacing: Theme.s2
                                LuButton {
                                    id: retryButton
                                    objectName: "retryNowButton"
                                    kind: "soft"
                                    // Not after an error about the typed text: it would reach the previous phone.
                                    visible: !root.connecting && root.connection && root.connection.host !== ""
                                             && root.connection.canRetry
                                    text: qsTr("Retry now")
                                    onClicked: AppController.retryNow()
                                }
                                LuButton {
                                    id: stopButton
                                    objectName: "stopRetryButton"
                                    kind: "soft"
                                    visible: statusCard.retrying || root.connecting
                                    text: qsTr("Stop")
                                    onClicked: AppController.stopReconnecting()
                                }
                            }
                        }
                    }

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
                                font.family: Theme.fontLabel
                                font.pixelSize: Theme.textXs
                            }
                        }
                    }

                    Flickable {
                        id: list
                        width: parent.width
                        height: Math.min(cards.implicitHeight, Math.max(82, panel.parent.height - 2 * Theme.s6 - 2 * Theme.s5 - 220
                                                                         - (statusCard.visible ? statusCard.height + Theme.s4 : 0)))
                        contentHeight: cards.implicitHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
                        LuFocusFollower { flickable: list; margin: 4 }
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
                                objectName: "noDevicesBox"
                                visible: !AppController.devices || AppController.devices.count === 0
                                width: parent.width
                                height: Math.max(72, emptyColumn.implicitHeight + 2 * Theme.s3)
                                radius: Theme.radiusXl
                                color: "transparent"
                                border.width: 1
                                border.color: Theme.line2
                                Column {
                                    id: emptyColumn
                                    anchors.centerIn: parent
                                    width: parent.width - 2 * Theme.s5
                                    spacing: Theme.s2
                                    Text {
                                        width: parent.width
                                        horizontalAlignment: Text.AlignHCenter
                                        text: root.scanning ? qsTr("No phones found yet") : qsTr("Automatic discovery is off")
                                        color: Theme.fg3
                                        font.family: Theme.fontSans
                                        font.pixelSize: Theme.textSm
                                        wrapMode: Text.Wrap
                                    }
                                    LuButton {
                                        objectName: "enableDiscoveryButton"
                                        visible: !root.scanning
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        kind: "soft"
                                        icon: "search"
                                        text: qsTr("Turn on discovery")
                                        onClicked: root.settings.autoDiscovery = true
                                    }
                                }
                            }
                        }
                    }

                    Item { width: 1; height: Theme.s1 }

                    SectionHeader { width: parent.width; text: qsTr("Or connect manually") }
                    LuIpBox {
                        objectName: "launcherIpBox"
                        width: parent.width
                        large: true
                        onSubmitted: (text) => AppController.connectManual(text)
                    }
                    BrowserPairing { width: parent.width }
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
                text: !parent.ready ? qsTr("Virtual camera inactive · 0 clients")
                      : !root.virtualCam.pipeWireAvailable ? qsTr("Virtual camera “%1” ready · %2").arg("Lumenor Camera").arg(root.virtualCam.devicePath)
                      : root.virtualCam.devicePath !== ""
                        ? qsTranslate("PipeWireCamera", "Virtual camera ready · %1 + PipeWire · clients: %2")
                              .arg(root.virtualCam.devicePath).arg(root.virtualCam.consumers)
                        : qsTranslate("PipeWireCamera", "Virtual camera ready · PipeWire only · clients: %1")
                              .arg(root.virtualCam.consumers)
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
