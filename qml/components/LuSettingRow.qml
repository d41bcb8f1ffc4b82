import QtQuick
import Lumenor.Studio

// One settings line: icon box, title with optional info bubble, description, and a control on the right.
Item {
    id: root
    property string icon
    property string title
    property string description
    property string tooltip
    property bool accent: false
    property bool showDivider: true
    property int descriptionFormat: Text.PlainText
    // Set for a control this build cannot honour: the control is shown disabled and the reason is its tooltip.
    property string unavailableReason: ""
    // A row that opens something: the whole row is the button.
    property bool clickable: false
    signal clicked()
    default property alias control: slot.data

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(68, texts.implicitHeight + 28)

    activeFocusOnTab: clickable
    Accessible.role: clickable ? Accessible.Button : Accessible.Grouping
    Accessible.name: title
    Accessible.onPressAction: if (clickable) root.clicked()
    Keys.onReturnPressed: if (clickable) root.clicked()
    Keys.onEnterPressed: if (clickable) root.clicked()
    Keys.onSpacePressed: if (clickable) root.clicked()

    Rectangle {
        visible: root.clickable
        anchors.fill: parent
        anchors.margins: 4
        radius: Theme.radiusLg
        color: rowMouse.containsMouse || root.activeFocus ? Theme.bg3 : "transparent"
        LuFocusRing { target: root; gap: 0; radius: Theme.radiusLg }
    }
    MouseArea {
        id: rowMouse
        visible: root.clickable
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    Rectangle {
        visible: root.showDivider
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        height: 1
        color: Theme.line1
    }

    Rectangle {
        id: iconBox
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        radius: Theme.radiusLg
        color: root.accent ? Theme.irisSoft : Theme.bg3
        border.width: root.accent ? 0 : 1
        border.color: Theme.line1
        LuIcon {
            anchors.centerIn: parent
            name: root.icon
            color: root.accent ? Theme.irisText : Theme.fg2
        }
    }

    Column {
        id: texts
        anchors.left: iconBox.right
        anchors.leftMargin: 14
        anchors.right: slot.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Row {
            spacing: 6
            width: parent.width
            Text {
                id: titleText
                width: Math.min(implicitWidth, parent.width - (tip.visible ? tip.width + 6 : 0))
                text: root.title
                color: Theme.fg1
                font.family: Theme.fontSans
                font.pixelSize: Theme.textBase - 1
                font.weight: Font.Medium
                elide: Text.ElideRight
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
            }
            LuTooltip {
                id: tip
                visible: text !== ""
                anchors.verticalCenter: titleText.verticalCenter
                width: 14
                height: 14
                text: root.unavailableReason !== "" ? root.unavailableReason : root.tooltip
            }
        }
        Text {
            width: parent.width
            visible: text !== ""
            text: root.description
            horizontalAlignment: Text.AlignLeft
            color: Theme.fg2
            font.family: Theme.fontSans
            font.pixelSize: Theme.textSm - 1
            wrapMode: Text.Wrap
            lineHeight: Theme.leadingSnug
            textFormat: root.descriptionFormat
        }
    }

    Item {
        id: slot
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
        enabled: root.unavailableReason === ""
    }
}
