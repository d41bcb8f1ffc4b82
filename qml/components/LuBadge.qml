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
    // Drawn over the video: the video's own glass in both themes, a green tint on it when good.
    color: good ? Theme.over(Theme.alpha(Theme.videoLive, 0.14), Theme.videoGlassBg) : Theme.videoGlassBg
    border.width: 1
    border.color: good ? Theme.alpha(Theme.videoLive, 0.35) : Theme.videoGlassBorder

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: root.good ? Theme.videoLive : Theme.videoFg1
        font.family: Theme.fontMono
        font.pixelSize: Theme.textXs
        font.weight: Font.Medium
        font.letterSpacing: Theme.tracking(Theme.trackingMono, Theme.textXs)
        textFormat: Text.PlainText
    }
}
