pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Lumenor.Studio

// Brand, page navigation and the device deck.
Rectangle {
    id: root
    property string page: "liveview"
    signal pageRequested(string page)
    signal openLauncher()

    readonly property var connection: AppController.connection
    readonly property var settings: AppController.settings
    readonly property bool connected: connection ? connection.connected : false
    readonly property bool scanning: settings ? settings.autoDiscovery : false
    readonly property bool compact: settings ? settings.compactSidebar : false

    // The connected phone is matched by its id; a manual connection has none, so by its address.
    function isConnectedDevice(deviceId, host) {
        if (!connected)
            return false
        if (connection.deviceId !== "")
            return connection.deviceId === deviceId
        return connection.host === host
    }

    function qualityText(label) {
        switch (label) {
        case "Strong": return qsTr("Strong")
        case "Fine": return qsTr("Fine")
        case "Low": return qsTr("Low")
        case "Terrible": return qsTr("Terrible")
        }
        return label
    }

    color: Theme.bg2

    Rectangle {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: 1
        color: Theme.line1
    }

    component SectionHeader: Text {
        horizontalAlignment: Text.AlignLeft
        color: Theme.fg3
        font.family: Theme.fontLabel
        font.pixelSize: 10
        font.letterSpacing: Theme.tracking(0.12, 10)
        font.capitalization: Font.AllUppercase
        elide: Text.ElideRight
    }

    // Brand
    Item {
        id: brand
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 72
        Monogram {
            id: mark
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.left: mark.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                text: AppInfo.name
                color: Theme.fg1
                font.family: Theme.fontSans
                font.pixelSize: Theme.textBase
                font.weight: Font.DemiBold
            }
            Text {
                text: AppInfo.editionLabel
                color: Theme.fg3
                font.family: Theme.fontMono
                font.pixelSize: Theme.textXs - 1
            }
        }
    }

    // Navigation
    Column {
        id: nav
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: brand.bottom
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: root.compact ? 2 : 4
        LuNavItem {
            objectName: "navLiveView"
            icon: "camera"
            label: qsTr("Live View")
            compact: root.compact
            active: root.page === "liveview"
            onClicked: root.pageRequested("liveview")
        }
        LuNavItem {
            objectName: "navSources"
            icon: "mic-stand"
            label: qsTr("Sources")
            compact: root.compact
            active: root.page === "sources"
            onClicked: root.pageRequested("sources")
        }
        LuNavItem {
            objectName: "navSettings"
            icon: "gear"
            label: qsTr("Settings")
            compact: root.compact
            active: root.page === "settings"
            onClicked: root.pageRequested("settings")
        }
        // Without a phone the pairing screen is one step away from any page.
        LuNavItem {
            objectName: "navPair"
            visible: !root.connected
            icon: "plus"
            label: qsTr("Pair a device")
            compact: root.compact
            onClicked: root.openLauncher()
        }
    }

    Rectangle {
        id: navLine
        anchors.top: nav.bottom
        anchors.topMargin: root.compact ? 12 : 18
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        height: 1
        color: Theme.line1
    }

    // Device deck
    Flickable {
        id: deck
        anchors.top: navLine.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: deckColumn.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: deck.contentHeight > deck.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
        LuFocusFollower { flickable: deck }

        Column {
            id: deckColumn
            x: 12
            y: 18
            width: deck.width - 24
            spacing: root.compact ? 8 : 12

            Item {
                width: parent.width
                height: 18
                SectionHeader {
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Devices")
                }
                Row {
                    visible: root.scanning
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 6
                        height: 6
                        radius: 3
                        color: Theme.iris
                        opacity: 0.25 + 0.75 * scanPulse.value
                        LuPulse { id: scanPulse; running: root.scanning && root.visible; period: 1400 }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Scanning")
                        color: Theme.fg3
                        font.family: Theme.fontLabel
                        font.pixelSize: Theme.textXs - 1
                    }
                }
            }

            // The connected phone
            Rectangle {
                id: liveCard
                objectName: "connectedCard"
                visible: root.connected
                width: parent.width
                height: root.compact ? 62 : 74
                radius: Theme.radiusXl
                color: Theme.irisMesh
                border.width: 1
                border.color: Theme.alpha(Theme.iris, 0.35)

                LuPhoneGlyph {
                    id: liveGlyph
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 32
                    active: true
                }
                Column {
                    anchors.left: liveGlyph.right
                    anchors.leftMargin: 14
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: root.compact ? 4 : 7
                    Row {
                        width: parent.width
                        spacing: 8
                        Item {
                            width: 8
                            height: 8
                            anchors.verticalCenter: parent.verticalCenter
                            Rectangle {
                                id: ring
                                anchors.centerIn: parent
                                width: 8
                                height: 8
                                radius: 4
                                color: "transparent"
                                border.width: 1.5
                                border.color: Theme.statusLive
                                // An expanding ring: a sawtooth over the pulse's cycle.
                                readonly property real grow: ringPulse._t / ringPulse.period
                                scale: 0.6 + 1.0 * grow
                                opacity: 0.8 * (1 - grow)
                                LuPulse { id: ringPulse; running: liveCard.visible; period: 1800 }
                            }
                            Rectangle {
                                anchors.centerIn: parent
                                width: 6
                                height: 6
                                radius: 3
                                color: Theme.statusLive
                            }
                        }
                        Text {
                            horizontalAlignment: Text.AlignLeft
                            objectName: "connectedName"
                            width: parent.width - 16 - liveTag.width - 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.connection ? root.connection.deviceName : ""
                            textFormat: Text.PlainText
                            color: Theme.fg1
                            font.family: Theme.fontSans
                            font.pixelSize: Theme.textSm
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                        }
                        Rectangle {
                            id: liveTag
                            objectName: "liveTag"
                            anchors.verticalCenter: parent.verticalCenter
                            width: liveText.implicitWidth + 10
                            height: 16
                            radius: 4
                            color: Theme.liveTagFill
                            Text {
                                id: liveText
                                objectName: "liveTagText"
                                anchors.centerIn: parent
                                text: qsTr("LIVE")
                                color: Theme.liveTagText
                                font.family: Theme.fontMono
                                font.pixelSize: 9
                                font.weight: Font.Medium
                                font.letterSpacing: Theme.tracking(0.09, 9)
                            }
                        }
                    }
                    Row {
                        spacing: 12
                        Row {
                            spacing: 4
                            LuIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 14
                                name: root.connection && root.connection.charging ? "battery-charging" : "battery"
                                color: Theme.fg3
                            }
                            Text {
                                objectName: "connectedBattery"
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.connection && root.connection.battery >= 0 ? root.connection.battery + "%" : "—"
                                color: Theme.fg2
                                font.family: Theme.fontMono
                                font.pixelSize: Theme.textXs
                            }
                        }
                        Row {
                            spacing: 4
                            readonly property int q: root.connection ? root.connection.linkQuality : 0
                            LuIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 14
                                name: "wifi"
                                color: parent.q >= 2 ? Theme.statusLive : (parent.q === 1 ? Theme.statusWarn : Theme.statusError)
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.connection ? root.qualityText(root.connection.linkQualityLabel) : "—"
                                textFormat: Text.PlainText
                                color: Theme.fg2
                                font.family: Theme.fontMono
                                font.pixelSize: Theme.textXs
                            }
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: 18
                SectionHeader {
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.connected ? qsTr("Other devices") : qsTr("Available devices")
                }
            }

            Column {
                id: rows
                objectName: "deviceRows"
                width: parent.width
                spacing: 2
                Repeater {
                    id: rowRepeater
                    model: AppController.devices
                    onItemAdded: rows.recount()
                    // The row being removed is still there while this runs: count once it is gone.
                    onItemRemoved: recountLater.restart()
                    delegate: LuDeviceRow {
                        required property var model
                        width: rows.width
                        name: model.name
                        host: model.host
                        compact: root.compact
                        listed: !root.isConnectedDevice(model.deviceId, model.host)
                        visible: listed
                        onListedChanged: rows.recount()
                        onConnectClicked: AppController.connectToDevice(model.name, model.host, model.port, model.deviceId)
                    }
                }
                Timer {
                    id: recountLater
                    interval: 0
                    onTriggered: rows.recount()
                }
                Text {
                    horizontalAlignment: Text.AlignLeft
                    visible: rows.visibleRows === 0
                    x: 8
                    width: parent.width - 16
                    text: qsTr("No phones found yet")
                    color: Theme.fg3
                    font.family: Theme.fontSans
                    font.pixelSize: Theme.textSm - 1
                    wrapMode: Text.Wrap
                }
                property int visibleRows: 0
                function recount() {
                    let n = 0
                    for (let i = 0; i < rowRepeater.count; ++i) {
                        const it = rowRepeater.itemAt(i) as LuDeviceRow
                        if (it && it.listed) ++n
                    }
                    visibleRows = n
                }
            }

            Item { width: 1; height: 4 }

            SectionHeader {
                x: 8
                text: qsTr("Connect manually")
            }
            LuIpBox {
                id: ipBox
                objectName: "sidebarIpBox"
                width: parent.width
                // What the typed text did not do, said in place: it is no address, or it waits for the
                // user to confirm replacing the phone that streams.
                property string problem: ""
                property string pending: ""
                onTextChanged: { problem = ""; pending = "" }
                onSubmitted: (typed) => {
                    const target = AppController.typedAddress(typed)
                    if (target === "") {
                        problem = qsTr("“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080")
                                  .arg(typed.length > 64 ? typed.slice(0, 64) + "…" : typed)
                        pending = ""
                    } else if (root.connected && target !== root.connection.address) {
                        pending = target
                        switchButton.forceActiveFocus()
                    } else if (!root.connected) {
                        AppController.connectManual(typed)
                    }
                }
            }
            Column {
                id: switchAsk
                objectName: "sidebarSwitchAsk"
                x: 4
                width: parent.width - 8
                spacing: Theme.s2
                visible: ipBox.pending !== "" && root.connected
                Text {
                    objectName: "sidebarSwitchText"
                    width: parent.width
                    text: qsTr("Switch from %1 to %2?").arg(root.connection ? root.connection.deviceName : "")
                                                          .arg("\u2066" + ipBox.pending + "\u2069")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.fg1
                    font.family: Theme.fontSans
                    font.pixelSize: Theme.textXs + 1
                    wrapMode: Text.Wrap
                }
                // A long phone name puts the second button on its own line instead of past the edge.
                Flow {
                    width: parent.width
                    spacing: Theme.s2
                    LuButton {
                        id: switchButton
                        objectName: "sidebarSwitchButton"
                        text: qsTr("Switch")
                        onClicked: {
                            const typed = ipBox.text
                            ipBox.pending = ""
                            AppController.connectManual(typed)
                        }
                    }
                    LuButton {
                        objectName: "sidebarSwitchCancel"
                        kind: "soft"
                        text: qsTr("Keep %1").arg(root.connection ? root.connection.deviceName : "")
                        onClicked: ipBox.pending = ""
                    }
                }
            }
            Text {
                objectName: "sidebarConnectState"
                x: 4
                width: parent.width - 8
                visible: text !== ""
                readonly property bool busy: root.connection && root.connection.state === ConnectionViewModel.Connecting
                text: ipBox.problem !== "" ? ipBox.problem
                    : busy ? qsTr("Connecting to %1…").arg(root.connection.address)
                           : (root.connection && !root.connected ? root.connection.errorText : "")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: busy && ipBox.problem === "" ? Theme.fg2 : Theme.statusError
                font.family: Theme.fontSans
                font.pixelSize: Theme.textXs + 1
                wrapMode: Text.Wrap
            }
        }
    }
}
