// Lives on the GUI thread; owned by AppController, created after the Settings store and destroyed before it.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Declared rather than included: the class holds only a pointer to the store, so an incomplete
// type is enough here. Code that calls into the store, such as SetupCheckViewModel.cpp, includes
// viewmodels/Settings.h itself.
class Settings;

// Every user-facing preference as a notifying property. Nothing is cached: each read goes to the store,
// so a value written elsewhere through the same file is seen at once. Defaults and ranges are those of
// SettingsSchema; a value set outside its range is stored as the nearest one in range.
class SettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppController")
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool darkTheme READ darkTheme WRITE setDarkTheme NOTIFY darkThemeChanged)
    Q_PROPERTY(QString accentColor READ accentColor WRITE setAccentColor NOTIFY accentColorChanged)
    Q_PROPERTY(bool telemetryOverlay READ telemetryOverlay WRITE setTelemetryOverlay NOTIFY telemetryOverlayChanged)
    Q_PROPERTY(bool compactSidebar READ compactSidebar WRITE setCompactSidebar NOTIFY compactSidebarChanged)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged)
    Q_PROPERTY(bool hardwareAccel READ hardwareAccel WRITE setHardwareAccel NOTIFY hardwareAccelChanged)
    Q_PROPERTY(bool gpuProcessing READ gpuProcessing WRITE setGpuProcessing NOTIFY gpuProcessingChanged)
    Q_PROPERTY(int streamProtocol READ streamProtocol WRITE setStreamProtocol NOTIFY streamProtocolChanged)
    Q_PROPERTY(int encoderPreset READ encoderPreset WRITE setEncoderPreset NOTIFY encoderPresetChanged)
    Q_PROPERTY(int maxResolution READ maxResolution WRITE setMaxResolution NOTIFY maxResolutionChanged)
    // Which camera outputs the "Virtual Camera" switch feeds.
    Q_PROPERTY(CameraOutput cameraOutput READ cameraOutput WRITE setCameraOutput NOTIFY cameraOutputChanged)
    Q_PROPERTY(int keyframeInterval READ keyframeInterval WRITE setKeyframeInterval NOTIFY keyframeIntervalChanged)
    Q_PROPERTY(int bufferedFrames READ bufferedFrames WRITE setBufferedFrames NOTIFY bufferedFramesChanged)
    Q_PROPERTY(bool autoUpdate READ autoUpdate WRITE setAutoUpdate NOTIFY autoUpdateChanged)
    Q_PROPERTY(int updateFrequency READ updateFrequency WRITE setUpdateFrequency NOTIFY updateFrequencyChanged)
    Q_PROPERTY(bool autoDiscovery READ autoDiscovery WRITE setAutoDiscovery NOTIFY autoDiscoveryChanged)
    Q_PROPERTY(int listenPort READ listenPort WRITE setListenPort NOTIFY listenPortChanged)
    Q_PROPERTY(bool autoReconnect READ autoReconnect WRITE setAutoReconnect NOTIFY autoReconnectChanged)
    Q_PROPERTY(bool restrictSubnet READ restrictSubnet WRITE setRestrictSubnet NOTIFY restrictSubnetChanged)
    Q_PROPERTY(
        bool captureSystemAudio READ captureSystemAudio WRITE setCaptureSystemAudio NOTIFY captureSystemAudioChanged)
    Q_PROPERTY(bool localPlayback READ localPlayback WRITE setLocalPlayback NOTIFY localPlaybackChanged)
    Q_PROPERTY(int micVolume READ micVolume WRITE setMicVolume NOTIFY micVolumeChanged)
    Q_PROPERTY(int speakerVolume READ speakerVolume WRITE setSpeakerVolume NOTIFY speakerVolumeChanged)
    Q_PROPERTY(int appCapture READ appCapture WRITE setAppCapture NOTIFY appCaptureChanged)
    Q_PROPERTY(int sampleRate READ sampleRate WRITE setSampleRate NOTIFY sampleRateChanged)
    Q_PROPERTY(int bufferSize READ bufferSize WRITE setBufferSize NOTIFY bufferSizeChanged)
    Q_PROPERTY(int channels READ channels WRITE setChannels NOTIFY channelsChanged)
    Q_PROPERTY(bool noiseGate READ noiseGate WRITE setNoiseGate NOTIFY noiseGateChanged)
    Q_PROPERTY(bool monitorMute READ monitorMute WRITE setMonitorMute NOTIFY monitorMuteChanged)
    Q_PROPERTY(bool adaptiveBitrate READ adaptiveBitrate WRITE setAdaptiveBitrate NOTIFY adaptiveBitrateChanged)
    Q_PROPERTY(
        bool adaptiveResolution READ adaptiveResolution WRITE setAdaptiveResolution NOTIFY adaptiveResolutionChanged)
    Q_PROPERTY(bool lowLightBoost READ lowLightBoost WRITE setLowLightBoost NOTIFY lowLightBoostChanged)
    Q_PROPERTY(bool noiseReduction READ noiseReduction WRITE setNoiseReduction NOTIFY noiseReductionChanged)
    Q_PROPERTY(bool mirrorImage READ mirrorImage WRITE setMirrorImage NOTIFY mirrorImageChanged)
    Q_PROPERTY(int colorProfile READ colorProfile WRITE setColorProfile NOTIFY colorProfileChanged)
    Q_PROPERTY(int audioSampleRate READ audioSampleRate WRITE setAudioSampleRate NOTIFY audioSampleRateChanged)
    // The settings file when it cannot be written, for the notice in the window; empty when all is well.
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)
    // Per property name, from SettingsSchema: {"defaultValue"}, and {"minimum", "maximum"} for numbers; for
    // the controls that show a range.
    Q_PROPERTY(QVariantMap schema READ schema CONSTANT)
    Q_PROPERTY(bool unsavedChanges READ unsavedChanges NOTIFY saveErrorChanged)

