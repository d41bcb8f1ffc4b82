import QtQuick
import Lumenor.Studio

// Everything inside the window, bottom to top: the shell, the pairing launcher, the update banner (a
// small panel that leaves the rest in use) and the update overlay (only while an update is applied).
// Only the topmost open layer takes input: the layers below are disabled, which also takes them out of
// the Tab chain, so no keystroke reaches a control hidden under an overlay.
Item {
    id: root
    readonly property var connection: AppController.connection
    property bool wasConnected: false
    // The user opened the pairing screen to add a phone: once it connects, show its picture.
    property bool pairingAsked: false

    AppShell {
        id: shell
        objectName: "shell"
        anchors.fill: parent
        enabled: !launcher.open && !updateScreen.busy
        onOpenLauncher: {
            root.pairingAsked = true
            launcher.open = true
        }
    }

    Launcher {
        id: launcher
        objectName: "launcher"
        anchors.fill: parent
        enabled: !updateScreen.busy
        // Settings (language, port, discovery) are reachable without a phone; the sidebar leads back.
        onOpenSettings: {
            root.pairingAsked = false
            shell.page = "settings"
            launcher.open = false
            shell.forceActiveFocus()
        }
    }

    UpdateBanner {
        id: updateBanner
        objectName: "updateBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.s4
        width: implicitWidth
        height: implicitHeight
        enabled: !updateScreen.busy
    }

    UpdateScreen {
        id: updateScreen
        objectName: "updateScreen"
        anchors.fill: parent
    }

    SettingsSaveNotice {}

    Connections {
        target: root.connection
        function onStateChanged() {
            if (root.connection.connected) {
                root.wasConnected = true
                launcher.open = false
                shell.page = root.pairingAsked ? "liveview" : AppController.activePage
                root.pairingAsked = false
            } else if (root.connection.state === ConnectionViewModel.Disconnected && root.wasConnected) {
                // A drop or a disconnect shows the pairing screen; a failed attempt made from the shell
                // leaves the user where they are.
                root.wasConnected = false
                launcher.open = true
            }
        }
    }

    Component.onCompleted: {
        launcher.open = !(connection && connection.connected)
        if (launcher.open)
            launcher.forceActiveFocus()
    }
}
