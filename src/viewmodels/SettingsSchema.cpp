#include "viewmodels/SettingsSchema.h"

#include "viewmodels/SettingsViewModel.h"

#include <QHash>
#include <QStringList>

namespace {

using Type = SettingsSchema::Type;

SettingsSchema::Entry boolean(const char* key, const char* property, bool def)
{
    return {QString::fromLatin1(key), QString::fromLatin1(property), Type::Bool, def};
}

SettingsSchema::Entry integer(const char* key, const char* property, int def, int minimum, int maximum)
{
    return {QString::fromLatin1(key), QString::fromLatin1(property), Type::Int, def, minimum, maximum};
}

SettingsSchema::Entry text(const char* key, const char* property, const char* def)
{
    return {QString::fromLatin1(key), QString::fromLatin1(property), Type::String, QString::fromLatin1(def)};
}

// The value as the log shows it: text quoted, so that an empty or blank value can be told apart.
QString shown(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QStringList)
        return QStringLiteral("\"%1\"").arg(v.toStringList().join(QStringLiteral(", ")));
    if (v.metaType().id() == QMetaType::QString || v.metaType().id() == QMetaType::QByteArray)
        return QStringLiteral("\"%1\"").arg(v.toString());
    return v.toString();
}

bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

const QList<SettingsSchema::Entry>& SettingsSchema::entries()
{
    using CameraOutput = SettingsViewModel::CameraOutput;
    // The index settings are the positions of the window's segmented choices; their ranges are the choices.
    static const QList<Entry> table{
        text("appearance/language", "language", ""), // "" follows the system; any locale name otherwise
        boolean("appearance/darkTheme", "darkTheme", true),
        text("appearance/accent", "accentColor", "#8B7CFF"),
        boolean("appearance/telemetryOverlay", "telemetryOverlay", true),
        boolean("appearance/compactSidebar", "compactSidebar", false),
        boolean("appearance/launchAtLogin", "launchAtLogin", false),
        boolean("engine/hardwareAccel", "hardwareAccel", true),
        boolean("engine/gpuProcessing", "gpuProcessing", true),
        integer("engine/protocol", "streamProtocol", 1, 0, 2),     // MJPEG, H.264, H.265
        integer("engine/preset", "encoderPreset", 1, 0, 2),        // quality, balanced, speed
        integer("engine/maxResolution", "maxResolution", 1, 0, 2), // 720p, 1080p, 4K
        integer("virtualcam/output", "cameraOutput", int(CameraOutput::Both), int(CameraOutput::KernelDevice),
                int(CameraOutput::Both)),
        integer("engine/keyframeInterval", "keyframeInterval", 2, 1, 10), // seconds
        // Pictures held back before display; each is a whole decoded frame in memory.
        integer("engine/bufferedFrames", "bufferedFrames", 0, 0, 8),
        boolean("updates/autoDownload", "autoUpdate", true),
        integer("updates/frequency", "updateFrequency", 1, 0, 2), // on launch, daily, weekly
        boolean("network/autoDiscovery", "autoDiscovery", true),
        // Outside the privileged range, which an unprivileged program cannot listen on.
        integer("connection/port", "listenPort", 8080, 1024, 65535),
        boolean("network/autoReconnect", "autoReconnect", true),
        boolean("network/restrictSubnet", "restrictSubnet", true),
        boolean("sources/captureSystemAudio", "captureSystemAudio", false),
        boolean("sources/localPlayback", "localPlayback", true),
        integer("sources/micVolume", "micVolume", 100, 0, 200), // percent gain
        integer("sources/speakerVolume", "speakerVolume", 100, 0, 200),
        integer("sources/appCapture", "appCapture", 0, 0, 1), // off, pick app
        integer("sources/sampleRate", "sampleRate", 1, 0, 2), // 44.1, 48, 96 kHz
        integer("sources/bufferSize", "bufferSize", 1, 0, 2), // low, medium, high
        integer("sources/channels", "channels", 1, 0, 1),     // mono, stereo
        boolean("sources/noiseGate", "noiseGate", true),
        boolean("sources/monitorMute", "monitorMute", false),
        boolean("optimize/adaptiveBitrate", "adaptiveBitrate", true),
        boolean("optimize/adaptiveResolution", "adaptiveResolution", true),
        boolean("optimize/lowLightBoost", "lowLightBoost", false),
        boolean("optimize/noiseReduction", "noiseReduction", true),
        boolean("optimize/mirrorImage", "mirrorImage", false),
        integer("optimize/colorProfile", "colorProfile", 0, 0, 2),       // auto, sRGB, P3
        integer("optimize/audioSampleRate", "audioSampleRate", 1, 0, 2), // 44.1, 48, 96 kHz
        boolean("sources/micEnabled", "", false),
        // The last phone connected to; any port a phone may listen on.
        text("connection/host", "", ""),
        integer("connection/lastPort", "", 8080, 1, 65535),
        // The phone server for browsers: off until the user turns it on; its TLS port; the address the
        // pairing QR code names (empty: the first of this computer's addresses).
        boolean("browserPhones/enabled", "", false),
        integer("browserPhones/port", "", 8443, 1024, 65535),
        text("browserPhones/address", "", ""),
    };
    return table;
}

