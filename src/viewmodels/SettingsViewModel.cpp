#include "viewmodels/SettingsViewModel.h"

#include "base/Logger.h"
#include "updater/InstallLayout.h"
#include "viewmodels/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kLanguageKey = QStringLiteral("appearance/language");
const QString kDarkThemeKey = QStringLiteral("appearance/darkTheme");
const QString kAccentColorKey = QStringLiteral("appearance/accent");
const QString kTelemetryOverlayKey = QStringLiteral("appearance/telemetryOverlay");
const QString kCompactSidebarKey = QStringLiteral("appearance/compactSidebar");
const QString kLaunchAtLoginKey = QStringLiteral("appearance/launchAtLogin");
const QString kHardwareAccelKey = QStringLiteral("engine/hardwareAccel");
const QString kGpuProcessingKey = QStringLiteral("engine/gpuProcessing");
const QString kStreamProtocolKey = QStringLiteral("engine/protocol");
const QString kEncoderPresetKey = QStringLiteral("engine/preset");
const QString kMaxResolutionKey = QStringLiteral("engine/maxResolution");
const QString kCameraOutputKey = QStringLiteral("virtualcam/output");
constexpr int kCameraOutputBoth = 2;
const QString kKeyframeIntervalKey = QStringLiteral("engine/keyframeInterval");
const QString kBufferedFramesKey = QStringLiteral("engine/bufferedFrames");
const QString kAutoUpdateKey = QStringLiteral("updates/autoDownload");
const QString kUpdateFrequencyKey = QStringLiteral("updates/frequency");
const QString kAutoDiscoveryKey = QStringLiteral("network/autoDiscovery");
const QString kListenPortKey = QStringLiteral("connection/port");
const QString kAutoReconnectKey = QStringLiteral("network/autoReconnect");
const QString kRestrictSubnetKey = QStringLiteral("network/restrictSubnet");
const QString kCaptureSystemAudioKey = QStringLiteral("sources/captureSystemAudio");
const QString kLocalPlaybackKey = QStringLiteral("sources/localPlayback");
const QString kMicVolumeKey = QStringLiteral("sources/micVolume");
const QString kSpeakerVolumeKey = QStringLiteral("sources/speakerVolume");
const QString kAppCaptureKey = QStringLiteral("sources/appCapture");
const QString kSampleRateKey = QStringLiteral("sources/sampleRate");
const QString kBufferSizeKey = QStringLiteral("sources/bufferSize");
const QString kChannelsKey = QStringLiteral("sources/channels");
const QString kNoiseGateKey = QStringLiteral("sources/noiseGate");
const QString kMonitorMuteKey = QStringLiteral("sources/monitorMute");
const QString kAdaptiveBitrateKey = QStringLiteral("optimize/adaptiveBitrate");
const QString kAdaptiveResolutionKey = QStringLiteral("optimize/adaptiveResolution");
const QString kLowLightBoostKey = QStringLiteral("optimize/lowLightBoost");
const QString kNoiseReductionKey = QStringLiteral("optimize/noiseReduction");
const QString kMirrorImageKey = QStringLiteral("optimize/mirrorImage");
const QString kColorProfileKey = QStringLiteral("optimize/colorProfile");
const QString kAudioSampleRateKey = QStringLiteral("optimize/audioSampleRate");
} // namespace

