import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Lumenor.Studio

// The viewfinder with the phone's picture and its glass overlays.
Item {
    id: root
    signal openLauncher()

    // Zoom by keyboard as well as Ctrl+wheel, wherever the focus is on this page (keys that its
    // controls leave unused rise to it); the zoom chip's tooltip names the keys.
    readonly property string zoomHint: qsTr("Zoom with + and − or Ctrl+wheel · 0 resets")
    Keys.onPressed: (event) => {
        if (!root.connected || !root.camera || (event.modifiers & ~(Qt.ShiftModifier | Qt.KeypadModifier)))
            return
        if (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal)
            root.camera.zoomBy(1.1)
        else if (event.key === Qt.Key_Minus)
            root.camera.zoomBy(1 / 1.1)
        else if (event.key === Qt.Key_0)
            root.camera.resetZoom()
        else
            return
        event.accepted = true
    }

    readonly property var connection: AppController.connection
    readonly property var camera: AppController.cameraControl
    readonly property var audio: AppController.audio
    readonly property var virtualCam: AppController.virtualCam
    readonly property var settings: AppController.settings
    readonly property bool connected: connection ? connection.connected : false
    // The playback level belongs to this screen only.
    property real volume: 0.6

    // An elliptical radial gradient clipped to the viewfinder's rounded rectangle. Drawn as a unit
    // square scaled to the item, so the circle of the gradient becomes an ellipse that meets the edges.
    component RadialWash: Shape {
        id: wash
        property color inner: "transparent"
        property real middlePosition: 0.5
        property color middle: "transparent"
        property color outer: "transparent"
        property real cornerRadius: Theme.radiusXl
        readonly property real rx: cornerRadius * 100 / Math.max(1, targetWidth)
        readonly property real ry: cornerRadius * 100 / Math.max(1, targetHeight)
        property real targetWidth: 100
        property real targetHeight: 100
        width: 100
        height: 100
        transform: Scale { xScale: wash.targetWidth / 100; yScale: wash.targetHeight / 100 }
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 50; centerY: 50; centerRadius: 50
                focalX: 50; focalY: 50; focalRadius: 0
                GradientStop { position: 0; color: wash.inner }
                GradientStop { position: wash.middlePosition; color: wash.middle }
                GradientStop { position: 1; color: wash.outer }
            }
            startX: wash.rx; startY: 0
            PathLine { x: 100 - wash.rx; y: 0 }
            PathArc { x: 100; y: wash.ry; radiusX: wash.rx; radiusY: wash.ry }
            PathLine { x: 100; y: 100 - wash.ry }
            PathArc { x: 100 - wash.rx; y: 100; radiusX: wash.rx; radiusY: wash.ry }
            PathLine { x: wash.rx; y: 100 }
            PathArc { x: 0; y: 100 - wash.ry; radiusX: wash.rx; radiusY: wash.ry }
            PathLine { x: 0; y: wash.ry }
            PathArc { x: wash.rx; y: 0; radiusX: wash.rx; radiusY: wash.ry }
        }
    }

    // Chips and the control bar over the picture: the video's glass and text, alike in both themes.
    component Glass: Rectangle {
        color: Theme.videoGlassBg
        border.width: 1
        border.color: Theme.videoGlassBorder
    }

    Rectangle {
        id: viewfinder
        objectName: "viewfinder"
        anchors.fill: parent
        anchors.margins: 18
        radius: Theme.radiusXl
        // The viewfinder stays dark in both themes: it frames a picture.
        gradient: Gradient {
            GradientStop { position: 0; color: "#101016" }
            GradientStop { position: 1; color: "#0A0A0E" }
        }

        RadialWash {
            targetWidth: viewfinder.width
            targetHeight: viewfinder.height
            middlePosition: 0.45
            outer: Qt.rgba(0, 0, 0, 0.55)
        }

        RadialWash {
            visible: !root.connected
            targetWidth: viewfinder.width
            targetHeight: viewfinder.height
            inner: Theme.alpha(Theme.iris, 0.10)
            middlePosition: 0.6
            middle: Theme.alpha(Theme.iris, 0.02)
            outer: Theme.alpha(Theme.iris, 0)
        }

        FrameView {
            id: frame
            objectName: "frameView"
            anchors.fill: parent
            anchors.margins: 1
            source: AppController.frameSource
            mirror: false
            visible: root.connected && hasFrame
        }

        // Connected, but no picture yet (or the phone stopped sending one).
        Column {
            objectName: "noVideoHint"
            visible: root.connected && !frame.hasFrame
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.s6, 420)
            spacing: Theme.s3
            LuIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56
                name: "camera-thin"
                color: Qt.rgba(1, 1, 1, 0.30)
            }
            Text {
                objectName: "noVideoText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Waiting for video from %1…").arg(root.connection ? root.connection.deviceName : "")
                textFormat: Text.PlainText
                color: "#F2F1ED"
                font.family: Theme.fontSans
                font.pixelSize: Theme.textMd
                font.weight: Font.Medium
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Keep the Lumenor app open on the phone, with its camera showing.")
                color: "#B4B4BE"
                font.family: Theme.fontSans
                font.pixelSize: Theme.textSm
                wrapMode: Text.Wrap
            }
        }

        // Ctrl + wheel zooms the phone camera; a plain wheel passes on.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: (wheel) => {
                if (root.connected && (wheel.modifiers & Qt.ControlModifier)) {
                    root.camera.zoomBy(wheel.angleDelta.y > 0 ? 1.1 : 1 / 1.1)
                    wheel.accepted = true
                } else {
                    wheel.accepted = false
                }
            }
        }

        // Not connected
        Column {
            objectName: "emptyState"
            visible: !root.connected
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.s6, 420)
            spacing: Theme.s3
            LuIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                name: "camera-thin"
                color: Qt.rgba(1, 1, 1, 0.20)
            }
            Item { width: 1; height: Theme.s2 }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No camera connected")
                color: "#F2F1ED"
                font.family: Theme.fontSans
                font.pixelSize: Theme.textLg
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Connect a phone running Lumenor to start the live feed.")
                color: "#9A9AA5"
                font.family: Theme.fontSans
                font.pixelSize: Theme.textSm
                wrapMode: Text.Wrap
                lineHeight: Theme.leadingSnug
            }
            Item { width: 1; height: Theme.s2 }
            LuButton {
                objectName: "scanButton"
                anchors.horizontalCenter: parent.horizontalCenter
                kind: "primary"
                icon: "search"
                text: qsTr("Scan for devices")
                onClicked: root.openLauncher()
            }
        }

        // Connected overlays
        Item {
            id: overlays
            objectName: "overlays"
            anchors.fill: parent
            anchors.margins: 14
            visible: root.connected

            Glass {
                id: liveChip
                objectName: "liveChip"
                anchors.left: parent.left
                anchors.top: parent.top
                height: 30
                width: liveRow.implicitWidth + 24
                radius: height / 2
                Row {
                    id: liveRow
                    anchors.centerIn: parent
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 7
                        height: 7
                        radius: 3.5
                        // Green and pulsing only while a picture arrives; connected without one, grey.
                        color: frame.hasFrame ? Theme.videoLive : Theme.videoFg2
                        opacity: frame.hasFrame ? 0.35 + 0.65 * livePulse.value : 1
                        LuPulse { id: livePulse; running: overlays.visible && frame.hasFrame; period: 1600 }
                    }
                    Text {
                        objectName: "liveText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: frame.hasFrame ? qsTr("LIVE") : qsTr("CONNECTED")
                        color: Theme.videoFg1
                        font.family: Theme.fontMono
                        font.pixelSize: Theme.textXs
                        font.weight: Font.Medium
                        font.letterSpacing: Theme.tracking(0.09, Theme.textXs)
                    }
                    Text {
                        objectName: "uptime"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.connection ? root.connection.uptimeText : ""
                        color: Theme.videoFg2
                        font.family: Theme.fontMono
                        font.pixelSize: Theme.textXs
                    }
                }
            }

            Glass {
                id: zoomChip
                objectName: "zoomChip"
                visible: root.camera ? root.camera.zoom > 1.01 : false
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                height: 30
                width: zoomText.implicitWidth + 26
                radius: height / 2
                border.color: zoomMouse.containsMouse ? Theme.alpha(Theme.iris, 0.6) : Theme.videoGlassBorder
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Reset zoom")
                Accessible.description: root.zoomHint
                Accessible.onPressAction: root.camera.resetZoom()
                Keys.onReturnPressed: root.camera.resetZoom()
                Keys.onEnterPressed: root.camera.resetZoom()
                Keys.onSpacePressed: root.camera.resetZoom()
                LuFocusRing {}
                Text {
                    id: zoomText
                    objectName: "zoomText"
                    anchors.centerIn: parent
                    text: "×" + (root.camera ? root.camera.zoom.toFixed(1) : "1.0")
                    color: Theme.videoFg1
                    font.family: Theme.fontMono
                    font.pixelSize: Theme.textSm
                    font.weight: Font.Medium
                }
                MouseArea {
                    id: zoomMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.camera.resetZoom()
                }
                ToolTip {
                    objectName: "zoomTip"
                    visible: zoomMouse.containsMouse || zoomChip.activeFocus
                    y: zoomChip.height + 8
                    x: Math.round((zoomChip.width - implicitWidth) / 2)
                    contentItem: Text {
                        text: qsTr("Click to reset") + " · " + root.zoomHint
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
            }

            Glass {
                id: batteryChip
                anchors.right: parent.right
                anchors.top: parent.top
                height: 30
                width: batteryRow.implicitWidth + 22
                radius: height / 2
                readonly property int level: root.connection ? root.connection.battery : -1
                readonly property bool charging: root.connection ? root.connection.charging : false
                readonly property bool low: level >= 0 && level < 20 && !charging
                Row {
                    id: batteryRow
                    anchors.centerIn: parent
                    spacing: 6
                    LuIcon {
                        objectName: "batteryIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        // An unreported level gets the plain outline rather than a made-up charge.
                        name: batteryChip.charging ? "battery-charging"
                            : batteryChip.level < 0 ? "battery"
                            : batteryChip.level >= 60 ? "battery-full"
                            : batteryChip.level >= 20 ? "battery-mid" : "battery-low"
                        color: batteryChip.low ? Theme.videoError : Theme.videoFg1
                    }
                    Text {
                        objectName: "batteryText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: batteryChip.level >= 0 ? batteryChip.level + "%" : "—"
                        color: batteryChip.low ? Theme.videoError : Theme.videoFg1
                        font.family: Theme.fontMono
                        font.pixelSize: Theme.textXs
                    }
                }
            }

            Row {
                id: badges
                objectName: "telemetryBadges"
                // No picture, nothing to measure: the badges wait for the first frame.
                visible: (root.settings ? root.settings.telemetryOverlay : false) && frame.hasFrame
                anchors.left: parent.left
                anchors.bottom: bottomBar.top
                anchors.bottomMargin: 12
                spacing: 6
                readonly property var c: root.connection
                LuBadge {
                    objectName: "badgeResolution"
                    text: !badges.c || badges.c.frameHeight <= 0 ? "—"
                        : badges.c.frameHeight >= 2160 ? "4K" : badges.c.frameHeight + "P"
                }
                LuBadge {
                    objectName: "badgeFps"
                    text: badges.c && badges.c.fps > 0 ? badges.c.fps + " FPS" : "—"
                }
                LuBadge {
                    objectName: "badgeBitrate"
                    text: badges.c && badges.c.bitrateMbps > 0 ? badges.c.bitrateMbps.toFixed(1) + " Mbps" : "—"
                }
                LuBadge {
                    objectName: "badgeLatency"
                    readonly property real ms: badges.c ? badges.c.frameIntervalMs : 0
                    text: ms > 0 ? Math.round(ms) + " ms" : "—"
                    good: ms > 0 && Math.round(ms) < 34
                }
            }

            // Under the top chips, clear of the telemetry badges along the bottom at every width.
            Glass {
                id: toast
                objectName: "snapshotToast"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 30 + 10 // below the LIVE, zoom and battery chips
                width: Math.min(toastText.implicitWidth + 32, parent.width)
                height: 34
                radius: height / 2
                opacity: 0
                visible: opacity > 0
                property bool ok: true
                property string reason: ""
                Text {
                    id: toastText
                    objectName: "snapshotToastText"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, toast.width - 24)
                    elide: Text.ElideRight
                    text: toast.ok ? qsTr("Snapshot saved to Pictures/Lumenor")
                        : toast.reason !== "" ? toast.reason : qsTr("Couldn't save snapshot")
                    color: toast.ok ? Theme.videoFg1 : Theme.videoError
                    font.family: Theme.fontSans
                    font.pixelSize: Theme.textSm
                }
                SequentialAnimation {
                    id: toastAnim
                    NumberAnimation { target: toast; property: "opacity"; to: 1; duration: 160 }
                    PauseAnimation { duration: 1600 }
                    NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 400 }
                }
                Connections {
                    target: AppController
                    function onSnapshotSaved(path) {
                        toast.reason = ""
                        toast.ok = path !== ""
                        toastAnim.restart()
                    }
                }
            }

            // The phone was asked for a smaller picture because this computer fell behind decoding.
            Glass {
                objectName: "liveViewAdaptiveNotice"
                readonly property var adaptive: AppController.adaptiveResolution
                visible: adaptive !== null && adaptive.lowered
                anchors.left: bottomBar.left
                anchors.bottom: bottomBar.top
                anchors.bottomMargin: 12
                width: Math.min(adaptiveText.implicitWidth + 32, bottomBar.width)
                height: 34
                radius: height / 2
                Text {
                    id: adaptiveText
                    objectName: "adaptiveNoticeText"
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    width: parent.width - 32
                    text: parent.adaptive ? qsTr("Lowered to %1 — this computer cannot decode %2 in real time")
                                            .arg(parent.adaptive.loweredTo).arg(parent.adaptive.tooLarge) : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.statusWarn
                    font.family: Theme.fontSans
                    font.pixelSize: Theme.textSm
                }
            }

            // Why the virtual camera is unavailable, and the fix, from the set-up check.
            Glass {
                objectName: "liveViewCamProblem"
                readonly property string problem: AppController.setupCheck ? AppController.setupCheck.cameraProblem : ""
                visible: root.virtualCam !== null && !root.virtualCam.available && problem !== ""
                anchors.right: bottomBar.right
                anchors.bottom: bottomBar.top
                // Beside the telemetry badges where there is room, above them where there is not.
                readonly property bool crowded: badges.visible && width + 12 + badges.width > bottomBar.width
                anchors.bottomMargin: crowded ? 12 + badges.height + 8 : 12
                // One line where it fits; where the view is narrow (the smallest window) the reason and its
                // fix wrap onto more lines rather than being cut.
                width: Math.min(problemText.implicitWidth + 32, bottomBar.width)
                height: Math.max(34, problemText.height + 16)
                radius: Math.min(17, height / 2)
                Text {
                    id: problemText
                    objectName: "camProblemText"
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    width: parent.width - 32
                    text: parent.problem
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.videoWarn
                    font.family: Theme.fontSans
                    font.pixelSize: Theme.textSm
                }
            }

            Glass {
                id: bottomBar
                objectName: "bottomBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 60
                radius: Theme.radiusXl

                Row {
                    id: leftControls
                    anchors.left: parent.left
                    anchors.leftMargin: 11
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    LuIconButton {
                        objectName: "micButton"
                        // Off is the crossed-out microphone, not only a colour.
                        icon: off ? "mic-off" : "mic"
                        tip: off ? qsTr("Microphone off — click to turn on") : qsTr("Microphone on — click to mute")
                        off: root.audio ? !root.audio.micEnabled : true
                        Accessible.checkable: true
                        Accessible.checked: !off
                        onClicked: root.audio.micEnabled = !root.audio.micEnabled
                    }
                    LuIconButton {
                        objectName: "captureButton"
                        icon: "capture"
                        tip: qsTr("Snapshot")
                        onClicked: {
                            // Without a picture there is nothing to save; say so instead of a bare failure.
                            if (!frame.hasFrame) {
                                toast.reason = qsTr("No picture to save yet — waiting for video")
                                toast.ok = false
                                toastAnim.restart()
                                return
                            }
                            AppController.saveSnapshot()
                        }
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 1
                        height: 24
                        color: Theme.videoGlassBorder
                    }
                    // The slider names itself; on a narrow bar its icon gives its room to the camera's label.
                    LuIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: bottomBar.width >= 600
                        name: "volume"
                        color: Theme.videoFg2
                    }
                    LuSlider {
                        objectName: "volumeSlider"
                        name: qsTr("Playback volume")
                        // Shorter on a narrow bar, so that the camera's label stays whole.
                        width: bottomBar.width >= 600 ? implicitWidth : 70
                        anchors.verticalCenter: parent.verticalCenter
                        value: root.volume
                        onMoved: (v) => root.volume = v
                    }
                }

                // The label gives way (elides) before it may reach the volume slider.
                Item {
                    id: rightControls
                    anchors.left: leftControls.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    height: virtualCamToggle.height
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            readonly property real room: Math.max(0, rightControls.width - 12 - virtualCamToggle.width)
                            Text {
                                objectName: "virtualCamLabel"
                                anchors.right: parent.right
                                width: Math.min(Math.ceil(implicitWidth), parent.room)
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignRight
                                text: qsTr("Virtual Camera")
                                color: Theme.videoFg1
                                font.family: Theme.fontSans
                                font.pixelSize: Theme.textSm
                                font.weight: Font.Medium
                            }
                            // Whether the camera is published and whether anything reads it.
                            Text {
                                objectName: "virtualCamState"
                                anchors.right: parent.right
                                width: Math.min(implicitWidth, parent.room)
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignRight
                                readonly property var cam: root.virtualCam
                                text: !cam || !cam.available ? qsTr("Not available")
                                    : !cam.enabled ? qsTr("Off")
                                    : cam.pipeWireAvailable && cam.consumers > 0 ? qsTr("Being read · clients: %1").arg(cam.consumers)
                                    : cam.pipeWireAvailable ? qsTr("Published · nothing reads it yet")
                                    : qsTr("Published on %1").arg("\u2066" + cam.devicePath + "\u2069")
                                color: Theme.videoFg2
                                font.family: Theme.fontSans
                                font.pixelSize: Theme.textXs
                            }
                        }
                        LuToggle {
                            id: virtualCamToggle
                            objectName: "virtualCamToggle"
                            name: qsTr("Virtual Camera")
                            anchors.verticalCenter: parent.verticalCenter
                            // Without a device there is nothing to feed; the model forces it off then.
                            enabled: root.virtualCam ? root.virtualCam.available : false
                            checked: root.virtualCam ? root.virtualCam.available && root.virtualCam.enabled : false
                            onToggled: (v) => root.virtualCam.enabled = v
                        }
                    }
                }
            }
        }

        // Border on top of the picture.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 1
            border.color: Theme.line1
        }
    }
}
