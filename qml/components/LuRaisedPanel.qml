import QtQuick
import Qt5Compat.GraphicalEffects
import Lumenor.Studio

// A rounded, outlined panel over a drop shadow: the background of popups and tooltips. Effects vanish
// entirely under the software renderer, so the shadow is only an addition there.
Item {
    id: root
    property alias radius: panel.radius
    property alias color: panel.color
    property alias shadowRadius: shadow.radius
    property alias shadowSamples: shadow.samples
    property alias shadowOffset: shadow.verticalOffset
    property alias shadowColor: shadow.color

    DropShadow {
        id: shadow
        anchors.fill: panel
        source: panel
        visible: GraphicsInfo.api !== GraphicsInfo.Software
    }
    Rectangle {
        id: panel
        anchors.fill: parent
        border.width: 1
        border.color: Theme.line2
    }
}
