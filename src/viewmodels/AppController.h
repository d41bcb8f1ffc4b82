// Lives on the GUI thread; created by main through create() with the QML engine as its Qt parent, which
// deletes it at exit.
#pragma once

#include "viewmodels/ConnectionLifecycle.h"
#include "viewmodels/SettingsViewModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;
class QJSEngine;

class AdaptiveResolution;
class AudioEncoder;
class AudioRouting;
class AudioServerWatch;
class AudioViewModel;
class BrowserPhonesViewModel;
class CameraControlViewModel;
class ConnectionViewModel;
class DeviceDiscovery;
class DeviceListModel;
class FramePipeline;
class FrameSink;
class FrameSource;
class GpuProbe;
class LifecycleTimer;
class PipeWireCamera;
class QThread;
class Settings;
class SnapshotWriter;
class StreamReceiver;
class StreamRelay;
class SystemAudioCapture;
class V4L2LoopbackWriter;
class VirtualCamViewModel;
class SetupCheckViewModel;
class VirtualMicSink;

// The composition root and QML singleton: creates every runtime object of Lumenor, runs the two worker
// threads, connects the objects' signals and hands the view models to QML. The jobs themselves live in
// the objects it wires (ConnectionLifecycle, AudioRouting, GpuProbe, SnapshotWriter, ...).
class AppController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("AdaptiveResolution.h")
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
    Q_PROPERTY(AdaptiveResolution* adaptiveResolution READ adaptiveResolution CONSTANT)
    Q_PROPERTY(QString gpuBackend READ gpuBackendText NOTIFY gpuBackendChanged)
    Q_PROPERTY(QString cudaVersion READ cudaVersionText CONSTANT)
    Q_PROPERTY(QString activePage READ activePageName WRITE setActivePage NOTIFY activePageChanged)
    Q_PROPERTY(bool firewallBlocked READ isFirewallBlocked NOTIFY firewallBlockedChanged)

public:
    static constexpr int RECEIVE_TIMEOUT_MS = ConnectionLifecycle::RECEIVE_TIMEOUT_MS;
    static constexpr int RECONNECT_MAX_ATTEMPTS = ConnectionLifecycle::RECONNECT_MAX_ATTEMPTS;

    // No default argument: a default-constructible singleton would be built by QML itself, bypassing create().
    explicit AppController(QObject* parent);
    // Tests put in lifecycle timers they fire by hand (null: a real one); the lifecycle takes them over.
    AppController(QObject* parent, LifecycleTimer* reconnectTimer, LifecycleTimer* dataWatchdog);
    ~AppController() override;

    static AppController* instance();
    static AppController* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    void init();
    QJsonArray advertisedCodecs() const;

    Q_INVOKABLE void connectToDevice(const QString& name, const QString& host, int port, const QString& deviceId);
    Q_INVOKABLE void connectManual(const QString& ip);
    // The typed text as the address it names ("192.168.1.45:8080", "[::1]:8080"), or empty when it is none.
    Q_INVOKABLE QString typedAddress(const QString& typed) const;
    Q_INVOKABLE void disconnectDevice();
    // The planned reconnect attempt starts at once; stopReconnecting gives up on the lost phone.
    Q_INVOKABLE void retryNow();
    Q_INVOKABLE void stopReconnecting();
    Q_INVOKABLE void fixFirewall();
    Q_INVOKABLE QString saveSnapshot();

    DeviceListModel* devicesModel() const { return m_devices; }
    ConnectionViewModel* connectionModel() const { return m_connection; }
    VirtualCamViewModel* virtualCamModel() const { return m_virtualCam; }
    SettingsViewModel* settingsModel() const { return m_settings; }
    CameraControlViewModel* cameraControlModel() const { return m_cameraControl; }
    AudioViewModel* audioModel() const { return m_audio; }
    FrameSource* frameSourceObject() const { return m_frameSource; }
    SetupCheckViewModel* setupCheckModel() const { return m_setupCheck; }
    BrowserPhonesViewModel* browserPhonesModel() const { return m_browserPhones; }
    AdaptiveResolution* adaptiveResolution() const { return m_adaptive; }
    QString gpuBackendText() const;
    QString cudaVersionText() const { return m_cudaVersion; }
    QString activePageName() const { return m_activePage; }
    void setActivePage(const QString& page);
    bool isFirewallBlocked() const { return m_firewallBlocked; }

    // The parts behind the properties, for C++ (the tests among it); QML does not see them.
    ConnectionLifecycle* connectionLifecycle() const { return m_lifecycle; }
    StreamReceiver* streamReceiver() const { return m_receiver; }
    FramePipeline* framePipeline() const { return m_pipeline; }
    VirtualMicSink* virtualMicSink() const { return m_micSink; }
    SystemAudioCapture* systemAudioCapture() const { return m_systemAudio; }
    const SnapshotWriter* snapshotWriter() const { return m_snapshots.get(); }

