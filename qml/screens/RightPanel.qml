pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Lumenor.Studio

// Link statistics, the phone, its camera controls and the stream options, beside the live view.
Rectangle {
    id: root
    readonly property var connection: AppController.connection
    readonly property var camera: AppController.cameraControl
    readonly property var settings: AppController.settings
    readonly property bool connected: connection ? connection.connected : false

    readonly property var aspectValues: ["full", "16:9", "4:3", "1:1", "9:16"]

    function orDash(text) { return connected && text !== "" ? text : "—" }
    // Lens names as the phone sends them; unknown ones are shown as sent.
    function lensText(lens) {
        switch (lens) {
        case "back": return qsTr("Back")
        case "front": return qsTr("Front")
        case "wide": return qsTr("Wide")
        case "ultrawide": return qsTr("Ultra-wide")
        case "tele": case "telephoto": return qsTr("Telephoto")
        }
        return lens
    }

    color: Theme.bg2

    Rectangle {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: 1
        color: Theme.line1
    }

    component SectionHeader: Item {
        property alias text: label.text
        width: parent ? parent.width : 0
        height: 34
        Text {
            id: label
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            color: Theme.fg3
            font.family: Theme.fontLabel
            font.pixelSize: 10
            font.letterSpacing: Theme.tracking(0.12, 10)
            font.capitalization: Font.AllUppercase
        }
    }
    component Hairline: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Theme.line1
    }

    Flickable {
        id: scroller
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 1
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
        LuFocusFollower { flickable: scroller }

        Column {
            id: column
            x: 20
            y: 8
            width: scroller.width - 40

            SectionHeader { text: qsTr("Network") }
            LuStatRow {
                objectName: "connectionRow"
                icon: "protocol"
                label: qsTr("Connection")
                // The codec is unknown until the session's first frame.
                value: root.connected ? "TCP · " + (root.connection.streamCodecText !== "" ? root.connection.streamCodecText : "—") : "—"
            }
            LuStatRow {
                objectName: "addressRow"
                icon: "address"
                label: qsTr("Address")
                // The form the user can type back in: "192.168.1.45:8080", "[::1]:8092".
                value: root.connected && root.connection.host !== "" ? "\u2066" + root.connection.address + "\u2069" : "—"
            }
            LuStatRow {
                icon: "signal-graph"
                label: qsTr("Signal")
                Row {
                    id: bars
                    objectName: "signalBars"
                    // Signal strength rises left to right in every writing direction.
                    LayoutMirroring.enabled: false
                    spacing: 2
                    readonly property int q: root.connected ? root.connection.linkQuality : -1
                    readonly property color lit: q >= 2 ? Theme.statusLive : (q === 1 ? Theme.statusWarn : Theme.statusError)
                    Repeater {
                        model: [0.35, 0.60, 0.82, 1.0]
                        delegate: Rectangle {
                            required property int index
                            required property real modelData
                            anchors.bottom: parent.bottom
                            width: 3
                            height: 13 * modelData
                            radius: 1
                            color: index <= bars.q ? bars.lit : Theme.fg4
                        }
                    }
                }
            }
            LuStatRow {
                objectName: "latencyRow"
                readonly property real ms: root.connected ? root.connection.frameIntervalMs : 0
                icon: "latency"
                label: qsTr("Latency")
                value: ms > 0 ? Math.round(ms) + " ms" : "—"
                good: ms > 0 && Math.round(ms) < 34
            }
            LuStatRow {
                readonly property real mbps: root.connected ? root.connection.bitrateMbps : 0
                icon: "bitrate"
                label: qsTr("Bitrate")
                value: mbps > 0 ? mbps.toFixed(1) + " Mbps" : "—"
            }
            LuStatRow {
                readonly property int fps: root.connected ? root.connection.fps : 0
                icon: "meters"
                label: qsTr("FPS")
                value: fps > 0 ? fps + " fps" : "—"
                good: fps >= 24
            }
            LuStatRow {
                icon: "clock"
                label: qsTr("Uptime")
                value: root.connected ? root.connection.uptimeText : "—"
            }

            SectionHeader { text: qsTr("Device") }
            LuStatRow {
                icon: "phone"
                label: qsTr("Model")
                value: root.orDash(root.connection ? root.connection.deviceName : "")
            }
            LuStatRow {
                icon: "system"
                label: qsTr("System")
                value: root.orDash(root.connection ? root.connection.deviceOs : "")
            }
            LuStatRow {
                objectName: "batteryRow"
                readonly property int level: root.connected ? root.connection.battery : -1
                readonly property bool charging: root.connected && root.connection.charging
                icon: charging ? "battery-charging" : "battery"
                label: qsTr("Battery")
                value: level < 0 ? "—" : level + "%" + (charging ? " · " + qsTr("charging") : "")
                good: charging
            }
            LuStatRow {
                objectName: "lensRow"
                icon: "camera"
                label: qsTr("Lens")
                value: root.orDash(root.connection ? root.lensText(root.connection.lens) : "")
            }
            LuStatRow {
                readonly property var c: root.connection
                icon: "resolution"
                label: qsTr("Capture")
                value: root.connected && c.frameWidth > 0 && c.frameHeight > 0
                       ? c.frameWidth + "×" + c.frameHeight + " · " + (c.fps > 0 ? c.fps : "—") + " fps" : "—"
            }

            SectionHeader { text: qsTr("Device control") }
            LuOptRow {
                id: torchRow
                readonly property bool available: root.camera ? root.camera.torchAvailable : true
                title: qsTr("Torch")
                description: available ? qsTr("Rear flashlight") : qsTr("This camera has no flash")
                opacity: available ? 1 : 0.45
                LuToggle {
                    objectName: "torchToggle"
                    enabled: root.connected && torchRow.available
                    checked: root.camera ? root.camera.torch : false
                    onToggled: (v) => root.camera.setTorch(v)
                }
            }
            Hairline {}
            LuOptRow {
                title: qsTr("Focus lock")
                description: qsTr("Freeze autofocus")
                LuToggle {
                    enabled: root.connected
                    checked: root.camera ? root.camera.focusLock : false
                    onToggled: (v) => root.camera.setFocusLock(v)
                }
            }
            Hairline {}
            LuOptRow {
                title: qsTr("Exposure lock")
                description: qsTr("Hold the phone's exposure")
                LuToggle {
                    enabled: root.connected
                    checked: root.camera ? root.camera.exposureLock : false
                    onToggled: (v) => root.camera.setExposureLock(v)
                }
            }
            Hairline {}
            LuOptRow {
                id: hdrRow
                readonly property bool supported: root.camera ? root.camera.hdrSupported : true
                title: qsTr("HDR")
                description: supported ? qsTr("High dynamic range") : qsTr("Not supported on this device")
                opacity: supported ? 1 : 0.45
                LuToggle {
                    enabled: root.connected && hdrRow.supported
                    checked: root.camera ? root.camera.hdr : false
                    onToggled: (v) => root.camera.setHdr(v)
                }
            }
            Hairline {}
            Item { width: 1; height: 10 }
            Text {
                id: resolutionLabel
                text: qsTr("Resolution")
                color: Theme.fg2
                font.family: Theme.fontSans
                font.pixelSize: Theme.textXs + 1
            }
            Item { width: 1; height: 6 }
            LuSeg {
                name: resolutionLabel.text
                width: parent.width
                model: ["480p", "720p", "1080p"]
                currentIndex: root.camera ? root.camera.resolutionIndex : 1
                onActivated: (i) => root.camera.setResolution(i)
            }
            Item { width: 1; height: 12 }
            Text {
                id: aspectLabel
                text: qsTr("Aspect ratio")
                color: Theme.fg2
                font.family: Theme.fontSans
                font.pixelSize: Theme.textXs + 1
            }
            Item { width: 1; height: 6 }
            LuSeg {
                objectName: "aspectSeg"
                name: aspectLabel.text
                width: parent.width
                model: [qsTr("Full"), "16:9", "4:3", "1:1", "9:16"]
                currentIndex: Math.max(0, root.aspectValues.indexOf(root.camera ? root.camera.aspectRatio : "full"))
                onActivated: (i) => root.camera.setAspectRatio(root.aspectValues[i])
            }
            Item { width: 1; height: 14 }
            Row {
                width: parent.width
                spacing: 8
                LuButton {
                    width: (parent.width - 8) / 2
                    kind: "soft"
                    icon: "flip"
                    text: qsTr("Flip lens")
                    onClicked: root.camera.flipLens()
                }
                LuButton {
                    width: (parent.width - 8) / 2
                    kind: "soft"
                    icon: "focus"
                    text: qsTr("Tap to focus")
                    onClicked: root.camera.triggerFocus()
                }
            }

            SectionHeader { text: qsTr("Optimization") }
            LuOptRow {
                // Nothing reads this setting yet: shown off and disabled, with the reason.
                unavailableReason: qsTr("Not available yet: the phone app sets its own bitrate, and the stream has no way to ask for another.")
                title: qsTr("Adaptive bitrate")
                description: qsTr("Bitrate set by the phone")
                LuToggle {
                    objectName: "adaptiveBitrateToggle"
                    checked: false
                }
            }
            Hairline {}
            LuOptRow {
                // Nothing reads this setting yet: shown off and disabled, with the reason.
                unavailableReason: qsTr("Not available yet: video is decoded on the CPU; no GPU video engine is used.")
                title: qsTr("Hardware acceleration")
                description: qsTr("Video decoded on the CPU")
                LuToggle {
                    objectName: "hardwareAccelToggle"
                    checked: false
                }
            }
            Hairline {}
            LuOptRow {
                // Lowers the size asked of the phone while this computer cannot decode in real time.
                title: qsTr("Adaptive resolution")
                description: qsTr("Lower size when decoding lags")
                LuToggle {
                    objectName: "adaptiveResolutionToggle"
                    checked: root.settings ? root.settings.adaptiveResolution : false
                    onToggled: (v) => root.settings.adaptiveResolution = v
                }
            }
            Hairline {}
            LuOptRow {
                // Nothing reads this setting yet: shown off and disabled, with the reason.
                unavailableReason: qsTr("Not available yet: the picture is passed on as the phone takes it.")
                title: qsTr("Low-light boost")
                description: qsTr("No brightening applied")
                LuToggle {
                    objectName: "lowLightToggle"
                    checked: false
                }
            }
            Hairline {}
            LuOptRow {
                // Nothing reads this setting yet: shown off and disabled, with the reason.
                unavailableReason: qsTr("Not available yet: the picture is passed on as the phone takes it.")
                title: qsTr("Noise reduction")
                description: qsTr("No denoising applied")
                LuToggle {
                    objectName: "noiseReductionToggle"
                    checked: false
                }
            }
            Hairline {}
            LuOptRow {
                title: qsTr("Mirror image")
                description: qsTr("Flip horizontally")
                LuToggle {
                    objectName: "mirrorToggle"
                    checked: root.settings ? root.settings.mirrorImage : false
                    onToggled: (v) => root.settings.mirrorImage = v
                }
            }
            Hairline {}
            Item { width: 1; height: 10 }
            Row {
                spacing: 6
                Text {
                    id: colorProfileLabel
                    text: qsTr("Color profile")
                    color: Theme.fg2
                    font.family: Theme.fontSans
                    font.pixelSize: Theme.textXs + 1
                }
                LuTooltip {
                    anchors.verticalCenter: colorProfileLabel.verticalCenter
                    width: 13
                    height: 13
                    text: colorProfileSeg.unavailableReason
                }
            }
            Item { width: 1; height: 6 }
            LuSeg {
                id: colorProfileSeg
                objectName: "colorProfileSeg"
                readonly property string unavailableReason: qsTr("Not available yet: the picture keeps the phone's colours; no profile conversion is applied.")
                enabled: false
                name: qsTr("Color profile")
                width: parent.width
                model: [qsTr("Auto"), "sRGB", "P3"]
                currentIndex: 0 // what is applied, whatever is stored
                onActivated: (i) => root.settings.colorProfile = i
            }
            Item { width: 1; height: 12 }
            Row {
                spacing: 6
                Text {
                    id: audioRateLabel
                    text: qsTr("Audio sample rate")
                    color: Theme.fg2
                    font.family: Theme.fontSans
                    font.pixelSize: Theme.textXs + 1
                }
                LuTooltip {
                    anchors.verticalCenter: audioRateLabel.verticalCenter
                    width: 13
                    height: 13
                    text: qsTr("Fixed: the phone microphone is published at 48 kHz.")
                }
            }
            Item { width: 1; height: 6 }
            LuSeg {
                objectName: "audioRateSeg"
                enabled: false
                name: qsTr("Audio sample rate")
                width: parent.width
                model: ["44.1k", "48k", "96k"]
                currentIndex: 1 // what is published, whatever is stored
                onActivated: (i) => root.settings.audioSampleRate = i
            }
        }
    }

    // Footer
    Rectangle {
        id: footer
        objectName: "disconnectButton"
        anchors.left: parent.left
        anchors.leftMargin: 1
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 70
        color: footerMouse.containsMouse || activeFocus ? Theme.signalSoft : "transparent"
        Behavior on color { ColorAnimation { duration: Theme.durInstant } }
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: footerText.text
        Accessible.onPressAction: AppController.disconnectDevice()
        Keys.onReturnPressed: AppController.disconnectDevice()
        Keys.onEnterPressed: AppController.disconnectDevice()
        Keys.onSpacePressed: AppController.disconnectDevice()
        LuFocusRing { gap: -3; radius: Theme.radiusLg }
        Rectangle { width: parent.width; height: 1; color: Theme.line1 }
        Row {
            anchors.centerIn: parent
            spacing: 10
            LuIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "power"
                color: Theme.statusError
            }
            Text {
                id: footerText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Disconnect device")
                color: Theme.statusError
                font.family: Theme.fontSans
                font.pixelSize: Theme.textSm
                font.weight: Font.Medium
            }
        }
        MouseArea {
            id: footerMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: AppController.disconnectDevice()
        }
    }
}