const SettingsSchema::Entry* SettingsSchema::find(const QString& key)
{
    static const QHash<QString, const Entry*> byKey = [] {
        QHash<QString, const Entry*> h;
        for (const Entry& e : entries())
            h.insert(e.key, &e);
        return h;
    }();
    return byKey.value(key, nullptr);
}

const SettingsSchema::Entry* SettingsSchema::findProperty(const QString& property)
{
    static const QHash<QString, const Entry*> byProperty = [] {
        QHash<QString, const Entry*> h;
        for (const Entry& e : entries()) {
            if (!e.property.isEmpty())
                h.insert(e.property, &e);
        }
        return h;
    }();
    return byProperty.value(property, nullptr);
}

SettingsSchema::Checked SettingsSchema::check(const Entry& entry, const QVariant& raw)
{
    if (!raw.isValid())
        return {entry.defaultValue, {}};
    const bool isText = raw.metaType().id() == QMetaType::QString;
    const auto wrong = [&raw](const QString& wanted) {
        return QStringLiteral("is ") + shown(raw) + QStringLiteral(", not ") + wanted;
    };
    switch (entry.type) {
    case Type::Bool: {
        if (raw.metaType().id() == QMetaType::Bool)
            return {raw, {}};
        // QSettings writes true/false; a hand-edited 1/0 means the same.
        const QString t = isText ? raw.toString().trimmed().toLower() : QString();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            return {true, {}};
        if (t == QLatin1String("false") || t == QLatin1String("0"))
            return {false, {}};
        return {entry.defaultValue, wrong(QStringLiteral("true or false"))};
    }
    case Type::Int: {
        bool ok = false;
        qlonglong n = 0;
        if (isNumber(raw)) {
            n = raw.toLongLong(&ok);
        } else if (isText) {
            n = raw.toString().trimmed().toLongLong(&ok, 10);
        }
        if (!ok)
            return {entry.defaultValue, wrong(QStringLiteral("a whole number"))};
        if (n < entry.minimum || n > entry.maximum) {
            const int nearest = n < entry.minimum ? entry.minimum : entry.maximum;
            return {
                nearest,
                QStringLiteral("is %1, outside %2–%3").arg(QString::number(n)).arg(entry.minimum).arg(entry.maximum)};
        }
        return {int(n), {}};
    }
    case Type::String:
        if (isText)
            return {raw, {}};
        return {entry.defaultValue, wrong(QStringLiteral("one piece of text"))};
    }
    return {entry.defaultValue, {}};
}
