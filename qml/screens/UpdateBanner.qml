import QtQuick
import Lumenor.Studio

// Shows nothing: keeps the update client's automatic download in step with the setting and runs the
// periodic check. The check at start-up is scheduled by the program itself.
Item {
    id: root
    visible: false
    readonly property var settings: AppController.settings
    readonly property int frequency: settings ? settings.updateFrequency : 0

    Component.onCompleted: if (settings) UpdateChecker.setAutoDownload(settings.autoUpdate)

    Connections {
        target: root.settings
        function onAutoUpdateChanged() { UpdateChecker.setAutoDownload(root.settings.autoUpdate) }
    }

    Timer {
        objectName: "updateTimer"
        repeat: true
        running: root.frequency !== 0
        interval: root.frequency === 2 ? 7 * 86400000 : 86400000
        onTriggered: UpdateChecker.checkNow()
    }
}
