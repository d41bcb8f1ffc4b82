import QtQuick
import Lumenor.Studio

// A notice at the top of the window: the settings file cannot be written, so changes are lost at quit
// unless it can be written again by then; it says when changes are waiting to be saved. The user
// dismisses it; it shows again when writing fails anew after it had worked.
Rectangle {
    id: root
    objectName: "settingsSaveNotice"
    readonly property var settings: AppController.settings
    readonly property string file: settings ? settings.saveError : ""
    readonly property bool unsaved: settings ? settings.unsavedChanges : false
    property bool dismissed: false
    onFileChanged: if (file !== "") dismissed = false

    visible: file !== "" && !dismissed
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    y: 16
    z: 100
    width: Math.min(parent ? parent.width - 32 : 640, 720)
    height: column.implicitHeight + 24
    radius: 10
    color: Theme.bg2
    border.color: Theme.statusWarn
    border.width: 1

    Column {
        id: column
        anchors { left: parent.left; right: closeText.left; top: parent.top; margins: 12 }
        spacing: 4
        Text {
            width: parent.width
            text: qsTr("Settings cannot be saved")
            color: Theme.statusWarn
            font.family: Theme.fontSans
            font.pixelSize: Theme.textBase
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "settingsSaveNoticeText"
            width: parent.width
            text: qsTr("Lumenor cannot write %1 (read-only folder or full disk). Changes are lost when Lumenor quits, and this computer keeps playing its sound while it is sent to the phone.").arg(root.file)
            textFormat: Text.PlainText
            color: Theme.fg2
            font.family: Theme.fontSans
            font.pixelSize: Theme.textSm
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "settingsSaveNoticePending"
            visible: root.unsaved
            width: parent.width
            text: qsTr("Some changes are not saved yet. Lumenor saves them as soon as the file can be written again.")
            color: Theme.fg2
            font.family: Theme.fontSans
            font.pixelSize: Theme.textSm
            wrapMode: Text.Wrap
        }
    }
    Text {
        id: closeText
        anchors { right: parent.right; top: parent.top; margins: 12 }
        text: qsTr("Dismiss")
        color: Theme.iris
        font.family: Theme.fontSans
        font.pixelSize: Theme.textSm
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: root.dismissed = true
        }
    }
}
