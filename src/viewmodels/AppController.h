#pragma once
// Owns and wires every runtime object of Lumenor; QML singleton. Lives on the GUI thread; created by main
// through create() with the QML engine as its Qt parent, which deletes it at exit.

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <memory>

class QQmlEngine;
class QJSEngine;

class AudioEncoder;
class AudioServerWatch;
class AudioViewModel;
class BrowserPhonesViewModel;
class CameraControlViewModel;
class ConnectionViewModel;
class DeviceDiscovery;
class DeviceListModel;
class FramePipeline;
class FrameSource;
class GpuBackend;
class PipeWireCamera;
class Settings;
class SettingsViewModel;
class StreamReceiver;
class StreamRelay;
class SystemAudioCapture;
class V4L2LoopbackWriter;
class VirtualCamViewModel;
class SetupCheckViewModel;
class VirtualMicSink;

class AppController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("AudioViewModel.h")
    Q_MOC_INCLUDE("BrowserPhonesViewModel.h")
    Q_MOC_INCLUDE("CameraControlViewModel.h")
    Q_MOC_INCLUDE("ConnectionViewModel.h")
    Q_MOC_INCLUDE("DeviceListModel.h")
    Q_MOC_INCLUDE("FrameSource.h")
    Q_MOC_INCLUDE("SettingsViewModel.h")
    Q_MOC_INCLUDE("VirtualCamViewModel.h")
    Q_MOC_INCLUDE("SetupCheckViewModel.h")
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(DeviceListModel* devices READ devicesModel CONSTANT)
    Q_PROPERTY(ConnectionViewModel* connection READ connectionModel CONSTANT)
    Q_PROPERTY(VirtualCamViewModel* virtualCam READ virtualCamModel CONSTANT)
    Q_PROPERTY(SettingsViewModel* settings READ settingsModel CONSTANT)
    Q_PROPERTY(CameraControlViewModel* cameraControl READ cameraControlModel CONSTANT)
    Q_PROPERTY(AudioViewModel* audio READ audioModel CONSTANT)
    Q_PROPERTY(FrameSource* frameSource READ frameSourceObject CONSTANT)
    Q_PROPERTY(SetupCheckViewModel* setupCheck READ setupCheckModel CONSTANT)
    Q_PROPERTY(BrowserPhonesViewModel* browserPhones READ browserPhonesModel CONSTANT)
    Q_PROPERTY(QString gpuBackend READ gpuBackendText NOTIFY gpuBackendChanged)
    Q_PROPERTY(QString cudaVersion READ cudaVersionText CONSTANT)
    Q_PROPERTY(QString activePage READ activePageName WRITE setActivePage NOTIFY activePageChanged)
    Q_PROPERTY(bool firewallBlocked READ isFirewallBlocked NOTIFY firewallBlockedChanged)

public:
    static constexpr int RECEIVE_TIMEOUT_MS = 5000;
    static constexpr int RECONNECT_MAX_ATTEMPTS = 40;

    // No default argument: a default-constructible singleton would be built by QML itself, bypassing create().
    explicit AppController(QObject* parent);
    ~AppController() override;

    static AppController* instance();
    static AppController* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    void init();
    void selectGpuBackend();
    QJsonArray advertisedCodecs() const;
    void scheduleReconnect();

    // Saturating software gain for signed 16-bit little-endian PCM, 0-200 percent.
    static QByteArray applyGainPercent(const QByteArray& pcm, int percent);
    void updateMicSink();
    void updateSpeakerCapture();

    Q_INVOKABLE void connectToDevice(const QString& name, const QString& host, int port, const QString& deviceId);
    Q_INVOKABLE void connectManual(const QString& ip);
    Q_INVOKABLE void disconnectDevice();
    // The planned reconnect attempt starts at once; stopReconnecting gives up on the lost phone.
    Q_INVOKABLE void retryNow();
    Q_INVOKABLE void stopReconnecting();
    Q_INVOKABLE void fixFirewall();
    Q_INVOKABLE QString saveSnapshot();

    DeviceListModel* devicesModel() const { return devices; }
    ConnectionViewModel* connectionModel() const { return connection; }
    VirtualCamViewModel* virtualCamModel() const { return virtualCam; }
    SettingsViewModel* settingsModel() const { return settings; }
    CameraControlViewModel* cameraControlModel() const { return cameraControl; }
    AudioViewModel* audioModel() const { return audio; }
    FrameSource* frameSourceObject() const { return frameSource; }
    SetupCheckViewModel* setupCheckModel() const { return setupCheck; }
    BrowserPhonesViewModel* browserPhonesModel() const { return browserPhones; }
    QString gpuBackendText() const { return gpuBackend; }
    QString cudaVersionText() const { return cudaVersion; }
    QString activePageName() const { return activePage; }
    void setActivePage(const QString& page);
    bool isFirewallBlocked() const { return firewallBlocked; }

