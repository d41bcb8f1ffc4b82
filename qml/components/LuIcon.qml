import QtQuick
import Lumenor.Studio
import "../IconData.js" as IconData

// A stroke icon by name, recoloured at load time: the white stroke of the drawing is replaced by `color`
// in the SVG text, so no shader effect is needed and the software renderer draws it too.
Item {
    id: root
    property string name
    property color color: Theme.fg2

    implicitWidth: 18
    implicitHeight: 18

    readonly property string _svg: IconData.svg[name] || ""
    readonly property string _rgb: Qt.rgba(color.r, color.g, color.b, 1).toString()

    Image {
        anchors.fill: parent
        visible: root._svg !== ""
        opacity: root.color.a
        sourceSize.width: Math.max(1, Math.ceil(root.width))
        sourceSize.height: Math.max(1, Math.ceil(root.height))
        fillMode: Image.PreserveAspectFit
        smooth: true
        source: root._svg === "" ? ""
              : "data:image/svg+xml;utf8," + encodeURIComponent(root._svg.replace(/#FFFFFF/gi, root._rgb))
    }
}
