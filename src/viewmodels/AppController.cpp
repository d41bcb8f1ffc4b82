#include "viewmodels/AppController.h"

#include "audio/AudioEncoder.h"
#include "audio/AudioGain.h"
#include "audio/AudioServerWatch.h"
#include "audio/SystemAudioCapture.h"
#include "audio/VirtualMicSink.h"
#include "base/Logger.h"
#include "gpu/CudaBackend.h"
#include "gpu/GpuBackend.h"
#include "gpu/GpuBackendFactory.h"
#include "network/DeviceDiscovery.h"
#include "network/HostPort.h"
#include "network/PairedDevices.h"
#include "network/PhoneLink.h"
#include "network/StreamReceiver.h"
#include "video/out/pipewire/PipeWireCamera.h"
#include "video/out/v4l2loopback/V4L2LoopbackWriter.h"
#include "video/pipeline/FramePipeline.h"
#include "viewmodels/AudioViewModel.h"
#include "viewmodels/BrowserPhonesViewModel.h"
#include "viewmodels/CameraControlViewModel.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/DeviceListModel.h"
#include "viewmodels/FrameSource.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsViewModel.h"
#include "viewmodels/SetupCheckViewModel.h"
#include "viewmodels/StreamRelay.h"
#include "viewmodels/VirtualCamViewModel.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <malloc.h>

AppController* AppController::s_instance = nullptr;

AppController::AppController(QObject* parent)
    : QObject(parent)
    , settingsStore(new Settings(nullptr))
    , receiver(new StreamReceiver())
    , discovery(new DeviceDiscovery())
    , cameraWriter(new V4L2LoopbackWriter(nullptr))
    , pipeWireCamera(new PipeWireCamera(nullptr))
    , micSink(new VirtualMicSink())
    , systemAudio(new SystemAudioCapture(settingsStore))
    , speakerEncoder(new AudioEncoder())
    , devices(new DeviceListModel())
    , connection(new ConnectionViewModel())
    , virtualCam(new VirtualCamViewModel())
    , settings(new SettingsViewModel(settingsStore, nullptr))
    , cameraControl(new CameraControlViewModel())
    , audio(new AudioViewModel(settingsStore, nullptr))
    , frameSource(new FrameSource())
    , pipeline(nullptr)
    , netThread(new QThread())
    , pipelineThread(new QThread())
    , reconnectTimer(new QTimer())
    , dataWatchdog(new QTimer())
{
    pipeline = new FramePipeline(cameraWriter, nullptr);
    relay = new StreamRelay(this);
    setupCheck = new SetupCheckViewModel(settingsStore, settings, audio, connection, nullptr);
    pipeline->addSink(pipeWireCamera);
    gpuProbe = std::make_unique<QThreadPool>();
    gpuProbe->setMaxThreadCount(1);
    s_instance = this;
    LU_DEBUG("AppController created");
}

AppController::~AppController()
{
    delete browserPhones; // its server lives on "lu-net": deleted there while the thread runs
    browserPhones = nullptr;
    if (netThread->isRunning()) {
        QMetaObject::invokeMethod(
            receiver, [this] { receiver->disconnect(); }, Qt::BlockingQueuedConnection);
        netThread->quit();
        netThread->wait();
    }
    if (pipelineThread->isRunning()) {
        QMetaObject::invokeMethod(pipeline, &FramePipeline::stopTimers, Qt::BlockingQueuedConnection);
        pipelineThread->quit();
        pipelineThread->wait();
    }
    gpuProbe->waitForDone();
    s_instance = nullptr;
    LU_DEBUG("AppController destroyed");

    delete reconnectTimer;
    delete dataWatchdog;
    delete netThread;
    delete pipelineThread;
    delete setupCheck;
    lastFrame = QImage();
    delete frameSource;
    delete audio;
    delete cameraControl;
    delete settings;
    delete virtualCam;
    delete connection;
    delete devices;
    delete speakerEncoder;
    delete systemAudio;
    delete micSink;
    delete pipeline;
    delete pipeWireCamera;
    delete cameraWriter;
    delete discovery;
    delete receiver;
    delete settingsStore;
}

AppController* AppController::instance()
{
    return s_instance;
}

