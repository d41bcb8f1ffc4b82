import QtQuick
import QtQuick.Window
import Lumenor.Studio

Window {
    id: window
    width: 1440
    height: 900
    minimumWidth: 1080
    minimumHeight: 640
    visible: true
    title: AppInfo.displayName
    color: Theme.bg1

    // Unloads and reloads the content without touching the window (QML hot reload).
    function reloadContent() {
        contentLoader.active = false
        contentLoader.active = true
    }

    Loader {
        id: contentLoader
        anchors.fill: parent
        source: "AppContent.qml"
    }
}
