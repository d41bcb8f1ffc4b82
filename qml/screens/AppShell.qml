import QtQuick
import Lumenor.Studio

// Sidebar, the current page and, on the live view while connected, the right panel.
Item {
    id: root
    property string page: "liveview"
    signal openLauncher()

    readonly property bool connected: AppController.connection ? AppController.connection.connected : false
    readonly property bool rightPanelShown: page === "liveview" && connected

    function pageItem(p) {
        return p === "sources" ? sourcesPage : (p === "settings" ? settingsPage : liveView)
    }

    // Unknown page names (an old or damaged value) show the live view.
    onPageChanged: {
        if (page !== "liveview" && page !== "sources" && page !== "settings") {
            page = "liveview"
            return
        }
        AppController.activePage = page
        const item = pageItem(page)
        fade.stop()
        fade.target = item
        item.opacity = 0
        fade.start()
    }

    Component.onCompleted: page = AppController.activePage

    NumberAnimation {
        id: fade
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.durPull
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Theme.easeIris
    }

    Sidebar {
        id: sidebar
        objectName: "sidebar"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Theme.sidebarW
        page: root.page
        onPageRequested: (p) => root.page = p
        onOpenLauncher: root.openLauncher()
    }

    Item {
        id: pageArea
        objectName: "pageArea"
        anchors.left: sidebar.right
        anchors.right: root.rightPanelShown ? rightPanel.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        LiveView {
            id: liveView
            objectName: "liveView"
            anchors.fill: parent
            visible: root.page === "liveview"
            onOpenLauncher: root.openLauncher()
        }
        SourcesPage {
            id: sourcesPage
            objectName: "sourcesPage"
            anchors.fill: parent
            visible: root.page === "sources"
        }
        SettingsPage {
            id: settingsPage
            objectName: "settingsPage"
            anchors.fill: parent
            visible: root.page === "settings"
        }
    }

    RightPanel {
        id: rightPanel
        objectName: "rightPanel"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Theme.rightPanelW
        visible: root.rightPanelShown
    }

}
