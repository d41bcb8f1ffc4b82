import QtQuick
import Lumenor.Studio

// Address entry for a manual connection; Enter or the arrow button submits the trimmed text.
Rectangle {
    id: root
    property bool large: false
    property alias text: input.text
    signal submitted(string text)

    function submit() {
        const t = input.text.trim()
        if (t !== "")
            root.submitted(t)
    }

    implicitWidth: 280
    implicitHeight: large ? 46 : 40
    radius: Theme.radiusLg
    color: Theme.bg3
    border.width: 1
    border.color: input.activeFocus ? Theme.iris : Theme.line1

    Behavior on border.color { ColorAnimation { duration: Theme.durInstant } }

    TextInput {
        id: input
        objectName: "ipInput"
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: go.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.fg1
        selectionColor: Theme.irisGlow
        selectedTextColor: Theme.fg1
        font.family: Theme.fontMono
        font.pixelSize: root.large ? Theme.textBase : Theme.textSm
        clip: true
        selectByMouse: true
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: qsTr("Phone address")
        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
        // Anything up to a host name's length: what no address has (a space) is told, not dropped unseen.
        maximumLength: 255
        onAccepted: root.submit()

        Text {
            horizontalAlignment: Text.AlignLeft
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text === "" && !input.inputMethodComposing
            text: "192.168.1.45"
            color: Theme.fg3
            font: input.font
        }
    }

    Rectangle {
        id: go
        objectName: "goButton"
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        width: root.height - 10
        height: width
        radius: Theme.radiusMd + 1
        color: goMouse.containsMouse ? Theme.irisFillHover : Theme.irisFill
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Connect")
        Accessible.onPressAction: root.submit()
        Keys.onReturnPressed: root.submit()
        Keys.onEnterPressed: root.submit()
        Keys.onSpacePressed: root.submit()
        LuFocusRing {}
        LuIcon {
            anchors.centerIn: parent
            width: 16
            height: 16
            name: "arrow-right"
            color: Theme.inkOnIris
            rotation: root.LayoutMirroring.enabled ? 180 : 0
        }
        MouseArea {
            id: goMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.submit()
        }
    }
}