signals:
    void gpuBackendChanged();
    void activePageChanged();
    void firewallBlockedChanged();
    void snapshotSaved(const QString& path);

private:
    void wireSignals();
    void selectGpuBackend();
    void answerHello(const QString& name, const QString& os, int battery, bool charging, const QString& lens);
    bool isConnected() const;
    int presetQuality() const;
    void sendOneKey(const QString& key, const QJsonValue& value);
    // Opens and closes the camera outputs as the "Camera output" setting says, in one loop over them.
    void applyCameraOutput();
    void reportVirtualCamera(bool kernelOpen);
    // The phone server for browsers: its phones become the session of the same receiver.
    void setupBrowserPhones();

    static AppController* s_instance;

    // Owned, created in this order, deleted in the destructor's order.
    Settings* m_settingsStore;
    StreamReceiver* m_receiver;
    DeviceDiscovery* m_discovery;
    V4L2LoopbackWriter* m_cameraWriter;
    PipeWireCamera* m_pipeWireCamera;
    VirtualMicSink* m_micSink;
    SystemAudioCapture* m_systemAudio;
    AudioEncoder* m_speakerEncoder;
    DeviceListModel* m_devices;
    ConnectionViewModel* m_connection;
    VirtualCamViewModel* m_virtualCam;
    SettingsViewModel* m_settings;
    CameraControlViewModel* m_cameraControl;
    AudioViewModel* m_audio;
    FrameSource* m_frameSource;
    FramePipeline* m_pipeline;
    SetupCheckViewModel* m_setupCheck = nullptr; // made last, deleted first
    GpuProbe* m_gpuProbe = nullptr;
    std::unique_ptr<SnapshotWriter> m_snapshots;
    AudioServerWatch* m_audioWatch = nullptr;   // child of this controller
    AudioRouting* m_audioRouting = nullptr;     // child of this controller
    ConnectionLifecycle* m_lifecycle = nullptr; // child of this controller
    AdaptiveResolution* m_adaptive = nullptr;   // child of this controller
    bool m_pipeWireCameraLost = false;          // the camera went with its server and waits for it to return

    // The camera outputs, each also a sink of the pipeline, in the order they open: the PipeWire camera
    // first, so that its outcome is known when the kernel device's is reported.
    struct OutputSink {
        FrameSink* sink;
        SettingsViewModel::CameraOutput alone; // the "Camera output" choice that keeps only this output
        std::function<bool()> isOpen;          // as the window shows it
        std::function<void()> closed;          // tells the window
    };
    std::vector<OutputSink> m_cameraOutputs;

    QString m_cudaVersion;
    QString m_activePage = QStringLiteral("liveview");
    bool m_firewallBlocked = false;

    QThread* m_netThread;
    QThread* m_pipelineThread;
    bool m_initialised = false;
    StreamRelay* m_relay = nullptr;                    // child; hands lu-net's and lu-pipeline's reports to this thread
    BrowserPhonesViewModel* m_browserPhones = nullptr; // made in init(), deleted first
    QString m_browserDeviceId; // the browser phone of the running session, empty for a TCP phone
};