SettingsViewModel::SettingsViewModel(Settings* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
{
    connect(m_settings, &Settings::saveStateChanged, this, &SettingsViewModel::saveErrorChanged);
    refreshLaunchAtLogin();
}

QString SettingsViewModel::saveError() const
{
    return m_settings->saveError();
}

bool SettingsViewModel::unsavedChanges() const
{
    return m_settings->hasUnsavedChanges();
}

QString SettingsViewModel::language() const
{
    return m_settings->value(kLanguageKey, QString()).toString();
}

bool SettingsViewModel::darkTheme() const
{
    return m_settings->value(kDarkThemeKey, true).toBool();
}

QString SettingsViewModel::accentColor() const
{
    return m_settings->value(kAccentColorKey, QStringLiteral("#8B7CFF")).toString();
}

bool SettingsViewModel::telemetryOverlay() const
{
    return m_settings->value(kTelemetryOverlayKey, true).toBool();
}

bool SettingsViewModel::compactSidebar() const
{
    return m_settings->value(kCompactSidebarKey, false).toBool();
}

bool SettingsViewModel::launchAtLogin() const
{
    return m_settings->value(kLaunchAtLoginKey, false).toBool();
}

bool SettingsViewModel::hardwareAccel() const
{
    return m_settings->value(kHardwareAccelKey, true).toBool();
}

bool SettingsViewModel::gpuProcessing() const
{
    return m_settings->value(kGpuProcessingKey, true).toBool();
}

int SettingsViewModel::streamProtocol() const
{
    return m_settings->value(kStreamProtocolKey, 1).toInt();
}

int SettingsViewModel::encoderPreset() const
{
    return m_settings->value(kEncoderPresetKey, 1).toInt();
}

int SettingsViewModel::maxResolution() const
{
    return m_settings->value(kMaxResolutionKey, 1).toInt();
}

int SettingsViewModel::cameraOutput() const
{
    const int v = m_settings->value(kCameraOutputKey, kCameraOutputBoth).toInt();
    return v >= 0 && v <= kCameraOutputBoth ? v : kCameraOutputBoth;
}

int SettingsViewModel::keyframeInterval() const
{
    return m_settings->value(kKeyframeIntervalKey, 2).toInt();
}

int SettingsViewModel::bufferedFrames() const
{
    return m_settings->value(kBufferedFramesKey, 0).toInt();
}

bool SettingsViewModel::autoUpdate() const
{
    return m_settings->value(kAutoUpdateKey, true).toBool();
}

int SettingsViewModel::updateFrequency() const
{
    return m_settings->value(kUpdateFrequencyKey, 1).toInt();
}

bool SettingsViewModel::autoDiscovery() const
{
    return m_settings->value(kAutoDiscoveryKey, true).toBool();
}

int SettingsViewModel::listenPort() const
{
    return m_settings->value(kListenPortKey, 8080).toInt();
}

bool SettingsViewModel::autoReconnect() const
{
    return m_settings->value(kAutoReconnectKey, true).toBool();
}

bool SettingsViewModel::restrictSubnet() const
{
    return m_settings->value(kRestrictSubnetKey, true).toBool();
}

bool SettingsViewModel::captureSystemAudio() const
{
    return m_settings->value(kCaptureSystemAudioKey, false).toBool();
}

bool SettingsViewModel::localPlayback() const
{
    return m_settings->value(kLocalPlaybackKey, true).toBool();
}

int SettingsViewModel::micVolume() const
{
    return m_settings->value(kMicVolumeKey, 100).toInt();
}

int SettingsViewModel::speakerVolume() const
{
    return m_settings->value(kSpeakerVolumeKey, 100).toInt();
}

int SettingsViewModel::appCapture() const
{
    return m_settings->value(kAppCaptureKey, 0).toInt();
}

int SettingsViewModel::sampleRate() const
{
    return m_settings->value(kSampleRateKey, 1).toInt();
}

int SettingsViewModel::bufferSize() const
{
    return m_settings->value(kBufferSizeKey, 1).toInt();
}

int SettingsViewModel::channels() const
{
    return m_settings->value(kChannelsKey, 1).toInt();
}

bool SettingsViewModel::noiseGate() const
{
    return m_settings->value(kNoiseGateKey, true).toBool();
}

bool SettingsViewModel::monitorMute() const
{
    return m_settings->value(kMonitorMuteKey, false).toBool();
}

bool SettingsViewModel::adaptiveBitrate() const
{
    return m_settings->value(kAdaptiveBitrateKey, true).toBool();
}

bool SettingsViewModel::adaptiveResolution() const
{
    return m_settings->value(kAdaptiveResolutionKey, true).toBool();
}

bool SettingsViewModel::lowLightBoost() const
{
    return m_settings->value(kLowLightBoostKey, false).toBool();
}

bool SettingsViewModel::noiseReduction() const
{
    return m_settings->value(kNoiseReductionKey, true).toBool();
}

bool SettingsViewModel::mirrorImage() const
{
    return m_settings->value(kMirrorImageKey, false).toBool();
}

int SettingsViewModel::colorProfile() const
{
    return m_settings->value(kColorProfileKey, 0).toInt();
}

int SettingsViewModel::audioSampleRate() const
{
    return m_settings->value(kAudioSampleRateKey, 1).toInt();
}

void SettingsViewModel::setLanguage(const QString& value)
{
    if (value == language())
        return;
    m_settings->setValue(kLanguageKey, value);
    emit languageChanged();
}

void SettingsViewModel::setDarkTheme(bool value)
{
    if (value == darkTheme())
        return;
    m_settings->setValue(kDarkThemeKey, value);
    emit darkThemeChanged();
}

void SettingsViewModel::setAccentColor(const QString& value)
{
    if (value == accentColor())
        return;
    m_settings->setValue(kAccentColorKey, value);
    emit accentColorChanged();
}

void SettingsViewModel::setTelemetryOverlay(bool value)
{
    if (value == telemetryOverlay())
        return;
    m_settings->setValue(kTelemetryOverlayKey, value);
    emit telemetryOverlayChanged();
}

void SettingsViewModel::setCompactSidebar(bool value)
{
    if (value == compactSidebar())
        return;
    m_settings->setValue(kCompactSidebarKey, value);
    emit compactSidebarChanged();
}

void SettingsViewModel::setLaunchAtLogin(bool value)
{
    if (value == launchAtLogin())
        return;
    m_settings->setValue(kLaunchAtLoginKey, value);
    emit launchAtLoginChanged();
    applyLaunchAtLogin(value);
}

void SettingsViewModel::setHardwareAccel(bool value)
{
    if (value == hardwareAccel())
        return;
    m_settings->setValue(kHardwareAccelKey, value);
    emit hardwareAccelChanged();
}

void SettingsViewModel::setGpuProcessing(bool value)
{
    if (value == gpuProcessing())
        return;
    m_settings->setValue(kGpuProcessingKey, value);
    emit gpuProcessingChanged();
}

void SettingsViewModel::setStreamProtocol(int value)
{
    if (value == streamProtocol())
        return;
    m_settings->setValue(kStreamProtocolKey, value);
    emit streamProtocolChanged();
}

void SettingsViewModel::setEncoderPreset(int value)
{
    if (value == encoderPreset())
        return;
    m_settings->setValue(kEncoderPresetKey, value);
    emit encoderPresetChanged();
}

void SettingsViewModel::setMaxResolution(int value)
{
    if (value == maxResolution())
        return;
    m_settings->setValue(kMaxResolutionKey, value);
    emit maxResolutionChanged();
}

void SettingsViewModel::setCameraOutput(int value)
{
    if (value < 0 || value > kCameraOutputBoth || value == cameraOutput())
        return;
    m_settings->setValue(kCameraOutputKey, value);
    emit cameraOutputChanged();
}

void SettingsViewModel::setKeyframeInterval(int value)
{
    if (value == keyframeInterval())
        return;
    m_settings->setValue(kKeyframeIntervalKey, value);
    emit keyframeIntervalChanged();
}

void SettingsViewModel::setBufferedFrames(int value)
{
    if (value == bufferedFrames())
        return;
    m_settings->setValue(kBufferedFramesKey, value);
    emit bufferedFramesChanged();
}

void SettingsViewModel::setAutoUpdate(bool value)
{
    if (value == autoUpdate())
        return;
    m_settings->setValue(kAutoUpdateKey, value);
    emit autoUpdateChanged();
}

void SettingsViewModel::setUpdateFrequency(int value)
{
    if (value == updateFrequency())
        return;
    m_settings->setValue(kUpdateFrequencyKey, value);
    emit updateFrequencyChanged();
}

void SettingsViewModel::setAutoDiscovery(bool value)
{
    if (value == autoDiscovery())
        return;
    m_settings->setValue(kAutoDiscoveryKey, value);
    emit autoDiscoveryChanged();
}

void SettingsViewModel::setListenPort(int value)
{
    if (value == listenPort())
        return;
    m_settings->setValue(kListenPortKey, value);
    emit listenPortChanged();
}

void SettingsViewModel::setAutoReconnect(bool value)
{
    if (value == autoReconnect())
        return;
    m_settings->setValue(kAutoReconnectKey, value);
    emit autoReconnectChanged();
}

void SettingsViewModel::setRestrictSubnet(bool value)
{
    if (value == restrictSubnet())
        return;
    m_settings->setValue(kRestrictSubnetKey, value);
    emit restrictSubnetChanged();
}

void SettingsViewModel::setCaptureSystemAudio(bool value)
{
    if (value == captureSystemAudio())
        return;
    m_settings->setValue(kCaptureSystemAudioKey, value);
    emit captureSystemAudioChanged();
}

void SettingsViewModel::setLocalPlayback(bool value)
{
    if (value == localPlayback())
        return;
    m_settings->setValue(kLocalPlaybackKey, value);
    emit localPlaybackChanged();
}

void SettingsViewModel::setMicVolume(int value)
{
    if (value == micVolume())
        return;
    m_settings->setValue(kMicVolumeKey, value);
    emit micVolumeChanged();
}

void SettingsViewModel::setSpeakerVolume(int value)
{
    if (value == speakerVolume())
        return;
    m_settings->setValue(kSpeakerVolumeKey, value);
    emit speakerVolumeChanged();
}

void SettingsViewModel::setAppCapture(int value)
{
    if (value == appCapture())
        return;
    m_settings->setValue(kAppCaptureKey, value);
    emit appCaptureChanged();
}

void SettingsViewModel::setSampleRate(int value)
{
    if (value == sampleRate())
        return;
    m_settings->setValue(kSampleRateKey, value);
    emit sampleRateChanged();
}

void SettingsViewModel::setBufferSize(int value)
{
    if (value == bufferSize())
        return;
    m_settings->setValue(kBufferSizeKey, value);
    emit bufferSizeChanged();
}

void SettingsViewModel::setChannels(int value)
{
    if (value == channels())
        return;
    m_settings->setValue(kChannelsKey, value);
    emit channelsChanged();
}

void SettingsViewModel::setNoiseGate(bool value)
{
    if (value == noiseGate())
        return;
    m_settings->setValue(kNoiseGateKey, value);
    emit noiseGateChanged();
}

void SettingsViewModel::setMonitorMute(bool value)
{
    if (value == monitorMute())
        return;
    m_settings->setValue(kMonitorMuteKey, value);
    emit monitorMuteChanged();
}

void SettingsViewModel::setAdaptiveBitrate(bool value)
{
    if (value == adaptiveBitrate())
        return;
    m_settings->setValue(kAdaptiveBitrateKey, value);
    emit adaptiveBitrateChanged();
}

void SettingsViewModel::setAdaptiveResolution(bool value)
{
    if (value == adaptiveResolution())
        return;
    m_settings->setValue(kAdaptiveResolutionKey, value);
    emit adaptiveResolutionChanged();
}

void SettingsViewModel::setLowLightBoost(bool value)
{
    if (value == lowLightBoost())
        return;
    m_settings->setValue(kLowLightBoostKey, value);
    emit lowLightBoostChanged();
}

void SettingsViewModel::setNoiseReduction(bool value)
{
    if (value == noiseReduction())
        return;
    m_settings->setValue(kNoiseReductionKey, value);
    emit noiseReductionChanged();
}

void SettingsViewModel::setMirrorImage(bool value)
{
    if (value == mirrorImage())
        return;
    m_settings->setValue(kMirrorImageKey, value);
    emit mirrorImageChanged();
}

void SettingsViewModel::setColorProfile(int value)
{
    if (value == colorProfile())
        return;
    m_settings->setValue(kColorProfileKey, value);
    emit colorProfileChanged();
}

void SettingsViewModel::setAudioSampleRate(int value)
{
    if (value == audioSampleRate())
        return;
    m_settings->setValue(kAudioSampleRateKey, value);
    emit audioSampleRateChanged();
}

QString SettingsViewModel::autostartEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
           QStringLiteral("/autostart/Lumenor.desktop");
}

