pragma Singleton
import QtQuick
import Lumenor.Studio

// Design tokens of the window: colours follow the stored theme and accent, everything else is fixed.
QtObject {
    id: theme

    readonly property var _settings: AppController.settings
    property bool dark: _settings.darkTheme
    property string accentOverride: _settings.accentColor

    readonly property string defaultAccent: _settings.schema.accentColor.defaultValue
    // A stored accent that is not a plain #RRGGBB falls back to the default instead of drawing black.
    readonly property string _accent: /^#[0-9a-fA-F]{6}$/.test(accentOverride) ? accentOverride : defaultAccent
    // The default violet is too light on the light background; other accents are drawn as chosen.
    readonly property color iris: (!dark && _accent.toUpperCase() === defaultAccent) ? "#6E5CE6" : _accent
    // The accent as text or icon on the page: darkened (light theme) or lightened (dark theme) in its own
    // hue until it reaches 4.5:1 on every surface it is drawn on.
    readonly property color irisText: readable(iris, [bg1, bg2, bg3])
    // Text and icons on an accent fill: near-black on bright accents (green, yellow), white otherwise, on
    // the accent darkened in its own hue until white reads at 4.5:1.
    readonly property bool _darkInk: contrast("#FFFFFF", iris) < 4.5 && contrast("#0B0B0E", iris) >= 7
    readonly property color inkOnIris: _darkInk ? "#0B0B0E" : "#FFFFFF"
    readonly property color irisFill: _darkInk ? iris : darkenFor(iris, "#FFFFFF")
    readonly property color irisFillHover: _darkInk ? Qt.lighter(irisFill, 1.06) : Qt.darker(irisFill, 1.08)
    readonly property color irisSoft: alpha(iris, dark ? 0.16 : 0.10)
    readonly property color irisGlow: alpha(iris, dark ? 0.40 : 0.28)
    readonly property color irisMesh: alpha(iris, dark ? 0.06 : 0.05)
    readonly property color irisHover: dark ? Qt.lighter(iris, 1.12) : Qt.darker(iris, 1.06)

    readonly property color bg0: dark ? "#08080B" : "#FBFAF6"
    readonly property color bg1: dark ? "#0B0B0E" : "#F4F3EE"
    readonly property color bg2: dark ? "#15151A" : "#FFFFFF"
    readonly property color bg3: dark ? "#1E1E25" : "#EDECE6"
    readonly property color bg4: dark ? "#272730" : "#E2E1DA"
    readonly property color line1: dark ? "#2A2A33" : Qt.rgba(11 / 255, 11 / 255, 14 / 255, 0.08)
    readonly property color line2: dark ? Qt.rgba(1, 1, 1, 0.10) : Qt.rgba(11 / 255, 11 / 255, 14 / 255, 0.12)
    readonly property color line3: dark ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(11 / 255, 11 / 255, 14 / 255, 0.20)
    readonly property color fg1: dark ? "#F2F1ED" : "#14141A"
    readonly property color fg2: dark ? "#9A9AA5" : "#5C5C66"
    // fg3 still carries text (section headers, secondary values): 4.5:1 on bg1, bg2 and bg3.
    readonly property color fg3: dark ? "#8A8A95" : "#696973"
    readonly property color fg4: dark ? "#3A3A42" : "#BFBFC8"

    readonly property color signal: dark ? "#FF6B6B" : "#D94F4F"
    readonly property color signalSoft: alpha(signal, dark ? 0.14 : 0.10)
    readonly property color signalGlow: alpha(signal, dark ? 0.35 : 0.28)
    readonly property color statusLive: dark ? "#5DE0A0" : "#1B7A50"
    readonly property color statusReady: statusLive
    readonly property color statusRec: dark ? "#FF6B6B" : "#D94F4F"
    readonly property color statusWarn: dark ? "#F5C56B" : "#85600E"
    readonly property color statusError: dark ? "#FF8A8A" : "#B83434"
    readonly property color statusInfo: iris
    readonly property color slate: "#64748B"
    readonly property color blue: "#5388DF"
    readonly property color glassBg: dark ? Qt.rgba(18 / 255, 19 / 255, 23 / 255, 0.62) : Qt.rgba(1, 1, 1, 0.70)
    readonly property color glassBorder: dark ? Qt.rgba(1, 1, 1, 0.10) : Qt.rgba(10 / 255, 11 / 255, 14 / 255, 0.10)
    // Glass and text over the video, the same in both themes: the picture under them is anything from
    // black to white, and a light glass over a dark picture turns into a flat grey slab. The glass is
    // dense enough that the secondary text still reads at 4.5:1 over a white picture.
    readonly property color videoGlassBg: Qt.rgba(14 / 255, 15 / 255, 19 / 255, 0.78)
    readonly property color videoGlassBorder: Qt.rgba(1, 1, 1, 0.14)
    readonly property color videoFg1: "#F2F1ED"
    readonly property color videoFg2: "#C4C4CC"
    readonly property color videoLive: "#5DE0A0"
    readonly property color videoError: "#FF8A8A"
    readonly property color videoWarn: "#F5C56B"

    // Tinted surfaces, composed over what lies beneath them, and the text drawn on each: moved in its
    // own hue until it reads at 4.5:1 there.
    function over(top, bottom) {
        const t = Qt.lighter(top, 1.0), b = Qt.lighter(bottom, 1.0)
        return Qt.rgba(t.r * t.a + b.r * (1 - t.a), t.g * t.a + b.g * (1 - t.a), t.b * t.a + b.b * (1 - t.a), 1)
    }
    // The LIVE tag on the connected phone's card in the sidebar (bg2 under the card's accent mesh).
    readonly property color liveTagFill: alpha(statusLive, 0.16)
    readonly property color liveTagText: readable(statusLive, [over(liveTagFill, over(irisMesh, bg2))])
    // The numbered steps of the pairing screen: a tinted circle on the page (bg1, under its accent mesh).
    readonly property color stepFill: irisSoft
    readonly property color stepText: readable(irisText, [over(stepFill, bg1), over(stepFill, over(irisMesh, bg1))])

    readonly property string fontSans: "Geist"
    readonly property string fontMono: "Geist Mono"
    readonly property int textXs: 11
    readonly property int textSm: 13
    readonly property int textBase: 15
    readonly property int textMd: 17
    readonly property int textLg: 22
    readonly property int textXl: 28
    readonly property int text2xl: 38
    readonly property int text3xl: 56
    readonly property int text4xl: 80

    readonly property real leadingTight: 1.1
    readonly property real leadingSnug: 1.25
    readonly property real leadingNormal: 1.45
    readonly property real leadingRelaxed: 1.6

    readonly property real trackingTight: -0.02
    readonly property real trackingWide: 0.02
    readonly property real trackingMono: 0.04
    // Set by the window. Letter spacing pulls joined (cursive) scripts apart, so it is dropped there.
    property bool rightToLeft: false
    function tracking(em, px) { return rightToLeft ? 0 : em * px }
    // Small upper-case labels are set in the mono face for Latin scripts; joined scripts need the sans face.
    readonly property string fontLabel: rightToLeft ? fontSans : fontMono

    readonly property int s1: 4
    readonly property int s2: 8
    readonly property int s3: 12
    readonly property int s4: 16
    readonly property int s5: 24
    readonly property int s6: 32
    readonly property int s7: 48
    readonly property int s8: 64
    readonly property int s9: 96

    readonly property int radiusXs: 2
    readonly property int radiusSm: 4
    readonly property int radiusMd: 6
    readonly property int radiusLg: 10
    readonly property int radiusXl: 14
    readonly property int radiusPill: 999

    readonly property int durInstant: 80
    readonly property int durSnap: 160
    readonly property int durPull: 320
    readonly property int durIris: 520
    readonly property int durRamp: 900

    // Cubic Bézier control points in the form Easing.BezierSpline takes (two controls, then the end point).
    readonly property var easeIris: [0.22, 0.61, 0.36, 1, 1, 1]
    readonly property var easePull: [0.65, 0.05, 0.36, 1, 1, 1]
    readonly property var easeRamp: [0.4, 0, 0.2, 1, 1, 1]
    readonly property var easeSnap: [0.2, 0.9, 0.3, 1, 1, 1]

    readonly property int sidebarW: 280
    readonly property int rightPanelW: 344
    readonly property int contentMax: 760

    readonly property string assetBase: "qrc:/qt/qml/Lumenor/Studio/resources/"
    function icon(name) { return assetBase + "icons/" + name + ".svg" }
    // WCAG relative luminance and contrast ratio.
    function luminance(c) {
        const k = Qt.lighter(c, 1.0)
        function lin(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        return 0.2126 * lin(k.r) + 0.7152 * lin(k.g) + 0.0722 * lin(k.b)
    }
    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    // Moves the colour's lightness (hue and saturation kept) away from the backgrounds until it reads.
    function readable(c, backgrounds) {
        const k = Qt.lighter(c, 1.0)
        const h = k.hslHue, sat = k.hslSaturation
        let l = k.hslLightness
        function ok(col) {
            for (let i = 0; i < backgrounds.length; ++i)
                if (contrast(col, backgrounds[i]) < 4.5) return false
            return true
        }
        let col = k
        for (let i = 0; i < 100 && !ok(col); ++i) {
            l = dark ? Math.min(1, l + 0.01) : Math.max(0, l - 0.01)
            col = Qt.hsla(h < 0 ? 0 : h, sat, l, 1)
        }
        return col
    }
    function darkenFor(c, fg) {
        const k = Qt.lighter(c, 1.0)
        let l = k.hslLightness
        let col = k
        for (let i = 0; i < 100 && contrast(fg, col) < 4.5; ++i) {
            l = Math.max(0, l - 0.01)
            col = Qt.hsla(k.hslHue < 0 ? 0 : k.hslHue, k.hslSaturation, l, 1)
        }
        return col
    }
    // The title of the settings or option row that holds a control: its accessible name.
    function rowTitle(item) {
        for (let p = item ? item.parent : null; p; p = p.parent)
            if (typeof p.title === "string" && p.title !== "") return p.title
        return ""
    }

    // Qt.lighter with factor 1 turns a colour name or string into a colour without changing it.
    function alpha(c, a) {
        const k = Qt.lighter(c, 1.0)
        return Qt.rgba(k.r, k.g, k.b, a)
    }
}
