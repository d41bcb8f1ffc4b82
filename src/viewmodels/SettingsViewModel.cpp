/*
 * Gives each setting the window edits a typed getter, setter and change signal, while the values
 * themselves stay in the Settings store. A getter or setter passes its property name to get() or
 * change(), which look up the file key in SettingsSchema and go through the store, where the value
 * is checked against its entry. A setter emits its signal only when the stored value really
 * changed. The names passed here must therefore match the property column of the schema table
 * exactly. Save failures travel the other way, from the store's signal to this object's own.
 */
#include "viewmodels/SettingsViewModel.h"

#include "viewmodels/Autostart.h"
#include "viewmodels/LicenseText.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsSchema.h"

SettingsViewModel::SettingsViewModel(Settings* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
{
    // The store uses one signal for both its save error and its unsaved flag, so saveErrorChanged
    // is emitted when either of them changes.
    connect(m_settings, &Settings::saveStateChanged, this, &SettingsViewModel::saveErrorChanged);
    if (launchAtLogin())
        Autostart::refresh();
}

// The text is the path of the settings file, not a message to show as it is; it is empty while no
// failure is known.
QString SettingsViewModel::saveError() const
{
    return m_settings->saveError();
}

// Not the same as a non-empty saveError(): a read-only file sets the error at start, but this
// turns true only once a write has failed.
bool SettingsViewModel::unsavedChanges() const
{
    return m_settings->hasUnsavedChanges();
}

// The map is keyed by property name, not by file key. For example, listenPort maps to a default of
// 8080, a minimum of 1024 and a maximum of 65535, while darkTheme has only its default.
QVariantMap SettingsViewModel::schema() const
{
    QVariantMap out;
    for (const SettingsSchema::Entry& e : SettingsSchema::entries()) {
        // Values without a property, such as connection/host, would all land under the same empty
        // key.
        if (e.property.isEmpty())
            continue;
        QVariantMap m{{QStringLiteral("defaultValue"), e.defaultValue}};
        // Other types leave both limits at 0, which a reader of the map would take for a real
        // range.
        if (e.type == SettingsSchema::Type::Int) {
            m.insert(QStringLiteral("minimum"), e.minimum);
            m.insert(QStringLiteral("maximum"), e.maximum);
        }
        out.insert(e.property, m);
    }
    return out;
}

// Reading can also write: when the stored value does not fit its entry, the store replaces it and
// queues a save, even though this method is const. An unknown name stops a debug build at the
// assertion; in a release build it gives an invalid QVariant, which the getters turn into false, 0
// or an empty string.
QVariant SettingsViewModel::get(const char* property) const
{
    const SettingsSchema::Entry* entry = SettingsSchema::findProperty(QString::fromLatin1(property));
    Q_ASSERT(entry);
    return entry ? m_settings->value(entry->key) : QVariant();
}

// Compares after the value has been brought into range, not before. With 0 stored, a
// bufferedFrames of 20 is kept as 8 and gives true; a second call with 20 gives false, since 8 is
// already stored.
bool SettingsViewModel::change(const char* property, const QVariant& value)
{
    const SettingsSchema::Entry* entry = SettingsSchema::findProperty(QString::fromLatin1(property));
    Q_ASSERT(entry);
    return entry && m_settings->setValue(entry->key, value);
}

// Like the getters below, this keeps no copy and asks the store each time, so a handler of the
// change signal already reads the new value.
QString SettingsViewModel::language() const
{
    return get("language").toString();
}

bool SettingsViewModel::darkTheme() const
{
    return get("darkTheme").toBool();
}

QString SettingsViewModel::accentColor() const
{
    return get("accentColor").toString();
}

bool SettingsViewModel::telemetryOverlay() const
{
    return get("telemetryOverlay").toBool();
}

bool SettingsViewModel::compactSidebar() const
{
    return get("compactSidebar").toBool();
}

bool SettingsViewModel::launchAtLogin() const
{
    return get("launchAtLogin").toBool();
}

bool SettingsViewModel::hardwareAccel() const
{
    return get("hardwareAccel").toBool();
}

bool SettingsViewModel::gpuProcessing() const
{
    return get("gpuProcessing").toBool();
}

// A position in the window's choices, not a protocol number: 0 is MJPEG, 1 H.264 and 2 H.265.
int SettingsViewModel::streamProtocol() const
{
    return get("streamProtocol").toInt();
}

int SettingsViewModel::encoderPreset() const
{
    return get("encoderPreset").toInt();
}

int SettingsViewModel::maxResolution() const
{
    return get("maxResolution").toInt();
}

SettingsViewModel::CameraOutput SettingsViewModel::cameraOutput() const
{
    // The cast relies on the table's range for this entry, which runs from KernelDevice to Both; a
    // new enumerator outside it would be clamped by the store.
    return CameraOutput(get("cameraOutput").toInt());
}

int SettingsViewModel::keyframeInterval() const
{
    return get("keyframeInterval").toInt();
}

int SettingsViewModel::bufferedFrames() const
{
    return get("bufferedFrames").toInt();
}

bool SettingsViewModel::autoUpdate() const
{
    return get("autoUpdate").toBool();
}

int SettingsViewModel::updateFrequency() const
{
    return get("updateFrequency").toInt();
}

bool SettingsViewModel::autoDiscovery() const
{
    return get("autoDiscovery").toBool();
}

// Stored under connection/port. The port of the last phone is a separate value,
// connection/lastPort, which has no property here.
int SettingsViewModel::listenPort() const
{
    return get("listenPort").toInt();
}

bool SettingsViewModel::autoReconnect() const
{
    return get("autoReconnect").toBool();
}

bool SettingsViewModel::restrictSubnet() const
{
    return get("restrictSubnet").toBool();
}

bool SettingsViewModel::captureSystemAudio() const
{
    return get("captureSystemAudio").toBool();
}

bool SettingsViewModel::localPlayback() const
{
    return get("localPlayback").toBool();
}

int SettingsViewModel::micVolume() const
{
    return get("micVolume").toInt();
}

int SettingsViewModel::speakerVolume() const
{
    return get("speakerVolume").toInt();
}

int SettingsViewModel::appCapture() const
{
    return get("appCapture").toInt();
}

// An index (0 to 2 for 44.1, 48 and 96 kHz), not a rate in hertz. It is stored apart from
// audioSampleRate, which has the same choices under its own key.
int SettingsViewModel::sampleRate() const
{
    return get("sampleRate").toInt();
}

int SettingsViewModel::bufferSize() const
{
    return get("bufferSize").toInt();
}

int SettingsViewModel::channels() const
{
    return get("channels").toInt();
}

bool SettingsViewModel::noiseGate() const
{
    return get("noiseGate").toBool();
}

bool SettingsViewModel::monitorMute() const
{
    return get("monitorMute").toBool();
}

bool SettingsViewModel::adaptiveBitrate() const
{
    return get("adaptiveBitrate").toBool();
}

bool SettingsViewModel::adaptiveResolution() const
{
    return get("adaptiveResolution").toBool();
}

bool SettingsViewModel::lowLightBoost() const
{
    return get("lowLightBoost").toBool();
}

bool SettingsViewModel::noiseReduction() const
{
    return get("noiseReduction").toBool();
}

bool SettingsViewModel::mirrorImage() const
{
    return get("mirrorImage").toBool();
}

int SettingsViewModel::colorProfile() const
{
    return get("colorProfile").toInt();
}

int SettingsViewModel::audioSampleRate() const
{
    return get("audioSampleRate").toInt();
}

// Text entries have no range, so the string is stored as given; an empty one follows the system
// language.
void SettingsViewModel::setLanguage(const QString& value)
{
    if (change("language", value))
        emit languageChanged();
}

void SettingsViewModel::setDarkTheme(bool value)
{
    if (change("darkTheme", value))
        emit darkThemeChanged();
}

void SettingsViewModel::setAccentColor(const QString& value)
{
    if (change("accentColor", value))
        emit accentColorChanged();
}

void SettingsViewModel::setTelemetryOverlay(bool value)
{
    if (change("telemetryOverlay", value))
        emit telemetryOverlayChanged();
}

void SettingsViewModel::setCompactSidebar(bool value)
{
    if (change("compactSidebar", value))
        emit compactSidebarChanged();
}

void SettingsViewModel::setLaunchAtLogin(bool value)
{
    // Leaves early so that the autostart entry is touched only when the choice really changed.
    if (!change("launchAtLogin", value))
        return;
    emit launchAtLoginChanged();
    // Runs after the value is stored and announced, so handlers of the signal finish first if they
    // are connected directly.
    Autostart::apply(value);
}

void SettingsViewModel::setHardwareAccel(bool value)
{
    if (change("hardwareAccel", value))
        emit hardwareAccelChanged();
}

void SettingsViewModel::setGpuProcessing(bool value)
{
    if (change("gpuProcessing", value))
        emit gpuProcessingChanged();
}

void SettingsViewModel::setStreamProtocol(int value)
{
    if (change("streamProtocol", value))
        emit streamProtocolChanged();
}

void SettingsViewModel::setEncoderPreset(int value)
{
    if (change("encoderPreset", value))
        emit encoderPresetChanged();
}

void SettingsViewModel::setMaxResolution(int value)
{
    if (change("maxResolution", value))
        emit maxResolutionChanged();
}

void SettingsViewModel::setCameraOutput(CameraOutput value)
{
    // Passed as int because the schema accepts only plain integer types or text for this entry; a
    // QVariant holding the enum itself would be refused and replaced by the default.
    if (change("cameraOutput", int(value)))
        emit cameraOutputChanged();
}

void SettingsViewModel::setKeyframeInterval(int value)
{
    // Seconds, kept within 1 to 10: a value of 0 is stored as 1 and 25 as 10.
    if (change("keyframeInterval", value))
        emit keyframeIntervalChanged();
}

void SettingsViewModel::setBufferedFrames(int value)
{
    if (change("bufferedFrames", value))
        emit bufferedFramesChanged();
}

void SettingsViewModel::setAutoUpdate(bool value)
{
    if (change("autoUpdate", value))
        emit autoUpdateChanged();
}

void SettingsViewModel::setUpdateFrequency(int value)
{
    if (change("updateFrequency", value))
        emit updateFrequencyChanged();
}

void SettingsViewModel::setAutoDiscovery(bool value)
{
    if (change("autoDiscovery", value))
        emit autoDiscoveryChanged();
}

void SettingsViewModel::setListenPort(int value)
{
    // A port below 1024 is raised to it, so after a call with 80 the property reads 1024.
    if (change("listenPort", value))
        emit listenPortChanged();
}

void SettingsViewModel::setAutoReconnect(bool value)
{
    if (change("autoReconnect", value))
        emit autoReconnectChanged();
}

void SettingsViewModel::setRestrictSubnet(bool value)
{
    if (change("restrictSubnet", value))
        emit restrictSubnetChanged();
}

void SettingsViewModel::setCaptureSystemAudio(bool value)
{
    if (change("captureSystemAudio", value))
        emit captureSystemAudioChanged();
}

void SettingsViewModel::setLocalPlayback(bool value)
{
    if (change("localPlayback", value))
        emit localPlaybackChanged();
}

void SettingsViewModel::setMicVolume(int value)
{
    // Percent, where 100 is the default and 200 the most that is kept; 250 is stored as 200.
    if (change("micVolume", value))
        emit micVolumeChanged();
}

void SettingsViewModel::setSpeakerVolume(int value)
{
    if (change("speakerVolume", value))
        emit speakerVolumeChanged();
}

void SettingsViewModel::setAppCapture(int value)
{
    if (change("appCapture", value))
        emit appCaptureChanged();
}

void SettingsViewModel::setSampleRate(int value)
{
    if (change("sampleRate", value))
        emit sampleRateChanged();
}

void SettingsViewModel::setBufferSize(int value)
{
    if (change("bufferSize", value))
        emit bufferSizeChanged();
}

void SettingsViewModel::setChannels(int value)
{
    if (change("channels", value))
        emit channelsChanged();
}

void SettingsViewModel::setNoiseGate(bool value)
{
    if (change("noiseGate", value))
        emit noiseGateChanged();
}

void SettingsViewModel::setMonitorMute(bool value)
{
    if (change("monitorMute", value))
        emit monitorMuteChanged();
}

void SettingsViewModel::setAdaptiveBitrate(bool value)
{
    if (change("adaptiveBitrate", value))
        emit adaptiveBitrateChanged();
}

void SettingsViewModel::setAdaptiveResolution(bool value)
{
    if (change("adaptiveResolution", value))
        emit adaptiveResolutionChanged();
}

void SettingsViewModel::setLowLightBoost(bool value)
{
    if (change("lowLightBoost", value))
        emit lowLightBoostChanged();
}

void SettingsViewModel::setNoiseReduction(bool value)
{
    if (change("noiseReduction", value))
        emit noiseReductionChanged();
}

void SettingsViewModel::setMirrorImage(bool value)
{
    if (change("mirrorImage", value))
        emit mirrorImageChanged();
}

void SettingsViewModel::setColorProfile(int value)
{
    if (change("colorProfile", value))
        emit colorProfileChanged();
}

void SettingsViewModel::setAudioSampleRate(int value)
{
    // Takes the index of the choice. A rate such as 48000 lies outside 0 to 2 and would be stored
    // as 2, the 96 kHz choice.
    if (change("audioSampleRate", value))
        emit audioSampleRateChanged();
}

// Nothing is cached: each call looks for the file and reads it again. When it cannot be opened,
// "found" is false and the map has no "text", so the caller should check "found" first.
QVariantMap SettingsViewModel::thirdPartyNotices() const
{
    return LicenseText::thirdPartyNotices();
}