public:
    // The numbers are those stored in the settings file.
    enum class CameraOutput { KernelDevice = 0, PipeWire = 1, Both = 2 };
    // Has to stand after the enum's definition. It puts the names into the meta-object, so QML can
    // use them for cameraOutput although it cannot create this class. As the settings file holds
    // the numbers, a new output needs a fresh one: renumbering would change what existing files
    // mean.
    Q_ENUM(CameraOutput)

    SettingsViewModel(Settings* settings, QObject* parent);

    // The getters are the READ side of the properties above, and moc's generated code calls them
    // by these names, so renaming one alone breaks the build. A new setting needs its Q_PROPERTY
    // line, getter, setter and signal together.
    QString language() const;
    bool darkTheme() const;
    QString accentColor() const;
    bool telemetryOverlay() const;
    bool compactSidebar() const;
    bool launchAtLogin() const;
    bool hardwareAccel() const;
    bool gpuProcessing() const;
    // A bare number: unlike cameraOutput, this choice has no enum declared here, so its callers
    // have to agree on the meaning of the values by other means. The same goes for encoderPreset
    // and colorProfile.
    int streamProtocol() const;
    int encoderPreset() const;
    // An index, not a pixel count. SetupCheckViewModel::environmentFor() clamps it to 0..2 and
    // looks it up in its size tables: 0 gives 1280 x 720 and 2 gives 3840 x 2160. Another choice
    // means extending those tables and that clamp as well.
    int maxResolution() const;
    CameraOutput cameraOutput() const;
    int keyframeInterval() const;
    int bufferedFrames() const;
    bool autoUpdate() const;
    int updateFrequency() const;
    bool autoDiscovery() const;
    // SetupCheckViewModel::environmentFor() reads this when a run of the checks is prepared, so a
    // run looks at the port stored at its start, not at later edits.
    int listenPort() const;
    bool autoReconnect() const;
    bool restrictSubnet() const;
    bool captureSystemAudio() const;
    bool localPlayback() const;
    int micVolume() const;
    int speakerVolume() const;
    int appCapture() const;
    int sampleRate() const;
    int bufferSize() const;
    int channels() const;
    bool noiseGate() const;
    bool monitorMute() const;
    bool adaptiveBitrate() const;
    bool adaptiveResolution() const;
    bool lowLightBoost() const;
    bool noiseReduction() const;
    bool mirrorImage() const;
    int colorProfile() const;
    // Separate from sampleRate: a property with its own setter and notify signal, so a binding to
    // one is not re-evaluated by the other's signal.
    int audioSampleRate() const;
    // Goes with unsavedChanges(): both properties name saveErrorChanged, so one emission makes QML
    // read the two again together.
    QString saveError() const;
    // Declared CONSTANT, so QML bindings do not listen for a change and the map has to stay the
    // same for the object's life. The entry for a number, such as micVolume, gives a slider its
    // two ends; the entry for a bool has no range to offer.
    QVariantMap schema() const;
    // Changes kept in memory only until the settings file can be written again.
    bool unsavedChanges() const;

    // Assigning to a property in QML calls its setter here. The result of change() is what lets a
    // setter tell a real change from the same value written again; signalling in both cases could
    // make controls bound in both directions trigger each other needlessly.
    void setLanguage(const QString& value);
    void setDarkTheme(bool value);
    void setAccentColor(const QString& value);
    void setTelemetryOverlay(bool value);
    void setCompactSidebar(bool value);
    void setLaunchAtLogin(bool value);
    void setHardwareAccel(bool value);
    void setGpuProcessing(bool value);
    void setStreamProtocol(int value);
    void setEncoderPreset(int value);
    void setMaxResolution(int value);
    // Takes the enum class, so C++ code cannot pass a bare index by mistake, as it could with
    // setMaxResolution(): an int needs an explicit cast.
    void setCameraOutput(CameraOutput value);
    void setKeyframeInterval(int value);
    void setBufferedFrames(int value);
    void setAutoUpdate(bool value);
    void setUpdateFrequency(int value);
    void setAutoDiscovery(bool value);
    // The stored port can differ from the one asked for. If the store already holds the upper
    // limit, asking for one more leaves it there, so nothing stored changes and change() returns
    // false. A field still showing the typed number has to read listenPort back.
    void setListenPort(int value);
    void setAutoReconnect(bool value);
    void setRestrictSubnet(bool value);
    void setCaptureSystemAudio(bool value);
    void setLocalPlayback(bool value);
    void setMicVolume(int value);
    void setSpeakerVolume(int value);
    void setAppCapture(int value);
    void setSampleRate(int value);
    void setBufferSize(int value);
    void setChannels(int value);
    void setNoiseGate(bool value);
    void setMonitorMute(bool value);
    void setAdaptiveBitrate(bool value);
    void setAdaptiveResolution(bool value);
    void setLowLightBoost(bool value);
    void setNoiseReduction(bool value);
    void setMirrorImage(bool value);
    void setColorProfile(int value);
    void setAudioSampleRate(int value);

    // The third-party licence texts shipped next to the program (see LicenseText).
    Q_INVOKABLE QVariantMap thirdPartyNotices() const;

