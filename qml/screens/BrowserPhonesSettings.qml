import QtQuick
import Lumenor.Studio

// Settings: the browser phones paired with this computer (each can be forgotten: its key stops
// working at once) and the phone server's certificate fingerprint, to compare with the phone's warning.
LuCard {
    id: root
    objectName: "browserPhonesSettings"
    readonly property var phones: AppController.browserPhones
    title: qsTr("Browser phones")

    LuSettingRow {
        showDivider: false
        icon: "protocol"
        title: qsTr("Certificate fingerprint (SHA-256)")
        description: root.phones ? root.phones.fingerprint : ""
        tooltip: qsTr("The phone's browser shows this fingerprint in its certificate warning; it stays the same as long as Lumenor keeps its certificate.")
    }
    Repeater {
        model: root.phones ? root.phones.pairedPhones : []
        LuSettingRow {
            id: pairedRow
            required property var modelData
            icon: "phone"
            title: modelData.name
            description: qsTr("Paired %1").arg(Qt.formatDateTime(modelData.pairedAt, Qt.DefaultLocaleShortDate))
            LuButton {
                kind: "secondary"
                text: qsTr("Forget")
                onClicked: AppController.browserPhones.forget(pairedRow.modelData.deviceId)
            }
        }
    }
    LuSettingRow {
        visible: root.phones ? root.phones.pairedPhones.length === 0 : true
        icon: "phone"
        title: qsTr("No browser phone paired yet")
        description: qsTr("Turn on “Use a phone's browser” on the start screen and scan its code")
    }
}
