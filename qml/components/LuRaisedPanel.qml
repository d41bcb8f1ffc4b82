pragma ComponentBehavior: Bound
import QtQuick
import Lumenor.Studio

// A rounded, outlined panel over a soft black drop shadow: the background of popups and tooltips. The
// shadow is a pre-rendered nine-patch (resources/images/shadow-<radius>-<shadowRadius>.png, made by
// tools/render-shadow.sh), so every renderer draws it and no shader is compiled for it.
Item {
    id: root
    property alias radius: panel.radius
    property alias color: panel.color
    // The blur's reach in pixels; an image exists for each radius and shadowRadius pair in use.
    property int shadowRadius: 16
    property int shadowOffset: 4
    property real shadowOpacity: 0.18

    // Four quarters cut at the shadow's centre, each the corner of a nine-patch at least as large as its
    // borders: a panel lower or narrower than those keeps the blur's width instead of a squeezed one.
    Repeater {
        model: 4
        Item {
            id: quarter
            required property int index
            readonly property bool east: index % 2 === 1
            readonly property bool south: index >= 2
            readonly property real fullWidth: root.width + 2 * root.shadowRadius
            readonly property real fullHeight: root.height + 2 * root.shadowRadius
            readonly property real westWidth: Math.floor(fullWidth / 2)
            readonly property real northHeight: Math.floor(fullHeight / 2)
            x: -root.shadowRadius + (east ? westWidth : 0)
            y: -root.shadowRadius + root.shadowOffset + (south ? northHeight : 0)
            width: east ? fullWidth - westWidth : westWidth
            height: south ? fullHeight - northHeight : northHeight
            clip: true
            BorderImage {
                readonly property int edge: 2 * root.shadowRadius + panel.radius
                width: Math.max(quarter.fullWidth, 2 * edge + 2)
                height: Math.max(quarter.fullHeight, 2 * edge + 2)
                x: quarter.east ? quarter.width - width : 0
                y: quarter.south ? quarter.height - height : 0
                source: Theme.assetBase + "images/shadow-" + panel.radius + "-" + root.shadowRadius + ".png"
                border { left: edge; right: edge; top: edge; bottom: edge }
                opacity: root.shadowOpacity
            }
        }
    }
    Rectangle {
        id: panel
        anchors.fill: parent
        border.width: 1
        border.color: Theme.line2
    }
}
