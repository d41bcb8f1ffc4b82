pragma ComponentBehavior: Bound
import QtQuick
import Lumenor.Studio

// "Check set-up": runs the same checks as `Lumenor --doctor` and lists what they found, each with its
// fix, and copies the report for a bug report.
LuCard {
    id: root
    objectName: "setupCheckCard"
    readonly property var check: AppController.setupCheck
    readonly property bool running: check ? check.running : false
    readonly property var checks: check ? check.checks : []
    property bool shown: false

    function statusLabel(status) {
        if (status === "fail") return qsTr("fail")
        if (status === "warn") return qsTr("warn")
        if (status === "ok") return qsTr("ok")
        return status
    }
    // One column for the three labels, as wide as the longest in the window's language.
    readonly property real badgeWidth: Math.max(44, okMetrics.advanceWidth, warnMetrics.advanceWidth,
                                                failMetrics.advanceWidth) + 4
    TextMetrics { id: okMetrics; font.family: Theme.fontMono; font.pixelSize: Theme.textXs; text: root.statusLabel("ok") }
    TextMetrics { id: warnMetrics; font.family: Theme.fontMono; font.pixelSize: Theme.textXs; text: root.statusLabel("warn") }
    TextMetrics { id: failMetrics; font.family: Theme.fontMono; font.pixelSize: Theme.textXs; text: root.statusLabel("fail") }

    function statusColor(status) {
        if (status === "fail") return Theme.statusError
        if (status === "warn") return Theme.statusWarn
        return Theme.statusLive
    }

    title: qsTr("Set-up")

    LuSettingRow {
        showDivider: false
        icon: "shield"
        title: qsTr("Check set-up")
        description: qsTr("Finds what stops the virtual camera, the microphone or phone discovery on this computer, and how to fix it.")
        Row {
            spacing: Theme.s2
            LuButton {
                objectName: "copyReportButton"
                kind: "soft"
                visible: root.shown && root.checks.length > 0
                text: qsTr("Copy report")
                onClicked: root.check.copyReport()
            }
            LuButton {
                objectName: "checkSetupButton"
                kind: "soft"
                enabled: !root.running
                text: root.running ? qsTr("Checking…") : qsTr("Check set-up")
                onClicked: {
                    root.shown = true
                    root.check.run()
                }
            }
        }
    }

    Column {
        objectName: "setupCheckList"
        visible: root.shown && root.checks.length > 0
        width: parent.width
        bottomPadding: Theme.s4

        Repeater {
            model: root.shown ? root.checks : []
            delegate: Item {
                id: check
                required property var modelData
                objectName: "setupCheck_" + modelData.id
                width: parent ? parent.width : 0
                height: lines.implicitHeight + 16
                Rectangle {
                    objectName: "divider"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    height: 1
                    color: Theme.line1
                }
                Text {
                    id: badge
                    objectName: "status"
                    // Placed by hand, so mirrored by hand in right-to-left languages.
                    readonly property bool mirrored: check.LayoutMirroring.enabled
                    x: mirrored ? parent.width - 20 - width : 20
                    y: 9
                    width: root.badgeWidth
                    text: root.statusLabel(check.modelData.status)
                    textFormat: Text.PlainText
                    color: root.statusColor(check.modelData.status)
                    font.family: Theme.fontMono
                    font.pixelSize: Theme.textXs
                    font.weight: Font.Medium
                }
                Column {
                    id: lines
                    x: badge.mirrored ? 20 : badge.x + badge.width + 8
                    y: 8
                    width: parent.width - 20 - badge.width - 8 - 20
                    spacing: 2
                    Text {
                        objectName: "found"
                        width: parent.width
                        text: check.modelData.found
                        // Set, not left to the text: a finding that opens with a Latin name
                        // ("v4l2loopback ...") keeps to the column's start like the others.
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.fg1
                        font.family: Theme.fontSans
                        font.pixelSize: Theme.textSm
                    }
                    Text {
                        objectName: "fix"
                        visible: check.modelData.fix !== ""
                        width: parent.width
                        // A left-to-right paragraph in any language: the bidi algorithm must not reorder the
                        // quotes and = signs of a command inside right-to-left text.
                        text: "\u200E" + check.modelData.fix
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAnywhere
                        color: Theme.fg2
                        font.family: Theme.fontMono
                        font.pixelSize: Theme.textXs
                    }
                }
            }
        }
    }
}