QString SettingsViewModel::desktopExecValue(const QString& program)
{
    // Characters that force an argument of Exec= into double quotes.
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#`");
    // Inside double quotes these four keep their literal meaning only behind a backslash.
    static const QString kQuotedEscapes = QStringLiteral("\"`$\\");

    bool needsQuotes = false;
    for (const QChar c : program) {
        if (kReserved.contains(c)) {
            needsQuotes = true;
            break;
        }
    }

    QString arg;
    if (needsQuotes) {
        arg.reserve(program.size() + 8);
        arg += QLatin1Char('"');
        for (const QChar c : program) {
            if (kQuotedEscapes.contains(c))
                arg += QLatin1Char('\\');
            arg += c;
        }
        arg += QLatin1Char('"');
    } else {
        arg = program;
    }
    // A lone % would start a field code.
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));

    // Readers undo the string escapes of the key file before the quoting, so they are applied last here.
    QString value;
    value.reserve(arg.size() + 8);
    for (const QChar c : arg) {
        switch (c.unicode()) {
        case '\\':
            value += QStringLiteral("\\\\");
            break;
        case '\n':
            value += QStringLiteral("\\n");
            break;
        case '\t':
            value += QStringLiteral("\\t");
            break;
        case '\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += c;
            break;
        }
    }
    return value;
}

