import QtQuick
import QtQuick.Controls.Basic
import Lumenor.Studio

// How audio flows between this computer and the phone.
Item {
    id: root
    readonly property var connection: AppController.connection
    readonly property var audio: AppController.audio
    readonly property var settings: AppController.settings
    readonly property bool connected: connection ? connection.connected : false
    readonly property bool capable: audio ? audio.phoneAudioCapable : false
    // Presentational only: which half of the page is shown.
    property int tab: 0

    readonly property string micDescription: {
        if (!connected) return qsTr("Connect a phone to stream its microphone")
        if (!capable) return qsTr("Update the phone app to stream audio")
        if (!audio.micEnabled) return qsTr("Muted · PCM 48 kHz")
        if (!audio.micPermission) return qsTr("Allow microphone access on the phone")
        if (audio.micActive) return qsTr("Live · PCM 48 kHz mono")
        return qsTr("Waiting for phone audio…")
    }

    readonly property string captureDescription: {
        if (settings && settings.captureSystemAudio && connected && capable && !audio.speakerCaptureRunning)
            return qsTr("No output device found to capture on this computer")
        if (audio && audio.speakerActive)
            return qsTr("Playing on the phone — wireless speaker")
        return qsTr("Play what you hear from this computer on the phone")
    }

    component Percent: Text {
        color: Theme.fg1
        font.family: Theme.fontMono
        font.pixelSize: Theme.textSm
        horizontalAlignment: Text.AlignRight
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: page.implicitHeight + 48 + 64
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
        LuFocusFollower { flickable: scroller }

        Column {
            id: page
            y: 48
            width: Math.min(Theme.contentMax, root.width - 80)
            x: (root.width - width) / 2
            spacing: 24

            Column {
                width: parent.width
                spacing: 8
                Text {
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    text: qsTr("Sources")
                    color: Theme.fg1
                    font.family: Theme.fontSans
                    font.pixelSize: 28
                    font.weight: Font.DemiBold
                    font.letterSpacing: Theme.tracking(Theme.trackingTight, 28)
                    wrapMode: Text.Wrap
                }
                Text {
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    text: qsTr("How this computer captures, mixes and plays back audio. The connected phone is already linked — no re-pairing needed.")
                    color: Theme.fg2
                    font.family: Theme.fontSans
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    lineHeight: Theme.leadingNormal
                }
            }

            LuSeg {
                objectName: "sourcesTabs"
                model: [qsTr("Input"), qsTr("Output")]
                currentIndex: root.tab
                onActivated: (i) => root.tab = i
            }

            // Input
            LuCard {
                objectName: "inputsCard"
                visible: root.tab === 0
                width: parent.width
                title: qsTr("Inputs")

                LuSettingRow {
                    objectName: "micRow"
                    showDivider: false
                    accent: root.connected
                    icon: "mic"
                    title: root.connected ? qsTr("%1 — Microphone").arg(root.connection.deviceName) : qsTr("Phone microphone")
                    description: root.micDescription
                    Row {
                        spacing: 16
                        LuMeter {
                            objectName: "micMeter"
                            anchors.verticalCenter: parent.verticalCenter
                            level: root.audio && root.audio.micActive ? root.audio.micLevel : -1
                            running: root.connected
                            muted: !(root.audio && root.audio.micEnabled)
                        }
                        LuToggle {
                            objectName: "micToggle"
                            anchors.verticalCenter: parent.verticalCenter
                            checked: root.audio ? root.audio.micEnabled : false
                            onToggled: (v) => root.audio.micEnabled = v
                        }
                    }
                }
                LuSettingRow {
                    icon: "volume"
                    title: qsTr("Input volume")
                    description: qsTr("Software gain on the phone microphone")
                    Row {
                        spacing: 12
                        LuSlider {
                            objectName: "micVolumeSlider"
                            anchors.verticalCenter: parent.verticalCenter
                            value: root.settings.micVolume / root.settings.schema.micVolume.maximum
                            onMoved: (v) => root.settings.micVolume = Math.round(v * root.settings.schema.micVolume.maximum)
                        }
                        Percent {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            text: (root.settings ? root.settings.micVolume : 0) + "%"
                        }
                    }
                }
                LuSettingRow {
                    icon: "app-window"
                    title: qsTr("Application capture")
                    description: qsTr("Capture audio from one app only")
                    tooltip: qsTr("Picking one application is not available on Linux yet: “Capture system audio” sends everything this computer plays.")
                    LuSeg {
                        objectName: "appCaptureSeg"
                        disabledIndices: [1]
                        model: [qsTr("Off"), qsTr("Pick app")]
                        currentIndex: root.settings.appCapture
                        onActivated: (i) => root.settings.appCapture = i
                    }
                }
                LuSettingRow {
                    id: loopbackRow
                    readonly property bool ready: root.audio ? root.audio.virtualMicReady : false
                    icon: "loopback"
                    title: qsTr("Loopback device")
                    description: ready ? qsTr("Select it as the microphone in any app") : qsTr("Appears while the phone microphone is live")
                    Text {
                        text: loopbackRow.ready && root.audio.micSinkDevice !== "" ? root.audio.micSinkDevice : "—"
                        textFormat: Text.PlainText
                        color: Theme.fg1
                        font.family: Theme.fontMono
                        font.pixelSize: Theme.textSm - 1
                    }
                }
            }

            LuCard {
                visible: root.tab === 0
                width: parent.width
                title: qsTr("Processing")

                LuSettingRow {
                    showDivider: false
                    icon: "wave"
                    unavailableReason: qsTr("Fixed: the phone microphone is published at 48 kHz, the rate the phone sends.")
                    title: qsTr("Sample rate")
                    description: qsTr("Mixer clock")
                    LuSeg {
                        model: ["44.1k", "48k", "96k"]
                        currentIndex: 1 // what is published, whatever is stored
                        onActivated: (i) => root.settings.sampleRate = i
                    }
                }
                LuSettingRow {
                    icon: "buffer"
                    unavailableReason: qsTr("Set by the audio server: PipeWire chooses the buffer for each program that records.")
                    title: qsTr("Buffer size")
                    description: qsTr("Lower = less delay")
                    LuSeg {
                        model: [qsTr("Low"), qsTr("Medium"), qsTr("High")]
                        currentIndex: root.settings.bufferSize
                        onActivated: (i) => root.settings.bufferSize = i
                    }
                }
                LuSettingRow {
                    icon: "clock"
                    title: qsTr("A/V sync offset")
                    description: qsTr("Nudge audio against video")
                    Text {
                        text: "0 ms"
                        color: Theme.fg1
                        font.family: Theme.fontMono
                        font.pixelSize: Theme.textSm
                    }
                }
                LuSettingRow {
                    icon: "wave-mid"
                    unavailableReason: qsTr("Fixed: the phone sends one channel, published as a mono microphone.")
                    title: qsTr("Channels")
                    description: qsTr("Mono is lighter on the network")
                    LuSeg {
                        model: [qsTr("Mono"), qsTr("Stereo")]
                        currentIndex: 0 // what is published, whatever is stored
                        onActivated: (i) => root.settings.channels = i
                    }
                }
                LuSettingRow {
                    icon: "gate"
                    unavailableReason: qsTr("Not available yet: the phone microphone is passed on unprocessed.")
                    title: qsTr("Noise gate")
                    description: qsTr("Silence the feed below a threshold")
                    LuToggle {
                        checked: false // not applied, whatever is stored
                        onToggled: (v) => root.settings.noiseGate = v
                    }
                }
            }

            // Output
            LuCard {
                objectName: "speakerCard"
                visible: root.tab === 1
                width: parent.width
                title: qsTr("Phone speaker")

                LuSettingRow {
                    objectName: "captureRow"
                    showDivider: false
                    accent: root.audio ? root.audio.speakerActive : false
                    icon: "volume-waves"
                    title: qsTr("Capture system audio")
                    description: root.captureDescription
                    LuToggle {
                        checked: root.settings ? root.settings.captureSystemAudio : false
                        onToggled: (v) => root.settings.captureSystemAudio = v
                    }
                }
                LuSettingRow {
                    icon: "laptop"
                    title: qsTr("Also play on this computer")
                    description: root.settings && root.settings.localPlayback
                                 ? qsTr("This computer's speakers stay on while streaming")
                                 : qsTr("Phone only — this computer goes silent while streaming")
                    LuToggle {
                        checked: root.settings ? root.settings.localPlayback : false
                        onToggled: (v) => root.settings.localPlayback = v
                    }
                }
            }

            LuCard {
                visible: root.tab === 1
                width: parent.width
                title: qsTr("Output & monitoring")

                LuSettingRow {
                    showDivider: false
                    icon: "phone"
                    title: qsTr("Output device")
                    description: qsTr("Where the return feed plays")
                    Text {
                        text: root.connected && root.capable && root.audio.speakerActive
                              ? root.connection.deviceName : qsTr("System default")
                        textFormat: Text.PlainText
                        color: Theme.fg1
                        font.family: Theme.fontSans
                        font.pixelSize: Theme.textSm
                    }
                }
                LuSettingRow {
                    icon: "volume"
                    title: qsTr("Speaker volume")
                    description: qsTr("Level of the feed sent to the phone")
                    Row {
                        spacing: 12
                        LuSlider {
                            anchors.verticalCenter: parent.verticalCenter
                            value: root.settings.speakerVolume / root.settings.schema.speakerVolume.maximum
                            onMoved: (v) => root.settings.speakerVolume = Math.round(v * root.settings.schema.speakerVolume.maximum)
                        }
                        Percent {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            text: (root.settings ? root.settings.speakerVolume : 0) + "%"
                        }
                    }
                }
                LuSettingRow {
                    icon: "mic-stand"
                    unavailableReason: qsTr("Not available yet: the feed to the phone speaker is never muted on its own.")
                    title: qsTr("Mute monitor while talking")
                    description: qsTr("Avoid echo on calls")
                    LuToggle {
                        checked: false // not applied, whatever is stored
                        onToggled: (v) => root.settings.monitorMute = v
                    }
                }
            }
        }
    }
}
