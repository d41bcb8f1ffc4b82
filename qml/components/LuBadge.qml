import QtQuick
import Lumenor.Studio

// Small glass badge with a mono value, used on the video.
Rectangle {
    id: root
    property string text
    property bool good: false

    implicitWidth: label.implicitWidth + 18
    implicitHeight: 24
    radius: Theme.radiusMd
    color: good ? Theme.alpha(Theme.statusLive, 0.14) : Theme.glassBg
    border.width: 1
    border.color: good ? Theme.alpha(Theme.statusLive, 0.35) : Theme.glassBorder

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: root.good ? Theme.statusLive : Theme.fg1
        font.family: Theme.fontMono
        font.pixelSize: Theme.textXs
        font.weight: Font.Medium
        font.letterSpacing: Theme.tracking(Theme.trackingMono, Theme.textXs)
        textFormat: Text.PlainText
    }
}
