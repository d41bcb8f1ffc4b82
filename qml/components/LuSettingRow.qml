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
    // A wide control (a three-segment choice) goes below the text when beside it the text would get
    // too narrow to read: the title whole, the description a few words a line.
    // Measured from the control's and the title's natural sizes, which the layout never changes.
    readonly property real controlWidth: slot.children.length > 0 ? slot.children[0].implicitWidth : 0
    readonly property real sideTextWidth: width - 20 - 36 - 14 - 16 - controlWidth - 20
    // Kept in step with the layout below: 20 margin + 36 icon + 14 gap before the text.
    readonly property bool stacked: controlWidth > 0
                                    && sideTextWidth < Math.max(200, Math.min(300, titleMetrics.advanceWidth + 24))

    TextMetrics {
        id: titleMetrics
        font: titleText.font
        text: root.title
    }
    implicitHeight: stacked ? texts.implicitHeight + 10 + slot.height + 28
                            : Math.max(68, texts.implicitHeight + 28)

    // A disabled control cannot take the keyboard: its row takes its place in the Tab order, shows the
    // reason while focused and gives it to screen readers.
    activeFocusOnTab: clickable || unavailableReason !== ""
    Accessible.role: clickable ? Accessible.Button : Accessible.Grouping
    Accessible.name: title
    Accessible.description: unavailableReason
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
    LuFocusRing {
        objectName: "reasonFocusRing"
        target: root
        visible: root.unavailableReason !== "" && root.activeFocus
        gap: -4
        radius: Theme.radiusLg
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
        y: root.stacked ? 16 : (root.height - height) / 2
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
        // Widths and places are computed, not anchored to the control: the two layouts never form a loop.
        width: root.stacked ? root.width - 20 - 36 - 14 - 20 : Math.max(0, root.sideTextWidth)
        y: root.stacked ? 14 : (root.height - height) / 2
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
                focusable: root.unavailableReason === ""
                forceOpen: (slotHover.hovered || root.activeFocus) && root.unavailableReason !== ""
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
        readonly property bool mirrored: root.LayoutMirroring.enabled
        // Beside the text at the far end, or under it where the text starts.
        x: root.stacked ? (mirrored ? root.width - 70 - width : 70) : (mirrored ? 20 : root.width - 20 - width)
        y: root.stacked ? texts.y + texts.height + 10 : (root.height - height) / 2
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