AppController* AppController::create(QQmlEngine* engine, QJSEngine*)
{
    if (!s_instance) {
        LU_DEBUG("AppController singleton created by QML engine");
        s_instance = new AppController(engine);
        s_instance->init();
    }
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void AppController::init()
{
    if (initialised)
        return;
    initialised = true;
    LU_INFO("Initializing application controller");

    connect(settings, &SettingsViewModel::gpuProcessingChanged, this, [this] {
        LU_INFO("GPU processing toggled {} — reselecting backend", settings->gpuProcessing() ? "ON" : "OFF");
        selectGpuBackend();
    });

    const QString cuda = CudaBackend::runtimeVersionString();
    if (!cuda.isEmpty())
        cudaVersion = QStringLiteral("CUDA ") + cuda;

    wireSignals();

    pipeline->setMirror(settings->mirrorImage());
    pipeline->setMaxResolutionIndex(settings->maxResolution());
    pipeline->setBufferedFrames(settings->bufferedFrames());
    pipeline->setAspectRatio(cameraControl->aspectRatio());
    pipeline->setVirtualCameraEnabled(virtualCam->enabled());
    connect(pipeline, &FramePipeline::virtualCameraOpened, this, [this](bool ok, const QString& devicePath) {
        virtualCam->setAvailable(ok, devicePath);
        reportVirtualCamera(ok);
        if (!ok)
            setupCheck->run(); // the window says why the kernel device is missing
    });
    connect(pipeWireCamera, &PipeWireCamera::opened, this, [this](bool ok) {
        virtualCam->setPipeWireAvailable(ok);
        // A server that answers again may not take clients yet: keep waiting for it.
        if (pipeWireCameraLost && !ok)
            audioWatch->waitForServer();
        pipeWireCameraLost = pipeWireCameraLost && !ok;
        // Without the kernel device nobody else reports the outcome.
        if (settings->cameraOutput() == 1)
            reportVirtualCamera(false);
    });
    connect(pipeWireCamera, &PipeWireCamera::consumersChanged, virtualCam, &VirtualCamViewModel::setConsumers);
    connect(settings, &SettingsViewModel::cameraOutputChanged, this, &AppController::applyCameraOutput);

    netThread->setObjectName(QStringLiteral("lu-net"));
    pipelineThread->setObjectName(QStringLiteral("lu-pipeline"));
    receiver->moveToThread(netThread);
    pipeline->moveToThread(pipelineThread);
    netThread->start();
    pipelineThread->start();

    // The PipeWire camera opens here, on this thread, before the event loop runs: the microphone sets
    // up its own PipeWire connection on this thread too, and the library's set-up must not run on two
    // threads at once. From then on the camera lives with the pipeline that feeds it.
    applyCameraOutput();
    pipeWireCamera->moveToThread(pipelineThread);

    setupBrowserPhones();

    QTimer::singleShot(0, this, [this] {
        SystemAudioCapture::recoverStaleRouting(settingsStore);
        micSink->unloadOurModules();
    });
    if (qEnvironmentVariableIsSet("LUMENOR_MIC_TEST"))
        QTimer::singleShot(0, this, [this] { startMicTest(); });
    if (settings->autoDiscovery())
        discovery->start();
}

void AppController::wireSignals()
{
    connect(discovery, &DeviceDiscovery::deviceFound, this, &AppController::onDeviceFound);
    // What lu-net and lu-pipeline report reaches this thread through the relay, coalesced: a phone
    // cannot queue up GUI work (or payloads) faster than the GUI thread handles it.
    connect(
        receiver, &StreamReceiver::frameReceived, relay, [r = relay](const FrameData& f) { r->postFrame(f); },
        Qt::DirectConnection);
    connect(
        receiver, &StreamReceiver::connected, relay, [r = relay] { r->resetFrameClock(); }, Qt::DirectConnection);
    // The lifecycle signals below travel on their own; nothing posted after one may overtake it.
    for (auto signal : {&StreamReceiver::connected, &StreamReceiver::disconnected, &StreamReceiver::connectTimedOut})
        connect(
            receiver, signal, relay, [r = relay] { r->barrier(); }, Qt::DirectConnection);
    connect(
        receiver, &StreamReceiver::errorOccurred, relay, [r = relay] { r->barrier(); }, Qt::DirectConnection);
    connect(receiver, &StreamReceiver::audioCapableReceived, relay, &StreamRelay::postAudioCapable,
            Qt::DirectConnection);
    connect(receiver, &StreamReceiver::helloReceived, relay, &StreamRelay::postHello, Qt::DirectConnection);
    connect(receiver, &StreamReceiver::phoneCodecsReceived, relay, &StreamRelay::postCodecs, Qt::DirectConnection);
    connect(receiver, &StreamReceiver::statusReceived, relay, &StreamRelay::postStatus, Qt::DirectConnection);
    connect(receiver, &StreamReceiver::lensReceived, relay, &StreamRelay::postLens, Qt::DirectConnection);
    connect(receiver, &StreamReceiver::controlStateReceived, relay, &StreamRelay::postControls, Qt::DirectConnection);
    connect(receiver, &StreamReceiver::heartbeatReceived, relay, &StreamRelay::postHeartbeat, Qt::DirectConnection);
    connect(receiver, &StreamReceiver::audioReceived, relay, &StreamRelay::postAudio, Qt::DirectConnection);
    connect(pipeline, &FramePipeline::previewReady, relay, &StreamRelay::postPreview, Qt::DirectConnection);
    connect(relay, &StreamRelay::framesReceived, connection, &ConnectionViewModel::onFrames);
    // Runs on "lu-net": the frame goes straight into the pipeline's queue.
    connect(receiver, &StreamReceiver::frameReceived, receiver,
            [pipeline = pipeline](const FrameData& frame) { pipeline->submitFrame(frame); });
    connect(relay, &StreamRelay::previewReady, this, [this](const QImage& image) {
        lastFrame = image;
        emit frameSource->frameReady(image);
    });
    connect(frameSource, &FrameSource::viewSizeChanged, pipeline,
            [pipeline = pipeline](QSize pixels) { pipeline->setPreviewSize(pixels); });
    connect(pipeline, &FramePipeline::keyframeNeeded, receiver, [receiver = receiver] {
        receiver->sendControl(QJsonObject{{QStringLiteral("keyframe"), true}});
    });
    connect(receiver, &StreamReceiver::disconnected, pipeline, [pipeline = pipeline] { pipeline->resetStream(); });
    connect(receiver, &StreamReceiver::connected, this, &AppController::onStreamConnected);
    connect(relay, &StreamRelay::helloReceived, this,
            [this](const QString& name, const QString& os, int, int, int battery, bool charging, const QString& lens) {
                answerHello(name, os, battery, charging, lens);
            });
    connect(relay, &StreamRelay::phoneCodecsReceived, this, [this](const QList<QString>& codecs) {
        // setPhoneCodecs stores a differing list and emits deviceChanged itself.
        if (codecs != connection->phoneCodecs())
            connection->setPhoneCodecs(codecs);
    });
    connect(relay, &StreamRelay::statusReceived, this,
            [this](int battery, bool charging) { connection->setPowerStatus(battery, charging); });
    connect(relay, &StreamRelay::lensReceived, this, [this](const QString& lens) { connection->setLens(lens); });
    connect(relay, &StreamRelay::controlStateReceived, cameraControl, &CameraControlViewModel::applyControls);
    connect(relay, &StreamRelay::audioCapableReceived, this, [this](bool capable) {
        audio->setPhoneAudioCapable(capable);
        updateMicSink();
    });
    connect(relay, &StreamRelay::audioReceived, this, [this](const QByteArray& pcm, int, int) { feedMicrophone(pcm); });
    // Runs on "lu-net": the microphone's chunks go straight into the native node's queue, so that a busy
    // GUI thread does not hold them up; the relay still brings them here for the level meter.
    connect(
        receiver, &StreamReceiver::audioReceived, receiver,
        [this](const QByteArray& pcm, int, int) {
            const int gain = micGainPercent.load(std::memory_order_relaxed);
            if (gain >= 0)
                micSink->pushFromAnyThread(lu::applyGainPercent(pcm, gain));
        },
        Qt::DirectConnection);
    const auto updateMicGain = [this] { micGainPercent.store(audio->micEnabled() ? settings->micVolume() : -1); };
    updateMicGain();
    connect(audio, &AudioViewModel::micEnabledChanged, this, updateMicGain);
    connect(settings, &SettingsViewModel::micVolumeChanged, this, updateMicGain);
    connect(relay, &StreamRelay::controlStateReceived, audio, &AudioViewModel::applyControlEcho);
    connect(relay, &StreamRelay::controlStateReceived, this, &AppController::chooseSpeakerCodec);
    connect(audio, &AudioViewModel::micEnabledChanged, this, [this] {
        if (!audio->micEnabled())
            audio->resetLevel();
        if (isConnected() && audio->phoneAudioCapable())
            sendOneKey(QStringLiteral("micEnabled"), audio->micEnabled());
        updateMicSink();
    });
    connect(audio, &AudioViewModel::speakerEnabledChanged, this, [this] {
        if (isConnected() && audio->phoneAudioCapable())
            sendOneKey(QStringLiteral("speakerEnabled"), audio->speakerEnabled());
        updateSpeakerCapture();
    });
    connect(systemAudio, &SystemAudioCapture::chunkReady, this, &AppController::sendSpeakerChunk);
    wireAudioServerWatch();
    audio->setSpeakerEnabled(settings->captureSystemAudio());
    connect(settings, &SettingsViewModel::captureSystemAudioChanged, this,
            [this] { audio->setSpeakerEnabled(settings->captureSystemAudio()); });
    connect(settings, &SettingsViewModel::localPlaybackChanged, this, [this] {
        if (systemAudio->isRunning())
            systemAudio->stop();
        updateSpeakerCapture();
    });
    connect(cameraControl, &CameraControlViewModel::controlPatch, this,
            [this](const QJsonObject& patch) { receiver->sendControl(patch); });
    connect(receiver, &StreamReceiver::disconnected, this, &AppController::onStreamDisconnected);
    connect(receiver, &StreamReceiver::errorOccurred, this, &AppController::onStreamError);
    connect(receiver, &StreamReceiver::connectTimedOut, this, &AppController::onConnectTimedOut);
    const auto applySubnetRestriction = [this] {
        discovery->setRestrictToLocalSubnet(settings->restrictSubnet());
        receiver->setRestrictToLocalSubnet(settings->restrictSubnet());
    };
    applySubnetRestriction();
    connect(settings, &SettingsViewModel::restrictSubnetChanged, this, applySubnetRestriction);
    connect(settings, &SettingsViewModel::autoDiscoveryChanged, this, [this] {
        if (settings->autoDiscovery())
            discovery->start();
        else
            discovery->stop();
    });
    connect(settings, &SettingsViewModel::encoderPresetChanged, this, [this] {
        if (isConnected())
            sendOneKey(QStringLiteral("jpegQuality"), presetQuality());
    });
    connect(settings, &SettingsViewModel::streamProtocolChanged, this, [this] {
        if (isConnected())
            sendOneKey(QStringLiteral("codecs"), advertisedCodecs());
    });
    connect(settings, &SettingsViewModel::mirrorImageChanged, this,
            [this] { pipeline->setMirror(settings->mirrorImage()); });
    connect(settings, &SettingsViewModel::maxResolutionChanged, this,
            [this] { pipeline->setMaxResolutionIndex(settings->maxResolution()); });
    connect(settings, &SettingsViewModel::bufferedFramesChanged, this,
            [this] { pipeline->setBufferedFrames(settings->bufferedFrames()); });
    connect(cameraControl, &CameraControlViewModel::aspectRatioChanged, this,
            [this] { pipeline->setAspectRatio(cameraControl->aspectRatio()); });
    connect(virtualCam, &VirtualCamViewModel::enabledChanged, this,
            [this] { pipeline->setVirtualCameraEnabled(virtualCam->enabled()); });

    dataWatchdog->setSingleShot(true);
    dataWatchdog->setInterval(RECEIVE_TIMEOUT_MS);
    connect(dataWatchdog, &QTimer::timeout, this, &AppController::onDataTimeout);
    reconnectTimer->setSingleShot(true);
    connect(reconnectTimer, &QTimer::timeout, this, &AppController::onReconnectTimer);

    // Any sign of life from the phone restarts the watchdog; a close stops it.
    const auto restartWatchdog = [this] { dataWatchdog->start(); };
    connect(relay, &StreamRelay::helloReceived, this, restartWatchdog);
    connect(relay, &StreamRelay::framesReceived, this, restartWatchdog);
    connect(relay, &StreamRelay::heartbeatReceived, this, restartWatchdog);
    connect(relay, &StreamRelay::audioReceived, this, restartWatchdog);
    connect(relay, &StreamRelay::statusReceived, this, restartWatchdog);
    connect(receiver, &StreamReceiver::disconnected, this, [this] { dataWatchdog->stop(); });
}

void AppController::answerHello(const QString& name, const QString& os, int battery, bool charging, const QString& lens)
{
    reconnectAttempts = 0;
    awaitingLostPhone = false;
    connection->setHelloInfo(name, os);
    connection->setPowerStatus(battery, charging);
    connection->setLens(lens);
    connection->markConnected();

    QJsonObject answer = cameraControl->snapshot();
    answer.insert(QStringLiteral("jpegQuality"), presetQuality());
    answer.insert(QStringLiteral("codecs"), advertisedCodecs());
    if (audio->phoneAudioCapable()) {
        answer.insert(QStringLiteral("micEnabled"), audio->micEnabled());
        answer.insert(QStringLiteral("speakerEnabled"), audio->speakerEnabled());
    }
    receiver->sendControl(answer);
    updateSpeakerCapture();
    // The capability report came before the connection counted as connected; open the microphone now
    // when it is already switched on.
    updateMicSink();
}

int AppController::presetQuality() const
{
    static constexpr int kQuality[] = {95, 85, 65};
    return kQuality[std::clamp(settings->encoderPreset(), 0, 2)];
}

QJsonArray AppController::advertisedCodecs() const
{
    QJsonArray codecs{QStringLiteral("mjpeg")};
    if (settings->streamProtocol() > 0)
        codecs.append(QStringLiteral("h264"));
    return codecs;
}

void AppController::sendOneKey(const QString& key, const QJsonValue& value)
{
    receiver->sendControl(QJsonObject{{key, value}});
}

bool AppController::isConnected() const
{
    return connection->state() == ConnectionViewModel::Connected;
}

void AppController::applyCameraOutput()
{
    // 0: kernel device only, 1: PipeWire only, 2: both. The PipeWire camera opens first, so that its
    // outcome is known when the kernel device's is reported.
    const int output = settings->cameraOutput();
    if (output != 0) {
        pipeWireCamera->open();
    } else if (virtualCam->pipeWireAvailable()) {
        QMetaObject::invokeMethod(pipeWireCamera, [camera = pipeWireCamera] { camera->close(); });
        virtualCam->setPipeWireAvailable(false);
    }
    if (output != 1) {
        if (virtualCam->devicePath().isEmpty())
            pipeline->openVirtualCamera();
    } else if (!virtualCam->devicePath().isEmpty()) {
        pipeline->closeVirtualCamera();
        virtualCam->setAvailable(false, QString());
    }
}

void AppController::reportVirtualCamera(bool kernelOpen)
{
    if (kernelOpen)
        LU_INFO("Virtual camera active");
    else if (virtualCam->pipeWireAvailable())
        LU_INFO("Virtual camera active: PipeWire camera '{}' only, no v4l2loopback device", PipeWireCamera::NODE_NAME);
    else
        LU_WARN("Virtual camera not available, preview only");
}

void AppController::selectGpuBackend()
{
    // Nothing in the video path uses the backend, only the Settings page shows it: it is chosen when
    // that page first shows (or the setting changes), proved and released on a pooled thread, and only
    // its name stays. Vulkan on a software rasteriser costs 200-250 ms, 32 threads and 60-80 MB, of
    // which its LLVM library (48 MB) stays mapped after release.
    const GpuBackendKind kind = settings->gpuProcessing() ? GpuBackendKind::Auto : GpuBackendKind::Cpu;
    const int generation = ++gpuProbeGeneration;
    gpuProbe->start([this, kind, generation] {
        std::unique_ptr<GpuBackend> backend = GpuBackendFactory::select(kind);
        const bool ok = backend->runProofOfLife();
        const QString name = QString::fromUtf8(backend->name());
        const QString text = backend->device().isEmpty() ? name : name + QStringLiteral(" · ") + backend->device();
        backend.reset();
        // The driver frees its heap on release; hand those pages back instead of keeping them mapped.
        malloc_trim(0);
        QMetaObject::invokeMethod(
            this,
            [this, ok, name, text, generation] {
                if (generation != gpuProbeGeneration)
                    return; // a newer choice is on its way
                LU_INFO("GPU proof-of-life ({}): {}", name, ok ? "OK" : "FAILED");
                gpuBackend = text;
                emit gpuBackendChanged();
            },
            Qt::QueuedConnection);
    });
}

void AppController::setActivePage(const QString& page)
{
    if (page == activePage)
        return;
    activePage = page;
    if (page == QLatin1String("settings") && gpuProbeGeneration == 0)
        selectGpuBackend();
    emit activePageChanged();
}

void AppController::fixFirewall()
{
    // Linux has no packet filter in the way of the beacons that this program manages.
}

QString AppController::saveSnapshot()
{
    if (lastFrame.isNull()) {
        LU_WARN("Snapshot requested but no live frame");
        emit snapshotSaved(QString());
        return QString();
    }
    // The preview may be smaller than the picture (it is made at the size the window draws it); the
    // snapshot is the picture the camera sends out. Taken here, on this thread: the pipeline's may be
    // busy opening the device.
    QImage picture = pipeline->fullSizePicture();
    if (picture.isNull())
        picture = lastFrame;
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Lumenor");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Lumenor-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                         QStringLiteral(".png");
    if (!picture.save(path, "PNG")) {
        LU_ERROR("Snapshot save failed: {}", path);
        emit snapshotSaved(QString());
        return QString();
    }
    LU_INFO("Snapshot saved: {}", path);
    emit snapshotSaved(path);
    return path;
}

// ---- Browser phones -------------------------------------------------------------------------

void AppController::setupBrowserPhones()
{
    const QString folder = QFileInfo(settingsStore->fileName()).absolutePath();
    browserPhones = new BrowserPhonesViewModel(settingsStore, folder, netThread, nullptr);
    // Runs on "lu-net", where the receiver lives: an accepted page becomes the receiver's session.
    browserPhones->setAdmitHook([rx = receiver](PhoneLink* link) { return rx->adopt(link); },
                                [rx = receiver] { return !rx->isConnected(); });
    const auto applySubnet = [this] { browserPhones->setRestrictToLocalSubnet(settings->restrictSubnet()); };
    applySubnet();
    connect(settings, &SettingsViewModel::restrictSubnetChanged, this, applySubnet);
    connect(browserPhones, &BrowserPhonesViewModel::phoneArriving, this,
            [this](const QString& deviceId, const QString& name, const QString& address) {
                // The phone comes back by itself: nothing here redials a browser phone.
                reconnectTimer->stop();
                reconnectAttempts = 0;
                awaitingLostPhone = false;
                userDisconnected = true;
                browserDeviceId = deviceId;
                pipeline->resetStream();
                connection->beginConnecting(tr("%1 · browser").arg(name), address, 0, QString());
            });
    // The HELLO's name, marked as a browser phone's.
    connect(relay, &StreamRelay::helloReceived, this, [this](const QString& name, const QString& os) {
        if (!browserDeviceId.isEmpty())
            connection->setHelloInfo(tr("%1 · browser").arg(name.isEmpty() ? tr("Browser phone") : name), os);
    });
    connect(receiver, &StreamReceiver::disconnected, this, [this] { browserDeviceId.clear(); });
    connect(browserPhones, &BrowserPhonesViewModel::forgotten, this, [this](const QString& deviceId) {
        if (deviceId == browserDeviceId)
            disconnectDevice();
    });
}

// ---- Connection lifecycle -------------------------------------------------------------------

void AppController::connectToDevice(const QString& name, const QString& host, int port, const QString& deviceId)
{
    LU_INFO("Connecting to {} at {}:{}", name, host, port);
    reconnectAttempts = 0;
    userDisconnected = false;
    awaitingLostPhone = false;
    reconnectTimer->stop();
    pipeline->resetStream();
    settingsStore->setLastHost(host);
    settingsStore->setPort(port);
    connection->beginConnecting(name, host, port, deviceId);
    receiver->connectToHost(host, port);
}

void AppController::connectManual(const QString& ip)
{
    if (ip.trimmed().isEmpty())
        return;
    const lu::HostPort target = lu::parseHostPort(ip, settings->listenPort());
    if (!target.valid) {
        LU_WARN("Not an address: \"{}\"", ip.trimmed().left(64).toHtmlEscaped());
        connection->markBadAddress(ip);
        return;
    }
    connectToDevice(tr("Manual (%1)").arg(target.host), target.host, target.port, QString());
}

void AppController::retryNow()
{
    if (connection->host().isEmpty() || connection->state() != ConnectionViewModel::Disconnected)
        return;
    reconnectTimer->stop();
    userDisconnected = false;
    reconnectAttempts = std::max(reconnectAttempts, 1);
    onReconnectTimer();
}

void AppController::stopReconnecting()
{
    LU_INFO("Reconnecting stopped by user");
    userDisconnected = true;
    awaitingLostPhone = false;
    reconnectAttempts = 0;
    reconnectTimer->stop();
    receiver->disconnect();
    connection->markDisconnected();
    connection->clearRetry();
}

void AppController::disconnectDevice()
{
    LU_INFO("Disconnect requested by user");
    userDisconnected = true;
    reconnectTimer->stop();
    receiver->disconnect();
    pipeline->resetStream();
    connection->markDisconnected();
    connection->clearRetry();
    cameraControl->reset();
}

void AppController::onStreamConnected()
{
    LU_INFO("TCP socket up, awaiting HELLO");
    dataWatchdog->start();
}

void AppController::onDataTimeout()
{
    LU_WARN("No data from phone for {}ms — forcing disconnect", RECEIVE_TIMEOUT_MS);
    const bool neverAnswered = connection->state() == ConnectionViewModel::Connecting;
    receiver->disconnect();
    if (neverAnswered)
        connection->markNoAnswer();
}

void AppController::onStreamDisconnected()
{
    LU_INFO("Stream disconnected");
    audio->setPhoneAudioCapable(false);
    audio->applyControlEcho(QJsonObject{
        {QStringLiteral("mic"), false}, {QStringLiteral("speaker"), false}, {QStringLiteral("micPermission"), true}});
    updateSpeakerCapture();
    updateMicSink();
    const auto previous = connection->state();
    connection->markDisconnected();
    if (!userDisconnected && previous == ConnectionViewModel::Connected)
        scheduleReconnect();
}

void AppController::onStreamError(const QString& error)
{
    LU_ERROR("Stream error: {}", error);
    connection->markSocketError(error);
    if (!userDisconnected)
        scheduleReconnect();
}

// The receiver gives up on an attempt that is still not connected after its connect time-out. Treat it
// like a refused attempt so that the state never stays Connecting and the next attempt is scheduled.
void AppController::onConnectTimedOut()
{
    onStreamError(QStringLiteral("Connection timed out"));
}

void AppController::scheduleReconnect()
{
    static constexpr int kBackoffMs[] = {1000, 2000, 4000, 8000, 15000};
    if (!settings->autoReconnect())
        return;
    if (connection->host().isEmpty())
        return;
    awaitingLostPhone = true;
    if (reconnectTimer->isActive())
        return;
    const int n = ++reconnectAttempts;
    if (n > RECONNECT_MAX_ATTEMPTS) {
        LU_WARN("Auto-reconnect pausing after {} attempts — will resume the moment the phone's beacon re-appears",
                RECONNECT_MAX_ATTEMPTS);
        reconnectAttempts = 0;
        connection->setReconnectPlan(0, RECONNECT_MAX_ATTEMPTS, 0);
        return;
    }
    reconnectTimer->start(kBackoffMs[std::min(n - 1, 4)]);
    connection->setReconnectPlan(n, RECONNECT_MAX_ATTEMPTS, reconnectTimer->interval());
}

void AppController::onReconnectTimer()
{
    if (connection->state() != ConnectionViewModel::Disconnected)
        return;
    const QString host = connection->host();
    int port = connection->port();
    const QString deviceId = connection->deviceId();
    // Only the address the phone was connected at is tried again; a beacon elsewhere needs the user's click.
    QString listedHost;
    int listedPort = 0;
    if (devices->lookupHost(deviceId, listedHost, listedPort) && listedHost == host)
        port = listedPort;
    LU_INFO("Auto-reconnect attempt {} to {}:{}", reconnectAttempts, host, port);
    connection->beginConnecting(connection->deviceName(), host, port, deviceId);
    receiver->connectToHost(host, port);
}

void AppController::onDeviceFound(const QString& deviceId, const QString& name, const QString& host, int port)
{
    // A beacon of the connected phone from another address is not trusted to move it.
    if (isConnected() && !connection->deviceId().isEmpty() && connection->deviceId() == deviceId &&
        host != connection->host())
        return;
    devices->addOrUpdate(deviceId, name, host, port);
    // Anyone can send a beacon with the lost phone's id: the shortcut is taken only from the address the
    // phone was connected at.
    if (awaitingLostPhone && settings->autoReconnect() && connection->state() == ConnectionViewModel::Disconnected &&
        !connection->deviceId().isEmpty() && connection->deviceId() == deviceId && host == connection->host()) {
        LU_INFO("Lost phone re-appeared at {} — reconnecting now", host);
        connectToDevice(name, host, port, deviceId);
    }
}

// ---- Audio ----------------------------------------------------------------------------------

QByteArray AppController::applyGainPercent(const QByteArray& pcm, int percent)
{
    return lu::applyGainPercent(pcm, percent);
}

void AppController::updateMicSink()
{
    if (isConnected() && audio->phoneAudioCapable() && audio->micEnabled()) {
        if (!micSink->isOpen()) {
            const bool ok = micSink->open(48000, 1);
            audio->setVirtualMicReady(ok);
            audio->setMicSinkDevice(ok ? QStringLiteral("Lumenor Microphone") : QString());
            if (!ok && audioWatch)
                audioWatch->waitForServer();
        }
        return;
    }
    if (micSink->isOpen()) {
        micSink->close();
        audio->setVirtualMicReady(false);
        audio->setMicSinkDevice(QString());
    }
}

// The audio server can go away under a running session (a crash, a restart): the microphone node and
// capture then stop, the view model says so, and both come back by themselves once the server answers.
void AppController::wireAudioServerWatch()
{
    audioWatch = new AudioServerWatch(this);
    connect(micSink, &VirtualMicSink::lost, this, [this] {
        LU_WARN("Virtual microphone lost — reopening it when the audio server is back");
        micSink->close();
        audio->setVirtualMicReady(false);
        audio->setMicSinkDevice(QString());
        audioWatch->waitForServer();
    });
    connect(systemAudio, &SystemAudioCapture::interrupted, this, [this] {
        systemAudio->stop();
        speakerEncoder->close();
        audio->setSpeakerCaptureRunning(false);
        if (isConnected() && audio->phoneAudioCapable() && audio->speakerEnabled())
            audioWatch->waitForServer();
    });
    connect(pipeWireCamera, &PipeWireCamera::lost, this, [this] {
        LU_WARN("PipeWire camera lost — publishing it again when the audio server is back");
        virtualCam->setPipeWireAvailable(false);
        pipeWireCameraLost = true;
        audioWatch->waitForServer();
    });
    connect(audioWatch, &AudioServerWatch::serverBack, this, [this] {
        updateMicSink();
        updateSpeakerCapture();
        // After the microphone's own set-up on this thread: the camera's runs on its thread, afterwards.
        if (settings->cameraOutput() != 0 && !virtualCam->pipeWireAvailable())
            pipeWireCamera->open();
    });
}

void AppController::feedMicrophone(const QByteArray& pcm)
{
    if (!audio->micEnabled())
        return;
    const QByteArray gained = applyGainPercent(pcm, settings->micVolume());
    // The native node had the chunk on "lu-net" already; the pipe source is written from here.
    if (!micSink->isNative())
        micSink->writeAudio(gained);
    audio->reportMicChunk(gained);
}

void AppController::startMicTest()
{
    audio->setVirtualMicReady(micSink->open(48000, 1));
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [this] {
        static quint32 phase = 0;
        QByteArray block(960 * 2, Qt::Uninitialized);
        auto* p = reinterpret_cast<uchar*>(block.data());
        for (int i = 0; i < 960; ++i) {
            const double s = std::sin(double(phase + quint32(i)) * 2.0 * M_PI * 440.0 / 48000.0) * 12000.0;
            qToLittleEndian<int16_t>(int16_t(s), p + 2 * i);
        }
        phase += 960;
        micSink->writeAudio(block);
    });
    timer->start();
}

