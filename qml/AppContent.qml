import QtQuick
import Lumenor.Studio

// Everything inside the window.
Item {
    id: root

    Column {
        anchors.centerIn: parent
        spacing: Theme.s4

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Theme.assetBase + "images/Logo.svg"
            sourceSize: Qt.size(96, 96)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppInfo.displayName
            color: Theme.fg1
            font.family: Theme.fontSans
            font.pixelSize: Theme.textXl
            font.weight: Font.DemiBold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Turn your phone into a virtual webcam")
            color: Theme.fg2
            font.family: Theme.fontSans
            font.pixelSize: Theme.textBase
        }
    }
}
