import QtQuick
import Lumenor.Studio

// Dense right-panel row: title, description, and a control on the right.
Item {
    id: root
    property string title
    property string description
    default property alias control: slot.data
    // Set for a control this build cannot honour: the control is shown disabled and the reason is its tooltip.
    property string unavailableReason: ""

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(48, texts.implicitHeight + 16)

    // A disabled control cannot take the keyboard: its row takes its place in the Tab order, shows the
    // reason while focused and gives it to screen readers.
    activeFocusOnTab: unavailableReason !== ""
    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.description: unavailableReason
    LuFocusRing {
        objectName: "reasonFocusRing"
        target: root
        visible: root.unavailableReason !== "" && root.activeFocus
        gap: 2
        radius: Theme.radiusMd
    }

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: slot.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Row {
            width: parent.width
            spacing: 6
            Text {
                id: titleText
                width: Math.min(implicitWidth, parent.width - (tip.visible ? tip.width + 6 : 0))
                text: root.title
                horizontalAlignment: Text.AlignLeft
                color: Theme.fg1
                font.family: Theme.fontSans
                font.pixelSize: Theme.textSm
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            LuTooltip {
                id: tip
                visible: text !== ""
                anchors.verticalCenter: titleText.verticalCenter
                width: 13
                height: 13
                text: root.unavailableReason
                focusable: false
                forceOpen: slotHover.hovered || root.activeFocus
            }
        }
        Text {
            width: parent.width
            visible: text !== ""
            text: root.description
            horizontalAlignment: Text.AlignLeft
            color: Theme.fg3
            font.family: Theme.fontSans
            font.pixelSize: Theme.textXs + 1
            elide: Text.ElideRight
        }
    }

    Item {
        id: slot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
        enabled: root.unavailableReason === ""
    }

    // The reason shows on hovering the disabled control itself, not only its (i).
    Item {
        anchors.fill: slot
        anchors.margins: -4
        visible: root.unavailableReason !== ""
        HoverHandler { id: slotHover }
    }
}