void AppController::updateSpeakerCapture()
{
    if (isConnected() && audio->phoneAudioCapable() && audio->speakerEnabled()) {
        if (!systemAudio->isRunning() && !systemAudio->start(48000, 2, !settings->localPlayback()) && audioWatch)
            audioWatch->waitForServer();
        audio->setSpeakerCaptureRunning(systemAudio->isRunning());
        return;
    }
    if (systemAudio->isRunning()) {
        systemAudio->stop();
        speakerEncoder->close();
    }
    audio->setSpeakerCaptureRunning(systemAudio->isRunning());
}

void AppController::chooseSpeakerCodec(const QJsonObject& controls)
{
    if (controls.contains(QLatin1String("speakerCodec")))
        speakerOpusWanted = controls.value(QLatin1String("speakerCodec")).toString() == QLatin1String("opus");
    if (controls.contains(QLatin1String("speakerBitrate"))) {
        // A whole number beyond the int range is still a whole number: it clamps like any other.
        const QJsonValue v = controls.value(QLatin1String("speakerBitrate"));
        const double rate = v.toDouble(0.5);
        speakerBitrate = (v.isDouble() && std::isfinite(rate) && rate == std::trunc(rate))
                             ? int(std::clamp(rate, 6000.0, 512000.0))
                             : 64000;
    }
    // Each control-state message allows one more try of an encoder that failed to open.
    failedBitrate = 0;
}

void AppController::sendSpeakerChunk(const QByteArray& chunk)
{
    const int rate = systemAudio->sampleRate();
    const int channels = systemAudio->channels();
    const QByteArray pcm = applyGainPercent(chunk, settings->speakerVolume());
    if (speakerOpusWanted && speakerBitrate != failedBitrate) {
        if (!speakerEncoder->isOpen() || speakerEncoder->bitrate() != speakerBitrate) {
            if (!speakerEncoder->open(rate, channels, speakerBitrate))
                failedBitrate = speakerBitrate;
        }
        if (speakerEncoder->isOpen()) {
            for (const QByteArray& packet : speakerEncoder->encode(pcm))
                receiver->sendAudio(packet, rate, channels, lu::FrameFormat::AudioOpus);
            return;
        }
    }
    if (!speakerOpusWanted && speakerEncoder->isOpen())
        speakerEncoder->close();
    receiver->sendAudio(pcm, rate, channels, lu::FrameFormat::AudioPcm);
}