signals:
    void gpuBackendChanged();
    void activePageChanged();
    void firewallBlockedChanged();
    void snapshotSaved(const QString& path);

private:
    friend class TestAppController; // drives the timers of the connection lifecycle without wall-clock waits

    void wireSignals();
    void answerHello(const QString& name, const QString& os, int battery, bool charging, const QString& lens);
    void onStreamConnected();
    void onStreamDisconnected();
    void onStreamError(const QString& error);
    void onConnectTimedOut();
    void onDataTimeout();
    void onReconnectTimer();
    void onDeviceFound(const QString& deviceId, const QString& name, const QString& host, int port);
    void feedMicrophone(const QByteArray& pcm);
    void chooseSpeakerCodec(const QJsonObject& controls);
    void sendSpeakerChunk(const QByteArray& pcm);
    void startMicTest();
    void wireAudioServerWatch();
    bool isConnected() const;
    int presetQuality() const;
    void sendOneKey(const QString& key, const QJsonValue& value);
    // Opens and closes the kernel device and the PipeWire camera as the "Camera output" setting says.
    void applyCameraOutput();
    void reportVirtualCamera(bool kernelOpen);
    // The phone server for browsers: its phones become the session of the same receiver.
    void setupBrowserPhones();

    static AppController* s_instance;

    // Owned, created in this order, deleted in the destructor's order.
    Settings* settingsStore;
    StreamReceiver* receiver;
    DeviceDiscovery* discovery;
    V4L2LoopbackWriter* cameraWriter;
    PipeWireCamera* pipeWireCamera;
    VirtualMicSink* micSink;
    SystemAudioCapture* systemAudio;
    AudioEncoder* speakerEncoder;
    DeviceListModel* devices;
    ConnectionViewModel* connection;
    VirtualCamViewModel* virtualCam;
    SettingsViewModel* settings;
    CameraControlViewModel* cameraControl;
    AudioViewModel* audio;
    FrameSource* frameSource;
    FramePipeline* pipeline;
    SetupCheckViewModel* setupCheck = nullptr; // made last, deleted first
    AudioServerWatch* audioWatch = nullptr;    // child of this controller
    bool pipeWireCameraLost = false;           // the camera went with its server and waits for it to return

    // The microphone's gain in percent as "lu-net" applies it, -1 while the microphone is off.
    std::atomic<int> micGainPercent{-1};

    // Speaker state: what the phone asked for.
    bool speakerOpusWanted = false;
    int speakerBitrate = 64000;
    int failedBitrate = 0;

    QImage lastFrame;
    // One pooled thread that chooses, proves and releases the GPU backend; results come back queued.
    std::unique_ptr<QThreadPool> gpuProbe;
    int gpuProbeGeneration = 0;
    QString gpuBackend;
    QString cudaVersion;
    QString activePage = QStringLiteral("liveview");
    bool firewallBlocked = false;

    QThread* netThread;
    QThread* pipelineThread;
    QTimer* reconnectTimer;
    QTimer* dataWatchdog;
    bool userDisconnected = false;
    bool awaitingLostPhone = false;
    int reconnectAttempts = 0;
    bool initialised = false;
    StreamRelay* relay = nullptr;                    // child; hands lu-net's and lu-pipeline's reports to this thread
    BrowserPhonesViewModel* browserPhones = nullptr; // made in init(), deleted first
    QString browserDeviceId;                         // the browser phone of the running session, empty for a TCP phone
};
