import QtQuick
import QtQuick.Controls.Basic
import Lumenor.Studio

// Info glyph; hovering it shows `text` in a bubble above everything else.
Item {
    id: root
    property string text
    // Opens the bubble from elsewhere too: hovering the disabled control that the text explains.
    property bool forceOpen: false

    implicitWidth: 16
    implicitHeight: 16
    // Reachable by Tab so that the text is not for mouse users only; off where the row that holds it is
    // the tab stop that shows the text.
    property bool focusable: true
    activeFocusOnTab: focusable && text !== ""
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    LuIcon {
        anchors.fill: parent
        name: "info"
        color: mouse.containsMouse || root.activeFocus ? Theme.fg1 : Theme.fg3
    }

    LuFocusRing { radius: width / 2 + 3 }

    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.margins: -4
        hoverEnabled: true
    }

    Popup {
        id: bubble
        visible: (mouse.containsMouse || root.activeFocus || root.forceOpen) && root.text !== ""
        width: 264
        x: Math.round((root.width - width) / 2)
        y: -implicitHeight - 8
        padding: 12
        closePolicy: Popup.NoAutoClose
        background: LuRaisedPanel {
            radius: Theme.radiusLg
            color: Theme.dark ? Theme.bg4 : "#FFFFFF"
            shadowRadius: 16
            shadowOffset: 4
            shadowOpacity: Theme.dark ? 0.5 : 0.18
        }
        contentItem: Text {
            text: root.text
            wrapMode: Text.Wrap
            color: Theme.fg1
            font.family: Theme.fontSans
            font.pixelSize: Theme.textSm
            lineHeight: Theme.leadingSnug
        }
    }
}
