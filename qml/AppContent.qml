import QtQuick
import Lumenor.Studio

// Everything inside the window, bottom to top: the shell, the pairing launcher, the update overlay.
Item {
    id: root
    readonly property var connection: AppController.connection

    AppShell {
        id: shell
        objectName: "shell"
        anchors.fill: parent
        onOpenLauncher: launcher.open = true
    }

    Launcher {
        id: launcher
        objectName: "launcher"
        anchors.fill: parent
    }

    UpdateScreen {
        objectName: "updateScreen"
        anchors.fill: parent
    }

    SettingsSaveNotice {}

    Connections {
        target: root.connection
        function onStateChanged() {
            if (root.connection.connected) {
                launcher.open = false
                shell.page = AppController.activePage
            } else {
                launcher.open = true
            }
        }
    }

    Component.onCompleted: launcher.open = !(connection && connection.connected)
}
