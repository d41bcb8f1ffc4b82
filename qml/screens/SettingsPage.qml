pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Lumenor.Studio

// Engine, network, update and appearance preferences, and what this build is.
Item {
    id: root
    readonly property var settings: AppController.settings
    readonly property var connection: AppController.connection
    readonly property bool connected: connection ? connection.connected : false
    readonly property string siteHost: AppInfo.homepage.replace(/^[A-Za-z][A-Za-z0-9+.-]*:\/\//, "").split("/")[0]

    // Language codes with their names as their own speakers write them; only "System" is translated.
    readonly property var languages: [
        { code: "", label: qsTr("System") },
        { code: "en", label: "English" },
        { code: "tr", label: "Türkçe" },
        { code: "de", label: "Deutsch" },
        { code: "fr", label: "Français" },
        { code: "ar", label: "العربية" },
        { code: "hi", label: "हिन्दी" },
        { code: "zh", label: "中文" },
        { code: "es", label: "Español" },
        { code: "ru", label: "Русский" },
        { code: "uk", label: "Українська" }
    ]
    readonly property string storedLanguage: settings ? settings.language : ""
    readonly property int languageIndex: {
        for (let i = 0; i < languages.length; ++i)
            if (languages[i].code === storedLanguage) return i
        return 0
    }
    readonly property var accents: ["#8B7CFF", "#5DE0A0", "#5388DF", "#F5C56B"]
    readonly property var accentNames: [qsTr("Violet"), qsTr("Green"), qsTr("Blue"), qsTr("Yellow")]
    // Set when the system could not open the website; cleared by the next try.
    property bool browserMissing: false
    property bool licensesOpen: false

    function rendererName(api) {
        switch (api) {
        case GraphicsInfo.OpenGL: return "RHI · OpenGL"
        case GraphicsInfo.Vulkan: return "RHI · Vulkan"
        case GraphicsInfo.Metal: return "RHI · Metal"
        case GraphicsInfo.Direct3D11: return "RHI · D3D11"
        case GraphicsInfo.Software: return qsTr("Software")
        }
        // Direct3D 12 is only known to newer Qt versions.
        if (GraphicsInfo.Direct3D12 !== undefined && api === GraphicsInfo.Direct3D12) return "RHI · D3D12"
        return "RHI"
    }

    component StepButton: Rectangle {
        id: sb
        property string glyph
        property string name
        property bool active: true
        signal hit()
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: name
        Accessible.onPressAction: if (sb.active) sb.hit()
        Keys.onSpacePressed: if (sb.active) sb.hit()
        Keys.onReturnPressed: if (sb.active) sb.hit()
        Keys.onEnterPressed: if (sb.active) sb.hit()
        LuFocusRing {}
        width: 30
        height: 30
        radius: Theme.radiusMd + 1
        color: m.containsMouse && active ? Theme.bg4 : Theme.bg3
        border.width: 1
        border.color: Theme.line1
        opacity: active ? 1 : 0.4
        Text {
            anchors.centerIn: parent
            text: sb.glyph
            color: Theme.fg1
            font.family: Theme.fontMono
            font.pixelSize: Theme.textBase
        }
        MouseArea {
            id: m
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: sb.active ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: if (sb.active) sb.hit()
        }
    }

    component Stepper: Row {
        id: stepper
        property string valueText
        property bool canDecrease: true
        property bool canIncrease: true
        signal decrease()
        signal increase()
        spacing: 6
        opacity: enabled ? 1 : 0.45
        StepButton {
            objectName: "minus"
            glyph: "−"
            name: qsTr("Decrease %1").arg(Theme.rowTitle(stepper))
            active: stepper.canDecrease && stepper.enabled
            onHit: stepper.decrease()
        }
        Text {
            objectName: "value"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(72, implicitWidth)
            horizontalAlignment: Text.AlignHCenter
            text: stepper.valueText
            color: Theme.fg1
            font.family: Theme.fontMono
            font.pixelSize: Theme.textSm
        }
        StepButton {
            objectName: "plus"
            glyph: "+"
            name: qsTr("Increase %1").arg(Theme.rowTitle(stepper))
            active: stepper.canIncrease && stepper.enabled
            onHit: stepper.increase()
        }
    }

    component ValueText: Text {
        color: Theme.fg2
        font.family: Theme.fontMono
        font.pixelSize: Theme.textSm - 1
        textFormat: Text.PlainText
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        enabled: !root.licensesOpen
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
                    text: qsTr("Settings")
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
                    text: qsTr("Engine, network and appearance preferences for %1.").arg(AppInfo.displayName)
                    color: Theme.fg2
                    font.family: Theme.fontSans
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    lineHeight: Theme.leadingNormal
                }
            }

            LuCard {
                width: parent.width
                title: qsTr("Stream engine")

                LuSettingRow {
                    showDivider: false
                    icon: "gpu"
                    title: qsTr("Hardware acceleration")
                    description: qsTr("Video decoded on the CPU")
                    // Nothing reads this setting yet: shown off and disabled, with the reason.
                    unavailableReason: qsTr("Not available yet: video is decoded on the CPU; no GPU video engine is used.")
                    LuToggle {
                        objectName: "hardwareAccelSettingToggle"
                        checked: false
                    }
                }
                LuSettingRow {
                    objectName: "gpuRow"
                    icon: "renderer"
                    title: qsTr("GPU processing")
                    // The backend's name carries an untranslated note; it is translated here, where the language is known.
                    description: AppController.gpuBackend !== ""
                                 ? qsTr("Active: %1").arg(AppController.gpuBackend.replace(
                                       "software (no GPU found)",
                                       qsTranslate("VulkanComputeBackend", "software (no GPU found)")))
                                                               : qsTr("Frame processing & filters")
                    tooltip: qsTr("GPU-accelerated frame processing & filters — CUDA on NVIDIA, Vulkan compute on AMD/Intel. Off = CPU.")
                    LuToggle {
                        checked: root.settings ? root.settings.gpuProcessing : false
                        onToggled: (v) => root.settings.gpuProcessing = v
                    }
                }
                LuSettingRow {
                    icon: "protocol"
                    title: qsTr("Stream protocol")
                    description: qsTr("H.264 negotiates automatically when the phone supports it")
                    tooltip: qsTr("H.265 is not available yet: phones send MJPEG or H.264.")
                    LuSeg {
                        objectName: "protocolSeg"
                        model: ["MJPEG", "H.264", "H.265"]
                        // H.265 is not offered yet; H.264 only when the connected phone can send it.
                        disabledIndices: root.connected && root.connection.phoneCodecs.indexOf("h264") < 0 ? [1, 2] : [2]
                        currentIndex: root.settings.streamProtocol
                        onActivated: (i) => root.settings.streamProtocol = i
                    }
                }
                LuSettingRow {
                    icon: "meters"
                    title: qsTr("Encoder preset")
                    description: qsTr("Image quality vs bandwidth — applies live to the stream")
                    LuSeg {
                        model: [qsTr("Quality"), qsTr("Balanced"), qsTr("Speed")]
                        currentIndex: root.settings.encoderPreset
                        onActivated: (i) => root.settings.encoderPreset = i
                    }
                }
                LuSettingRow {
                    icon: "resolution"
                    title: qsTr("Max output resolution")
                    description: qsTr("Virtual camera ceiling")
                    LuSeg {
                        model: ["720p", "1080p", "4K"]
                        currentIndex: root.settings.maxResolution
                        onActivated: (i) => root.settings.maxResolution = i
                    }
                }
                LuSettingRow {
                    icon: "resolution"
                    title: qsTranslate("PipeWireCamera", "Camera output")
                    description: qsTranslate("PipeWireCamera", "Where the Virtual Camera switch sends the picture")
                    LuSeg {
                        objectName: "cameraOutputSeg"
                        model: [qsTranslate("PipeWireCamera", "Kernel device (v4l2loopback)"),
                                qsTranslate("PipeWireCamera", "PipeWire"), qsTranslate("PipeWireCamera", "Both")]
                        currentIndex: root.settings.cameraOutput
                        onActivated: (i) => root.settings.cameraOutput = i
                    }
                }
                LuSettingRow {
                    icon: "packet"
                    unavailableReason: qsTr("Not available yet: the phone app chooses its own keyframe interval, and the stream has no way to ask for another.")
                    title: qsTr("Keyframe interval")
                    description: qsTr("I-frame rate for H.264/H.265 — no effect on MJPEG")
                    Stepper {
                        objectName: "keyframeStepper"
                        readonly property int v: root.settings.keyframeInterval
                        readonly property var limits: root.settings.schema.keyframeInterval
                        valueText: v + " s"
                        canDecrease: v > limits.minimum
                        canIncrease: v < limits.maximum
                        onDecrease: if (canDecrease) root.settings.keyframeInterval = v - 1
                        onIncrease: if (canIncrease) root.settings.keyframeInterval = v + 1
                    }
                }
                LuSettingRow {
                    icon: "buffer"
                    title: qsTr("Buffered frames")
                    description: qsTr("Delays display by N frames to smooth network jitter")
                    Stepper {
                        objectName: "bufferStepper"
                        readonly property int v: root.settings.bufferedFrames
                        readonly property var limits: root.settings.schema.bufferedFrames
                        valueText: v === 0 ? qsTr("Off") : qsTr("%1 frames").arg(v)
                        canDecrease: v > limits.minimum
                        canIncrease: v < limits.maximum
                        onDecrease: if (canDecrease) root.settings.bufferedFrames = v - 1
                        onIncrease: if (canIncrease) root.settings.bufferedFrames = v + 1
                    }
                }
            }

            LuCard {
                width: parent.width
                title: qsTr("Network")

                LuSettingRow {
                    showDivider: false
                    icon: "search"
                    title: qsTr("Automatic discovery")
                    description: qsTr("Listen for phones that announce themselves on this network")
                    LuToggle {
                        checked: root.settings ? root.settings.autoDiscovery : false
                        onToggled: (v) => root.settings.autoDiscovery = v
                    }
                }
                LuSettingRow {
                    icon: "port"
                    title: qsTr("Listen port")
                    description: qsTr("TCP stream socket — applies on next connect")
                    Rectangle {
                        width: 96
                        height: 34
                        radius: Theme.radiusMd + 1
                        color: Theme.bg3
                        border.width: 1
                        border.color: portField.activeFocus ? Theme.iris : Theme.line1
                        TextInput {
                            id: portField
                            objectName: "listenPortField"
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.rightMargin: 10
                            verticalAlignment: TextInput.AlignVCenter
                            horizontalAlignment: TextInput.AlignHCenter
                            color: Theme.fg1
                            selectionColor: Theme.irisGlow
                            font.family: Theme.fontMono
                            font.pixelSize: Theme.textSm
                            selectByMouse: true
                            maximumLength: 5
                            inputMethodHints: Qt.ImhDigitsOnly
                                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,5}/ }
                            activeFocusOnTab: true
                            Accessible.role: Accessible.EditableText
                            Accessible.name: qsTr("Listen port")
                            text: root.settings ? String(root.settings.listenPort) : ""
                            // Only whole ports in the setting's range are stored; anything else puts the
                            // stored value back.
                            onEditingFinished: {
                                const n = /^[0-9]+$/.test(text) ? parseInt(text, 10) : NaN
                                const limits = root.settings.schema.listenPort
                                if (n >= limits.minimum && n <= limits.maximum)
                                    root.settings.listenPort = n
                                text = String(root.settings.listenPort)
                            }
                            Keys.onEscapePressed: {
                                text = String(root.settings.listenPort)
                                focus = false
                            }
                            Connections {
                                target: root.settings
                                function onListenPortChanged() {
                                    if (!portField.activeFocus)
                                        portField.text = String(root.settings.listenPort)
                                }
                            }
                        }
                    }
                }
                LuSettingRow {
                    icon: "reconnect"
                    title: qsTr("Auto-reconnect")
                    description: qsTr("Re-pair when a device drops off")
                    LuToggle {
                        checked: root.settings ? root.settings.autoReconnect : false
                        onToggled: (v) => root.settings.autoReconnect = v
                    }
                }
                LuSettingRow {
                    icon: "shield"
                    title: qsTr("Restrict to local subnet")
                    description: qsTr("Only allow same-network devices")
                    LuToggle {
                        checked: root.settings ? root.settings.restrictSubnet : false
                        onToggled: (v) => root.settings.restrictSubnet = v
                    }
                }
            }

            LuCard {
                width: parent.width
                title: qsTr("Updates")

                LuSettingRow {
                    visible: UpdateChecker.selfUpdateEnabled
                    showDivider: false
                    icon: "code"
                    title: qsTr("Update channel")
                    description: qsTr("Stable ships tested builds · Beta gets them early")
                    LuSeg {
                        objectName: "channelSeg"
                        model: [qsTr("Stable"), qsTr("Beta")]
                        currentIndex: UpdateChecker.channel === "beta" ? 1 : 0
                        onActivated: (i) => UpdateChecker.channel = (i === 1 ? "beta" : "stable")
                    }
                }
                LuSettingRow {
                    visible: UpdateChecker.selfUpdateEnabled
                    icon: "arrow-right"
                    title: qsTr("Automatic updates")
                    description: qsTr("Download new versions in the background")
                    LuToggle {
                        checked: root.settings ? root.settings.autoUpdate : false
                        onToggled: (v) => root.settings.autoUpdate = v
                    }
                }
                LuSettingRow {
                    visible: UpdateChecker.selfUpdateEnabled
                    icon: "clock"
                    title: qsTr("Check frequency")
                    description: qsTr("How often %1 looks for updates").arg(AppInfo.displayName)
                    LuSeg {
                        model: [qsTr("On launch"), qsTr("Daily"), qsTr("Weekly")]
                        currentIndex: root.settings.updateFrequency
                        onActivated: (i) => root.settings.updateFrequency = i
                    }
                }
                LuSettingRow {
                    objectName: "versionRow"
                    showDivider: UpdateChecker.selfUpdateEnabled
                    icon: "info"
                    accent: true
                    title: qsTr("Version %1").arg(UpdateChecker.currentVersion)
                    description: UpdateChecker.statusText !== "" ? UpdateChecker.statusText
                               : UpdateChecker.installable ? qsTr("Up to date")
                               : qsTr("Managed install — update from %1").arg(root.siteHost)
                    LuButton {
                        objectName: "checkNowButton"
                        enabled: UpdateChecker.state !== UpdateChecker.Checking
                        visible: UpdateChecker.selfUpdateEnabled
                        kind: "soft"
                        text: UpdateChecker.state === UpdateChecker.Checking ? qsTr("Checking…") : qsTr("Check now")
                        onClicked: UpdateChecker.checkNow()
                    }
                }
            }

            LuCard {
                width: parent.width
                title: qsTr("Appearance")

                LuSettingRow {
                    showDivider: false
                    icon: "sun"
                    title: qsTr("Theme")
                    description: qsTr("Studio appearance")
                    LuSeg {
                        objectName: "themeSeg"
                        model: [qsTr("Dark"), qsTr("Light")]
                        currentIndex: root.settings && !root.settings.darkTheme ? 1 : 0
                        onActivated: (i) => root.settings.darkTheme = (i === 0)
                    }
                }
                LuSettingRow {
                    icon: "globe"
                    title: qsTr("Language")
                    description: qsTr("App display language")
                    LuButton {
                        id: languageButton
                        objectName: "languageButton"
                        kind: "soft"
                        text: root.languages[root.languageIndex].label + "  ▾"
                        Accessible.name: qsTr("Language: %1").arg(root.languages[root.languageIndex].label)
                        onClicked: languagePopup.opened ? languagePopup.close() : languagePopup.open()

                        Popup {
                            id: languagePopup
                            objectName: "languagePopup"
                            y: languageButton.height + 6
                            // Under the button, flush with its outer edge; kept inside the window (opens
                            // upwards near the bottom).
                            x: root.LayoutMirroring.enabled ? 0 : languageButton.width - width
                            margins: 8
                            width: 200
                            padding: 6
                            modal: false
                            focus: true
                            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                            // Below the button where the list fits under it, above it where it does not: never
                            // over the button that opened it.
                            onAboutToShow: {
                                const bottom = languageButton.mapToItem(null, 0, languageButton.height).y
                                const room = root.Window.height - bottom - 6 - 8
                                y = room >= implicitHeight ? languageButton.height + 6 : -implicitHeight - 6
                            }
                            onOpened: {
                                const current = languageEntries.itemAt(root.languageIndex)
                                if (current)
                                    current.forceActiveFocus()
                            }
                            onClosed: languageButton.forceActiveFocus()
                            // The entry that was clicked is destroyed when the language changes (the list
                            // is retranslated), so the popup closes first and the change follows.
                            function choose(code) {
                                languagePopup.close()
                                root.settings.language = code
                            }
                            background: LuRaisedPanel {
                                radius: Theme.radiusLg + 2
                                color: Theme.bg2
                                shadowRadius: 20
                                shadowOffset: 6
                                shadowOpacity: Theme.dark ? 0.5 : 0.16
                            }
                            // The popup's only content child: it takes the list's size, and the list may
                            // carry ids (a contentItem is deferred).
                            Column {
                                spacing: 2
                                // The list lives in the window's overlay, outside the mirrored page.
                                LayoutMirroring.enabled: root.LayoutMirroring.enabled
                                LayoutMirroring.childrenInherit: true
                                Repeater {
                                    id: languageEntries
                                    model: root.languages
                                    delegate: Rectangle {
                                        id: entry
                                        required property int index
                                        required property var modelData
                                        readonly property bool current: index === root.languageIndex
                                        objectName: "language_" + (modelData.code === "" ? "system" : modelData.code)
                                        width: 188
                                        height: 32
                                        radius: Theme.radiusMd + 1
                                        color: current ? Theme.irisSoft : (em.containsMouse || activeFocus ? Theme.bg3 : "transparent")
                                        activeFocusOnTab: true
                                        Accessible.role: Accessible.RadioButton
                                        Accessible.name: entry.modelData.label
                                        Accessible.checked: current
                                        Accessible.onPressAction: languagePopup.choose(entry.modelData.code)
                                        Keys.onReturnPressed: languagePopup.choose(entry.modelData.code)
                                        Keys.onEnterPressed: languagePopup.choose(entry.modelData.code)
                                        Keys.onSpacePressed: languagePopup.choose(entry.modelData.code)
                                        Keys.onDownPressed: languageEntries.itemAt((index + 1) % languageEntries.count).forceActiveFocus()
                                        Keys.onUpPressed: languageEntries.itemAt((index + languageEntries.count - 1) % languageEntries.count).forceActiveFocus()
                                        LuFocusRing { gap: 0 }
                                        Text {
                                            anchors.left: parent.left
                                            anchors.leftMargin: 12
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: entry.modelData.label
                                            color: entry.current ? Theme.irisText : Theme.fg1
                                            font.family: Theme.fontSans
                                            font.pixelSize: Theme.textSm
                                            font.weight: entry.current ? Font.Medium : Font.Normal
                                        }
                                        Text {
                                            anchors.right: parent.right
                                            anchors.rightMargin: 12
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: entry.modelData.code
                                            color: Theme.fg3
                                            font.family: Theme.fontMono
                                            font.pixelSize: Theme.textXs
                                        }
                                        MouseArea {
                                            id: em
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: languagePopup.choose(entry.modelData.code)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                LuSettingRow {
                    icon: "palette"
                    title: qsTr("Accent color")
                    description: qsTr("Highlights and active states")
                    Row {
                        objectName: "accentSwatches"
                        spacing: 14
                        Repeater {
                            model: root.accents
                            delegate: Item {
                                id: swatch
                                required property int index
                                required property string modelData
                                readonly property bool selected: root.settings
                                    && root.settings.accentColor.toUpperCase() === modelData.toUpperCase()
                                objectName: "swatch" + index
                                width: 26
                                height: 26
                                activeFocusOnTab: true
                                Accessible.role: Accessible.RadioButton
                                Accessible.checked: selected
                                Accessible.name: root.accentNames[index]
                                Accessible.onPressAction: root.settings.accentColor = swatch.modelData
                                Keys.onSpacePressed: root.settings.accentColor = swatch.modelData
                                Keys.onReturnPressed: root.settings.accentColor = swatch.modelData
                                Keys.onEnterPressed: root.settings.accentColor = swatch.modelData
                                LuFocusRing { gap: 6; radius: 19; border.color: Theme.fg1 }
                                // The ring sits outside the swatch, 2 px away, in the swatch's own colour.
                                Rectangle {
                                    objectName: "ring"
                                    anchors.centerIn: parent
                                    width: 34
                                    height: 34
                                    radius: 17
                                    color: "transparent"
                                    border.width: 2
                                    border.color: swatch.modelData
                                    visible: swatch.selected
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 13
                                    color: swatch.modelData
                                    border.width: sm.containsMouse && !swatch.selected ? 2 : 0
                                    border.color: Theme.alpha("#FFFFFF", 0.5)
                                }
                                MouseArea {
                                    id: sm
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: root.settings.accentColor = swatch.modelData
                                }
                            }
                        }
                    }
                }
                LuSettingRow {
                    icon: "telemetry"
                    title: qsTr("Telemetry overlay")
                    description: qsTr("Bitrate, FPS and latency on the viewfinder")
                    LuToggle {
                        checked: root.settings ? root.settings.telemetryOverlay : false
                        onToggled: (v) => root.settings.telemetryOverlay = v
                    }
                }
                LuSettingRow {
                    icon: "compact"
                    title: qsTr("Compact sidebar")
                    description: qsTr("Denser navigation and device list")
                    LuToggle {
                        checked: root.settings ? root.settings.compactSidebar : false
                        onToggled: (v) => root.settings.compactSidebar = v
                    }
                }
                LuSettingRow {
                    icon: "power"
                    title: qsTr("Launch at login")
                    description: qsTr("Start Lumenor in the background")
                    LuToggle {
                        checked: root.settings ? root.settings.launchAtLogin : false
                        onToggled: (v) => root.settings.launchAtLogin = v
                    }
                }
            }

            SetupCheckCard {
                width: parent.width
            }

            BrowserPhonesSettings { width: parent.width }

            LuCard {
                width: parent.width
                title: qsTr("About")

                LuSettingRow {
                    showDivider: false
                    icon: "globe"
                    title: qsTr("Lumenor website")
                    description: root.browserMissing ? qsTr("No web browser could be opened — visit %1").arg(AppInfo.homepage)
                                                     : root.siteHost
                    LuButton {
                        objectName: "openWebsiteButton"
                        kind: "soft"
                        text: qsTr("Open")
                        onClicked: root.browserMissing = !Qt.openUrlExternally(AppInfo.homepage)
                    }
                }
                LuSettingRow {
                    icon: "app-window"
                    objectName: "aboutVersionRow"
                    title: AppInfo.displayName
                    // The answer to "Check for updates" shows here, next to the button that asked.
                    description: qsTr("Version %1 · build %2").arg(AppInfo.versionString).arg(AppInfo.buildNumber)
                                 + (UpdateChecker.statusText !== "" ? "\n" + UpdateChecker.statusText : "")
                    LuButton {
                        objectName: "aboutCheckButton"
                        visible: UpdateChecker.selfUpdateEnabled
                        kind: "soft"
                        enabled: UpdateChecker.state !== UpdateChecker.Checking
                        text: UpdateChecker.state === UpdateChecker.Checking ? qsTr("Checking…") : qsTr("Check for updates")
                        onClicked: UpdateChecker.checkNow()
                    }
                }
                LuSettingRow {
                    icon: "system"
                    title: qsTr("Qt runtime")
                    description: qsTr("Cross-platform framework")
                    ValueText { text: "Qt " + AppInfo.qtRuntimeVersion }
                }
                LuSettingRow {
                    objectName: "cudaRow"
                    visible: AppController.cudaVersion !== ""
                    icon: "gpu"
                    title: qsTr("CUDA runtime")
                    description: qsTr("NVIDIA parallel computing platform")
                    ValueText { text: AppController.cudaVersion }
                }
                LuSettingRow {
                    objectName: "rendererRow"
                    icon: "renderer"
                    title: qsTr("Renderer")
                    description: qsTr("Graphics backend")
                    ValueText {
                        objectName: "rendererValue"
                        text: root.rendererName(GraphicsInfo.api)
                    }
                }
                LuSettingRow {
                    id: licensesRow
                    objectName: "licensesRow"
                    icon: "licenses"
                    title: qsTr("Open-source licenses")
                    description: qsTr("Third-party components")
                    clickable: true
                    onClicked: root.licensesOpen = true
                    LuIcon {
                        name: "chevron-down"
                        color: Theme.fg2
                        rotation: root.LayoutMirroring.enabled ? 90 : -90
                    }
                }
            }
        }
    }

    // The third-party licence texts, over the page; Escape or "Back" returns to the same place.
    LicensesPage {
        objectName: "licensesPage"
        anchors.fill: parent
        visible: root.licensesOpen
        onBack: {
            root.licensesOpen = false
            licensesRow.forceActiveFocus()
        }
    }
}
