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

    // Right-to-left catalogs (Arabic) translate this Qt marker to "RTL"; reading it here as well as the
    // application's direction makes the mirror follow a language change without a restart.
    readonly property bool rightToLeft: Application.layoutDirection === Qt.RightToLeft
        || qsTranslate("QGuiApplication", "QT_LAYOUT_DIRECTION",
                       "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.") === "RTL"

    Binding {
        target: Theme
        property: "rightToLeft"
        value: window.rightToLeft
    }

    // Unloads and reloads the content without touching the window (QML hot reload).
    function reloadContent() {
        contentLoader.active = false
        contentLoader.active = true
    }

    Loader {
        id: contentLoader
        objectName: "contentLoader"
        anchors.fill: parent
        source: "AppContent.qml"
        LayoutMirroring.enabled: window.rightToLeft
        LayoutMirroring.childrenInherit: true
    }
}
