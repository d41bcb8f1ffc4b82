import QtQuick
import QtQuick.Controls.Basic
import Lumenor.Studio

// The third-party licence list shipped next to the program, readable in the window.
Rectangle {
    id: root
    signal back()

    property var notices: ({ found: false, path: "", text: "" })
    color: Theme.bg1

    onVisibleChanged: {
        if (visible) {
            notices = AppController.settings ? AppController.settings.thirdPartyNotices() : notices
            backButton.forceActiveFocus()
        }
    }
    Keys.onEscapePressed: root.back()

    // Input stops here while the page is shown.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = false
    }

    Column {
        id: header
        y: 48
        width: Math.min(Theme.contentMax, root.width - 80)
        x: (root.width - width) / 2
        spacing: 12
        LuButton {
            id: backButton
            objectName: "licensesBack"
            kind: "soft"
            text: qsTr("Back to settings")
            onClicked: root.back()
            Keys.onEscapePressed: root.back()
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Open-source licenses")
            color: Theme.fg1
            font.family: Theme.fontSans
            font.pixelSize: 28
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "licensesState"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.notices.found
                  ? qsTr("%1 is built on these components; each is used under the licence that follows it.").arg(AppInfo.displayName)
                  : qsTr("The licence list is missing: %1 was not found. Reinstall %2 to restore it.").arg(root.notices.path).arg(AppInfo.displayName)
            textFormat: Text.PlainText
            color: root.notices.found ? Theme.fg2 : Theme.statusError
            font.family: Theme.fontSans
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
    }

    Rectangle {
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        x: header.x
        width: header.width
        visible: root.notices.found
        radius: Theme.radiusXl
        color: Theme.bg2
        border.width: 1
        border.color: Theme.line1

        Flickable {
            id: textScroller
            objectName: "licensesScroller"
            anchors.fill: parent
            anchors.margins: 20
            contentHeight: noticeText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            Accessible.role: Accessible.Document
            Accessible.name: qsTr("Open-source licenses")
            Keys.onUpPressed: contentY = Math.max(0, contentY - 40)
            Keys.onDownPressed: contentY = Math.min(Math.max(0, contentHeight - height), contentY + 40)
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_PageUp) contentY = Math.max(0, contentY - height)
                else if (event.key === Qt.Key_PageDown) contentY = Math.min(Math.max(0, contentHeight - height), contentY + height)
                else return
                event.accepted = true
            }
            ScrollBar.vertical: ScrollBar { policy: textScroller.contentHeight > textScroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
            Text {
                id: noticeText
                objectName: "licensesText"
                width: textScroller.width - 12
                // Licence texts are English and laid out for a fixed-width face, in every language.
                LayoutMirroring.enabled: false
                horizontalAlignment: Text.AlignLeft
                text: root.notices.found ? root.notices.text : ""
                textFormat: Text.PlainText
                color: Theme.fg1
                font.family: Theme.fontMono
                font.pixelSize: Theme.textXs + 1
                wrapMode: Text.Wrap
            }
        }
        LuFocusRing { target: textScroller; radius: Theme.radiusXl }
    }
}
