pragma Singleton
import QtQuick

// Design tokens of the window.
QtObject {
    property bool dark: true

    readonly property color bg0: dark ? "#08080B" : "#FBFAF6"
    readonly property color bg1: dark ? "#0B0B0E" : "#F4F3EE"
    readonly property color bg2: dark ? "#15151A" : "#FFFFFF"
    readonly property color bg3: dark ? "#1E1E25" : "#EDECE6"
    readonly property color bg4: dark ? "#272730" : "#E2E1DA"
    readonly property color fg1: dark ? "#F2F1ED" : "#14141A"
    readonly property color fg2: dark ? "#9A9AA5" : "#5C5C66"
    readonly property color fg3: dark ? "#5C5C66" : "#8C8C96"
    readonly property color fg4: dark ? "#3A3A42" : "#BFBFC8"

    readonly property string fontSans: "Geist"
    readonly property string fontMono: "Geist Mono"
    readonly property int textXs: 11
    readonly property int textSm: 13
    readonly property int textBase: 15
    readonly property int textMd: 17
    readonly property int textLg: 22
    readonly property int textXl: 28

    readonly property int s1: 4
    readonly property int s2: 8
    readonly property int s3: 12
    readonly property int s4: 16
    readonly property int s5: 24

    readonly property string assetBase: "qrc:/qt/qml/Lumenor/Studio/resources/"
    function icon(name) { return assetBase + "icons/" + name + ".svg" }
}
