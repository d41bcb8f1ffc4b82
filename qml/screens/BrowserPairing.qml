import QtQuick
import QtQuick.Controls.Basic
import Lumenor.Studio

// "Use a phone's browser": the phone server's switch, the pairing QR code with its address and the
// LAN address it names, and the notice of a phone just paired (with Forget).
Column {
    id: root
    objectName: "browserPairing"
    readonly property var phones: AppController.browserPhones
    readonly property bool on: phones ? phones.enabled : false
    spacing: Theme.s2

    LuSettingRow {
        width: parent.width
        showDivider: false
        icon: "protocol"
        title: qsTr("Use a phone's browser")
        description: qsTr("Any phone becomes the camera: scan the code with its camera app")
        LuToggle {
            objectName: "browserPhonesToggle"
            checked: root.on
            onToggled: (v) => root.phones.enabled = v
        }
    }

    Text {
        visible: root.on && root.phones.error !== ""
        width: parent.width
        text: qsTr("The phone server cannot start: %1").arg(root.phones ? root.phones.error : "")
        color: Theme.statusError
        font.family: Theme.fontSans
        font.pixelSize: Theme.textSm
        wrapMode: Text.Wrap
    }

    Row {
        visible: root.on && root.phones.running
        width: parent.width
        spacing: Theme.s3
        Image {
            objectName: "pairingQrCode"
            width: 148
            height: 148
            source: root.phones ? root.phones.qrImage : ""
            smooth: false
            fillMode: Image.PreserveAspectFit
            Accessible.name: qsTr("QR code of the pairing address")
        }
        Column {
            width: parent.width - 148 - Theme.s3
            spacing: Theme.s2
            Text {
                width: parent.width
                text: qsTr("Open this address on the phone, accept the certificate warning once, and tap Start:")
                color: Theme.fg2
                font.family: Theme.fontSans
                font.pixelSize: Theme.textSm
                wrapMode: Text.Wrap
            }
            TextEdit {
                objectName: "pairingAddress"
                width: parent.width
                readOnly: true
                selectByMouse: true
                text: root.phones ? root.phones.pairingUrl : ""
                color: Theme.fg1
                font.family: Theme.fontMono
                font.pixelSize: Theme.textSm
                wrapMode: TextEdit.WrapAnywhere
            }
            ComboBox {
                objectName: "pairingLanAddress"
                visible: root.phones && root.phones.addresses.length > 1
                width: parent.width
                model: root.phones ? root.phones.addresses : []
                currentIndex: root.phones ? root.phones.addresses.indexOf(root.phones.address) : -1
                onActivated: (i) => root.phones.address = root.phones.addresses[i]
                Accessible.name: qsTr("Address the code names")
            }
            LuButton {
                kind: "secondary"
                text: qsTr("New code")
                onClicked: root.phones.newPairing()
            }
        }
    }

    Rectangle {
        objectName: "pairingNotice"
        visible: root.phones ? root.phones.noticeName !== "" : false
        width: parent.width
        height: noticeRow.implicitHeight + 2 * Theme.s2
        radius: Theme.radiusLg
        color: Theme.bg3
        Row {
            id: noticeRow
            anchors.fill: parent
            anchors.margins: Theme.s2
            spacing: Theme.s2
            Text {
                width: parent.width - forgetButton.width - Theme.s2
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("“%1” paired as a camera").arg(root.phones ? root.phones.noticeName : "")
                color: Theme.fg1
                font.family: Theme.fontSans
                font.pixelSize: Theme.textSm
                wrapMode: Text.Wrap
            }
            LuButton {
                id: forgetButton
                kind: "secondary"
                text: qsTr("Forget")
                onClicked: root.phones.forget(root.phones.noticeDeviceId)
            }
        }
    }
}