QString SettingsViewModel::autostartProgram(const QString& runningExe, const QString& installRoot)
{
    if (!installRoot.isEmpty()) {
        const QString versions = QFileInfo(lu::versionsDir(installRoot)).canonicalFilePath();
        const QString exe = QFileInfo(runningExe).canonicalFilePath();
        const QString launcher = lu::currentLink(installRoot) + QLatin1Char('/') + lu::appLauncherName();
        if (!versions.isEmpty() && exe.startsWith(versions + QLatin1Char('/')) && QFileInfo::exists(launcher))
            return launcher;
    }
    return runningExe;
}

QString SettingsViewModel::autostartEntryText(const QString& program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Lumenor\n"
                          "Exec=%1 %2\n"
                          "StartupNotify=false\n"
                          "Hidden=false\n")
        .arg(desktopExecValue(program), backgroundOption());
}

void SettingsViewModel::applyLaunchAtLogin(bool enabled)
{
    // Failures stay silent: the preference keeps its value and the entry simply is not there.
    const QString entry = autostartEntryPath();
    QDir().mkpath(QFileInfo(entry).absolutePath());
    if (!enabled) {
        QFile::remove(entry);
        return;
    }
    QFile file(entry);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(
        autostartEntryText(autostartProgram(QCoreApplication::applicationFilePath(), lu::installRoot())).toUtf8());
}

void SettingsViewModel::refreshLaunchAtLogin()
{
    if (!launchAtLogin())
        return;
    const QString wanted =
        autostartEntryText(autostartProgram(QCoreApplication::applicationFilePath(), lu::installRoot()));
    // An entry the user removed through the desktop's own settings stays removed.
    QFile file(autostartEntryPath());
    if (!file.open(QIODevice::ReadOnly) || QString::fromUtf8(file.readAll()) == wanted)
        return;
    file.close();
    LU_INFO("Updating the launch-at-login entry {}", autostartEntryPath());
    applyLaunchAtLogin(true);
}

QVariantMap SettingsViewModel::thirdPartyNotices() const
{
    // Far above the size of any notices file; a larger file is cut rather than loaded whole.
    static constexpr qint64 kMaxNoticeBytes = 4 * 1024 * 1024;
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/third-party-notices.txt");
    QFile f(path);
    QVariantMap result{{QStringLiteral("path"), path}, {QStringLiteral("found"), false}};
    if (!f.open(QIODevice::ReadOnly))
        return result;
    result.insert(QStringLiteral("found"), true);
    result.insert(QStringLiteral("text"), QString::fromUtf8(f.read(kMaxNoticeBytes)));
    return result;
}