signals:
    // The change signals carry no value: a handler calls the getter, which reads the store at that
    // moment. After several quick changes a late handler therefore sees the newest value, not the
    // one that caused its signal.
    void languageChanged();
    void darkThemeChanged();
    void accentColorChanged();
    void telemetryOverlayChanged();
    void compactSidebarChanged();
    void launchAtLoginChanged();
    void hardwareAccelChanged();
    void gpuProcessingChanged();
    void streamProtocolChanged();
    void encoderPresetChanged();
    void maxResolutionChanged();
    void cameraOutputChanged();
    void keyframeIntervalChanged();
    void bufferedFramesChanged();
    void autoUpdateChanged();
    void updateFrequencyChanged();
    void autoDiscoveryChanged();
    void listenPortChanged();
    void autoReconnectChanged();
    void restrictSubnetChanged();
    void captureSystemAudioChanged();
    void localPlaybackChanged();
    void micVolumeChanged();
    void speakerVolumeChanged();
    void appCaptureChanged();
    void sampleRateChanged();
    void bufferSizeChanged();
    void channelsChanged();
    void noiseGateChanged();
    void monitorMuteChanged();
    void adaptiveBitrateChanged();
    void adaptiveResolutionChanged();
    void lowLightBoostChanged();
    void noiseReductionChanged();
    void mirrorImageChanged();
    void colorProfileChanged();
    void audioSampleRateChanged();
    // Announces both saveError and unsavedChanges, which has no signal of its own. Code that
    // alters either state has to emit it, or a notice bound to them goes stale.
    void saveErrorChanged();

private:
    // The stored value of the setting shown by `property`.
    QVariant get(const char* property) const;
    // Stores `value` for the setting shown by `property`; true when what is stored changed.
    bool change(const char* property, const QVariant& value);

    // A plain pointer does not turn null when the store goes, so the order of destruction given at
    // the top is a requirement. Its constness does not extend to the store: const getters may
    // still call non-const functions on it.
    Settings* m_settings; // not owned
};
