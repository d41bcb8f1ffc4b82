/*
 * Builds the application's parts, connects them and takes them down again. The constructor creates
 * them on the GUI thread; init() connects them, hands over the stored settings, then moves the
 * receiver to "lu-net" and the pipeline with its two camera outputs to "lu-pipeline". Video frames
 * and microphone chunks take a direct path on "lu-net", while StreamRelay brings the reports meant
 * for view models to the GUI thread. Connection requests from QML are passed on to
 * ConnectionLifecycle, and the destructor ends both threads before it deletes what lived on them.
 */
#include "viewmodels/AppController.h"

#include "network/HostPort.h"

#include "audio/AudioEncoder.h"
#include "audio/AudioServerWatch.h"
#include "audio/SystemAudioCapture.h"
#include "audio/VirtualMicSink.h"
#include "base/Logger.h"
#include "gpu/CudaBackend.h"
#include "network/DeviceDiscovery.h"
#include "network/HostPort.h"
#include "network/PhoneLink.h"
#include "network/StreamReceiver.h"
#include "video/FrameSink.h"
#include "video/out/pipewire/PipeWireCamera.h"
#include "video/out/v4l2loopback/V4L2LoopbackWriter.h"
#include "video/pipeline/FramePipeline.h"
#include "viewmodels/AdaptiveResolution.h"
#include "viewmodels/AudioRouting.h"
#include "viewmodels/AudioViewModel.h"
#include "viewmodels/BrowserPhonesViewModel.h"
#include "viewmodels/CameraControlViewModel.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/DeviceListModel.h"
#include "viewmodels/FrameSource.h"
#include "viewmodels/GpuProbe.h"
#include "viewmodels/LifecycleTimer.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsViewModel.h"
#include "viewmodels/SetupCheckViewModel.h"
#include "viewmodels/SnapshotWriter.h"
#include "viewmodels/StreamRelay.h"
#include "viewmodels/VirtualCamViewModel.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

// Set by the constructor and cleared by the destructor, so create() hands QML an instance that was
// made before the engine asked for one.
AppController* AppController::s_instance = nullptr;

AppController::AppController(QObject* parent)
    : AppController(parent, nullptr, nullptr)
{}

// The parts that later change threads must have no parent, because moveToThread() refuses an
// object that has one; the destructor therefore deletes them by hand. Members are initialised in
// the order the class declares them, so m_settingsStore has to be declared before the parts that
// take it here.
AppController::AppController(QObject* parent, LifecycleTimer* reconnectTimer, LifecycleTimer* dataWatchdog)
    : QObject(parent)
    , m_settingsStore(new Settings(nullptr))
    , m_receiver(new StreamReceiver())
    , m_discovery(new DeviceDiscovery())
    , m_cameraWriter(new V4L2LoopbackWriter(nullptr))
    , m_pipeWireCamera(new PipeWireCamera(nullptr))
    , m_micSink(new VirtualMicSink())
    , m_systemAudio(new SystemAudioCapture(m_settingsStore))
    , m_speakerEncoder(new AudioEncoder())
    , m_devices(new DeviceListModel())
    , m_connection(new ConnectionViewModel())
    , m_virtualCam(new VirtualCamViewModel())
    , m_settings(new SettingsViewModel(m_settingsStore, nullptr))
    , m_cameraControl(new CameraControlViewModel())
    , m_audio(new AudioViewModel(m_settingsStore, nullptr))
    , m_frameSource(new FrameSource())
    , m_pipeline(nullptr)
    , m_netThread(new QThread())
    , m_pipelineThread(new QThread())
{
    m_pipeline = new FramePipeline(nullptr);
    m_relay = new StreamRelay(this);
    m_adaptive = new AdaptiveResolution(
        {std::begin(CameraControlViewModel::RES_WIDTHS), std::end(CameraControlViewModel::RES_WIDTHS)},
        {std::begin(CameraControlViewModel::RES_HEIGHTS), std::end(CameraControlViewModel::RES_HEIGHTS)},
        [clock = std::make_shared<QElapsedTimer>()] {
            // The clock starts at its first reading, and AdaptiveResolution only compares readings
            // with each other, so where zero lies does not matter. The shared pointer makes copies
            // of this function read one and the same timer.
            if (!clock->isValid())
                clock->start();
            return clock->elapsed();
        },
        this);
    m_setupCheck = new SetupCheckViewModel(m_settingsStore, m_settings, m_audio, m_connection, nullptr);
    using CameraOutput = SettingsViewModel::CameraOutput;
    // One row per output: the sink, the setting that selects it alone, how to tell that it is
    // open, and what to record once it was closed. "Open" is read from the view model, which
    // learns of it through the opened signals, so an output still counts as closed between open()
    // and its answer.
    m_cameraOutputs = {
        {m_pipeWireCamera, CameraOutput::PipeWire, [this] { return m_virtualCam->pipeWireAvailable(); },
         [this] { m_virtualCam->setPipeWireAvailable(false); }},
        {m_cameraWriter, CameraOutput::KernelDevice, [this] { return !m_virtualCam->devicePath().isEmpty(); },
         [this] { m_virtualCam->setAvailable(false, QString()); }},
    };
    // The kernel device first, as it always was: its write returns before the PipeWire buffer is sent.
    m_pipeline->addSink(m_cameraWriter);
    // Sinks take each picture in the order they were added. The pipeline does not own them, which
    // is why the destructor deletes it before the two cameras.
    m_pipeline->addSink(m_pipeWireCamera);
    m_gpuProbe = new GpuProbe();
    // Captures the pipeline alone, whose fullSizePicture() may be called from any thread. The
    // writer must go before the pipeline does, as the destructor sees to.
    m_snapshots = std::make_unique<SnapshotWriter>([pipeline = m_pipeline] { return pipeline->fullSizePicture(); });
    m_audioWatch = new AudioServerWatch(this);
    m_audioRouting = new AudioRouting({m_settingsStore, m_settings, m_connection, m_audio, m_receiver, m_micSink,
                                       m_systemAudio, m_speakerEncoder, m_audioWatch},
                                      this);
    m_lifecycle = new ConnectionLifecycle({m_receiver, m_settingsStore, m_settings, m_connection, m_devices},
                                          reconnectTimer, dataWatchdog, this);
    s_instance = this;
    LU_DEBUG("AppController created");
}

AppController::~AppController()
{
    delete m_browserPhones; // its server lives on "lu-net": deleted there while the thread runs
    m_browserPhones = nullptr;
    // A blocking queued call waits for the other thread's event loop to run it, so without init(),
    // when the threads never started, it would hang for good. disconnect() runs on "lu-net", where
    // the receiver lives, and has finished before the thread is told to quit.
    if (m_netThread->isRunning()) {
        QMetaObject::invokeMethod(
            m_receiver, [this] { m_receiver->disconnect(); }, Qt::BlockingQueuedConnection);
        m_netThread->quit();
        m_netThread->wait();
    }
    // "lu-net" has ended by now, so no further frame is submitted while the pipeline stops. Its
    // timers have to be stopped on their own thread, hence the second blocking call.
    if (m_pipelineThread->isRunning()) {
        QMetaObject::invokeMethod(m_pipeline, &FramePipeline::stopTimers, Qt::BlockingQueuedConnection);
        m_pipelineThread->quit();
        m_pipelineThread->wait();
    }
    delete m_gpuProbe; // waits for a probe under way
    s_instance = nullptr;
    LU_DEBUG("AppController destroyed");

    // The lifecycle's timers go first: nothing may start an attempt while the parts go away.
    delete m_lifecycle;
    // Both threads have finished, so the objects that lived on them can be deleted from this one.
    delete m_netThread;
    delete m_pipelineThread;
    // Users go before what they use: the setup check holds pointers to the settings, audio and
    // connection view models deleted further down.
    delete m_setupCheck;
    m_snapshots.reset();
    delete m_frameSource;
    delete m_audio;
    delete m_cameraControl;
    delete m_settings;
    delete m_virtualCam;
    delete m_connection;
    delete m_devices;
    delete m_speakerEncoder;
    delete m_systemAudio;
    delete m_micSink;
    // The pipeline keeps plain pointers to both cameras as its sinks, so it goes before them.
    delete m_pipeline;
    delete m_pipeWireCamera;
    delete m_cameraWriter;
    delete m_discovery;
    delete m_receiver;
    // Comes last of these because the settings, audio and system audio objects above were given
    // this pointer.
    delete m_settingsStore;
}

AppController* AppController::instance()
{
    return s_instance;
}

AppController* AppController::create(QQmlEngine* engine, QJSEngine*)
{
    if (!s_instance) {
        LU_DEBUG("AppController singleton created by QML engine");
        // An instance made here becomes a child of the engine and is initialised at once. One that
        // existed before is returned as it is, so whoever made it must call init().
        s_instance = new AppController(engine);
        s_instance->init();
    }
    // Without this the engine could take the object for its own and delete it, though C++ code
    // still holds pointers to it.
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void AppController::init()
{
    // A second run would connect the signals twice, and each report would then be handled twice.
    if (m_initialised)
        return;
    m_initialised = true;
    LU_INFO("Initializing application controller");

    connect(m_settings, &SettingsViewModel::gpuProcessingChanged, this, [this] {
        LU_INFO("GPU processing toggled {} — reselecting backend", m_settings->gpuProcessing() ? "ON" : "OFF");
        selectGpuBackend();
    });
    connect(m_gpuProbe, &GpuProbe::backendChanged, this, &AppController::gpuBackendChanged);

    // The runtime is linked in every build; it is worth naming only where there is a device to run on.
    const QString cuda = CudaBackend::nvidiaDevicePresent() ? CudaBackend::runtimeVersionString() : QString();
    if (!cuda.isEmpty())
        m_cudaVersion = QStringLiteral("CUDA ") + cuda;

    // The connections are made while the objects still live on this thread. That is fine for the
    // automatic ones: Qt picks direct or queued at each emit, by the threads of that moment, so
    // they become queued once the receiver and the pipeline have moved.
    wireSignals();

    // The connections made above report changes only, so the present values are handed over once
    // here. The pipeline has not moved yet, so its setters take effect directly and the first
    // picture already has them.
    m_pipeline->setMirror(m_settings->mirrorImage());
    m_pipeline->setMaxResolutionIndex(m_settings->maxResolution());
    m_pipeline->setBufferedFrames(m_settings->bufferedFrames());
    m_pipeline->setAspectRatio(m_cameraControl->aspectRatio());
    m_pipeline->setVirtualCameraEnabled(m_virtualCam->enabled());
    connect(m_cameraWriter, &V4L2LoopbackWriter::opened, this, [this](bool ok, const QString& devicePath) {
        m_virtualCam->setAvailable(ok, devicePath);
        // Comes after setAvailable(), and reads the PipeWire state when the kernel device failed,
        // to tell "PipeWire only" from "no camera at all".
        reportVirtualCamera(ok);
        if (!ok)
            m_setupCheck->run(); // the window says why the kernel device is missing
    });
    connect(m_pipeWireCamera, &PipeWireCamera::opened, this, [this](bool ok) {
        m_virtualCam->setPipeWireAvailable(ok);
        // A server that answers again may not take clients yet: keep waiting for it.
        if (m_pipeWireCameraLost && !ok)
            m_audioWatch->waitForServer();
        // The flag stays set from a loss until an open succeeds. After a loss, a failed open waits
        // for the server again and leaves it true, and the next successful one clears it. A
        // failure with no loss before it, as at the start, does not begin any waiting.
        m_pipeWireCameraLost = m_pipeWireCameraLost && !ok;
        // Without the kernel device nobody else reports the outcome.
        if (m_settings->cameraOutput() == SettingsViewModel::CameraOutput::PipeWire)
            reportVirtualCamera(false);
    });
    connect(m_pipeWireCamera, &PipeWireCamera::consumersChanged, m_virtualCam, &VirtualCamViewModel::setConsumers);
    connect(m_settings, &SettingsViewModel::cameraOutputChanged, this, &AppController::applyCameraOutput);

    m_netThread->setObjectName(QStringLiteral("lu-net"));
    m_pipelineThread->setObjectName(QStringLiteral("lu-pipeline"));
    // An object can be moved only from the thread it lives on, so the moves are made here. From
    // now on its slots run on the new thread when reached through automatic connections; a plain
    // call from this thread still runs on this one unless the method re-posts itself.
    m_receiver->moveToThread(m_netThread);
    m_pipeline->moveToThread(m_pipelineThread);
    m_cameraWriter->moveToThread(m_pipelineThread); // it opens there: a module load may take seconds
    m_netThread->start();
    m_pipelineThread->start();

    // The PipeWire camera opens here, on this thread, before the event loop runs: the microphone sets
    // up its own PipeWire connection on this thread too, and the library's set-up must not run on two
    // threads at once. From then on the camera lives with the pipeline that feeds it.
    applyCameraOutput();
    m_pipeWireCamera->moveToThread(m_pipelineThread);

    setupBrowserPhones();

    // A zero timer fires once the event loop runs, so init() returns without waiting for the audio
    // repair.
    QTimer::singleShot(0, m_audioRouting, &AudioRouting::repairAtStart);
    // Being set is enough: an empty value starts the microphone test too.
    if (qEnvironmentVariableIsSet("LUMENOR_MIC_TEST"))
        QTimer::singleShot(0, m_audioRouting, &AudioRouting::startMicTest);
    if (m_settings->autoDiscovery())
        m_discovery->start();
}

// Qt calls the receivers of a signal in the order they were connected, and several lines here lean
// on that, so take care when moving them. A connection's context object decides the thread its
// lambda runs on, unless Qt::DirectConnection makes it run on the emitting one.
void AppController::wireSignals()
{
    connect(m_discovery, &DeviceDiscovery::deviceFound, m_lifecycle, &ConnectionLifecycle::onDeviceFound);
    // What lu-net and lu-pipeline report reaches this thread through the relay, coalesced: a phone
    // cannot queue up GUI work (or payloads) faster than the GUI thread handles it.
    connect(
        m_receiver, &StreamReceiver::frameReceived, m_relay, [r = m_relay](const FrameData& f) { r->postFrame(f); },
        Qt::DirectConnection);
    connect(
        m_receiver, &StreamReceiver::connected, m_relay, [r = m_relay] { r->resetFrameClock(); }, Qt::DirectConnection);
    // The lifecycle signals below travel on their own; nothing posted after one may overtake it.
    for (auto signal : {&StreamReceiver::connected, &StreamReceiver::disconnected, &StreamReceiver::connectTimedOut})
        connect(
            m_receiver, signal, m_relay, [r = m_relay] { r->barrier(); }, Qt::DirectConnection);
    connect(
        m_receiver, &StreamReceiver::errorOccurred, m_relay, [r = m_relay] { r->barrier(); }, Qt::DirectConnection);
    connect(m_receiver, &StreamReceiver::audioCapableReceived, m_relay, &StreamRelay::postAudioCapable,
            Qt::DirectConnection);
    connect(m_receiver, &StreamReceiver::helloReceived, m_relay, &StreamRelay::postHello, Qt::DirectConnection);
    connect(m_receiver, &StreamReceiver::phoneCodecsReceived, m_relay, &StreamRelay::postCodecs, Qt::DirectConnection);
    connect(m_receiver, &StreamReceiver::statusReceived, m_relay, &StreamRelay::postStatus, Qt::DirectConnection);
    connect(m_receiver, &StreamReceiver::lensReceived, m_relay, &StreamRelay::postLens, Qt::DirectConnection);
    connect(m_receiver, &StreamReceiver::controlStateReceived, m_relay, &StreamRelay::postControls,
            Qt::DirectConnection);
    connect(m_receiver, &StreamReceiver::heartbeatReceived, m_relay, &StreamRelay::postHeartbeat, Qt::DirectConnection);
    connect(m_receiver, &StreamReceiver::audioReceived, m_relay, &StreamRelay::postAudio, Qt::DirectConnection);
    // The relay's post methods run on the thread that emits, here "lu-pipeline" and for the
    // receiver's signals "lu-net", and bring the result over to this thread.
    connect(m_pipeline, &FramePipeline::previewReady, m_relay, &StreamRelay::postPreview, Qt::DirectConnection);
    connect(m_relay, &StreamRelay::framesReceived, m_connection, &ConnectionViewModel::onFrames);
    // Runs on "lu-net": the frame goes straight into the pipeline's queue.
    connect(m_receiver, &StreamReceiver::frameReceived, m_receiver,
            [pipeline = m_pipeline](const FrameData& frame) { pipeline->submitFrame(frame); });
    connect(m_relay, &StreamRelay::previewReady, this, [this](const QImage& image) {
        // The snapshot writer needs the preview as well, because fullSizePicture() is null where
        // the preview itself is the full picture.
        m_snapshots->setPreview(image);
        emit m_frameSource->frameReady(image);
    });
    // Closes the loop between window and pipeline: the size the view reports decides how large the
    // next previews are made. With the pipeline as context the setter runs on "lu-pipeline".
    connect(m_frameSource, &FrameSource::viewSizeChanged, m_pipeline,
            [pipeline = m_pipeline](QSize pixels) { pipeline->setPreviewSize(pixels); });
    // The pipeline asks for a key frame when it dropped a backlog or flushed held pictures, as
    // later units build on ones the decoder no longer has. The receiver as context brings the
    // request from "lu-pipeline" to "lu-net".
    connect(m_pipeline, &FramePipeline::keyframeNeeded, m_receiver, [receiver = m_receiver] {
        receiver->sendControl(QJsonObject{{QStringLiteral("keyframe"), true}});
    });
    // Queued to the pipeline's thread, so the old stream's leftovers are cleared there, between
    // two drains and not in the middle of one.
    connect(m_receiver, &StreamReceiver::disconnected, m_pipeline,
            [pipeline = m_pipeline] { pipeline->resetStream(); });
    connect(m_receiver, &StreamReceiver::connected, m_lifecycle, &ConnectionLifecycle::onStreamConnected);
    connect(m_relay, &StreamRelay::helloReceived, this,
            [this](const QString& name, const QString& os, int, int, int battery, bool charging, const QString& lens) {
                answerHello(name, os, battery, charging, lens);
            });
    connect(m_relay, &StreamRelay::phoneCodecsReceived, this, [this](const QList<QString>& codecs) {
        // setPhoneCodecs stores a differing list and emits deviceChanged itself.
        if (codecs != m_connection->phoneCodecs())
            m_connection->setPhoneCodecs(codecs);
    });
    connect(m_relay, &StreamRelay::statusReceived, this,
            [this](int battery, bool charging) { m_connection->setPowerStatus(battery, charging); });
    connect(m_relay, &StreamRelay::lensReceived, this, [this](const QString& lens) { m_connection->setLens(lens); });
    connect(m_relay, &StreamRelay::controlStateReceived, m_cameraControl, &CameraControlViewModel::applyControls);
    connect(m_relay, &StreamRelay::audioCapableReceived, m_audioRouting, &AudioRouting::onPhoneAudioCapable);
    connect(m_relay, &StreamRelay::audioReceived, m_audioRouting,
            [routing = m_audioRouting](const QByteArray& pcm, int, int) { routing->feedMicrophone(pcm); });
    // Runs on "lu-net": the microphone's chunks go straight into the native node's queue, so that a busy
    // GUI thread does not hold them up; the relay still brings them here for the level meter.
    connect(
        m_receiver, &StreamReceiver::audioReceived, m_receiver,
        [routing = m_audioRouting](const QByteArray& pcm, int, int) { routing->pushMicrophone(pcm); },
        Qt::DirectConnection);
    // The connections below report changes only, so the gain is worked out once for the values
    // loaded at the start.
    m_audioRouting->updateMicGain();
    connect(m_audio, &AudioViewModel::micEnabledChanged, m_audioRouting, &AudioRouting::updateMicGain);
    connect(m_settings, &SettingsViewModel::micVolumeChanged, m_audioRouting, &AudioRouting::updateMicGain);
    connect(m_relay, &StreamRelay::controlStateReceived, m_audio, &AudioViewModel::applyControlEcho);
    connect(m_relay, &StreamRelay::controlStateReceived, m_audioRouting, &AudioRouting::chooseSpeakerCodec);
    // Connected after updateMicGain() for the same signal, so the gain is already right when the
    // switch itself is handled.
    connect(m_audio, &AudioViewModel::micEnabledChanged, m_audioRouting, &AudioRouting::onMicSwitched);
    connect(m_audio, &AudioViewModel::speakerEnabledChanged, m_audioRouting, &AudioRouting::onSpeakerSwitched);
    connect(m_systemAudio, &SystemAudioCapture::chunkReady, m_audioRouting, &AudioRouting::sendSpeakerChunk);
    // The audio server can go away under a running session (a crash, a restart): what needed it comes
    // back by itself once the server answers.
    connect(m_micSink, &VirtualMicSink::lost, m_audioRouting, &AudioRouting::onMicLost);
    connect(m_systemAudio, &SystemAudioCapture::interrupted, m_audioRouting, &AudioRouting::onCaptureInterrupted);
    connect(m_pipeWireCamera, &PipeWireCamera::lost, this, [this] {
        LU_WARN("PipeWire camera lost — publishing it again when the audio server is back");
        // Marks the output as closed, which lets the serverBack handler below open it again. The
        // way back is waitForServer(), serverBack, open() and then opened, whose handler clears
        // m_pipeWireCameraLost.
        m_virtualCam->setPipeWireAvailable(false);
        m_pipeWireCameraLost = true;
        m_audioWatch->waitForServer();
    });
    connect(m_audioWatch, &AudioServerWatch::serverBack, this, [this] {
        m_audioRouting->restore();
        // After the microphone's own set-up on this thread: the camera's runs on its thread, afterwards.
        if (m_settings->cameraOutput() != SettingsViewModel::CameraOutput::KernelDevice &&
            !m_virtualCam->pipeWireAvailable())
            m_pipeWireCamera->open();
    });
    // The stored setting drives the speaker switch: once here for the value at the start, then at
    // each change.
    m_audio->setSpeakerEnabled(m_settings->captureSystemAudio());
    connect(m_settings, &SettingsViewModel::captureSystemAudioChanged, this,
            [this] { m_audio->setSpeakerEnabled(m_settings->captureSystemAudio()); });
    connect(m_settings, &SettingsViewModel::localPlaybackChanged, m_audioRouting,
            &AudioRouting::onLocalPlaybackChanged);
    connect(m_cameraControl, &CameraControlViewModel::controlPatch, this,
            [this](const QJsonObject& patch) { m_receiver->sendControl(patch); });
    connect(m_receiver, &StreamReceiver::disconnected, m_lifecycle, &ConnectionLifecycle::onStreamDisconnected);
    connect(m_receiver, &StreamReceiver::errorOccurred, m_lifecycle, &ConnectionLifecycle::onStreamError);
    connect(m_receiver, &StreamReceiver::connectTimedOut, m_lifecycle, &ConnectionLifecycle::onConnectTimedOut);
    connect(m_lifecycle, &ConnectionLifecycle::streamClosed, m_audioRouting, &AudioRouting::onStreamClosed);
    connect(m_lifecycle, &ConnectionLifecycle::streamResetNeeded, this, [this] { m_pipeline->resetStream(); });
    connect(m_lifecycle, &ConnectionLifecycle::disconnectedByUser, m_cameraControl, &CameraControlViewModel::reset);

    // Adaptive resolution: the pipeline's fell-behind reports (queued from its thread) may lower the size
    // asked of the phone below the user's choice; a new connection starts again from that choice.
    m_adaptive->setEnabled(m_settings->adaptiveResolution());
    // Neither this call nor the one above sends anything to the phone: nothing is lowered yet, and
    // setChosenIndex() resets without a request.
    m_adaptive->setChosenIndex(m_cameraControl->resolutionIndex());
    connect(m_settings, &SettingsViewModel::adaptiveResolutionChanged, m_adaptive,
            [this] { m_adaptive->setEnabled(m_settings->adaptiveResolution()); });
    connect(m_cameraControl, &CameraControlViewModel::resolutionIndexChanged, m_adaptive,
            [this] { m_adaptive->setChosenIndex(m_cameraControl->resolutionIndex()); });
    connect(m_pipeline, &FramePipeline::fellBehind, m_adaptive, &AdaptiveResolution::fellBehind);
    connect(m_receiver, &StreamReceiver::disconnected, m_adaptive, &AdaptiveResolution::reset);
    // The lowered size goes straight to the phone and leaves the camera control's resolution index
    // alone. Setting that index instead would come back through setChosenIndex() and make the
    // lowered size the new ceiling, with no way up again.
    connect(m_adaptive, &AdaptiveResolution::resolutionRequested, this, [this](int width, int height) {
        m_receiver->sendControl(
            QJsonObject{{QStringLiteral("resWidth"), width}, {QStringLiteral("resHeight"), height}});
    });
    // Discovery and the receiver must follow the same rule, so one function sets both, now and at
    // each change. The browser phones' server gets it separately in setupBrowserPhones().
    const auto applySubnetRestriction = [this] {
        m_discovery->setRestrictToLocalSubnet(m_settings->restrictSubnet());
        m_receiver->setRestrictToLocalSubnet(m_settings->restrictSubnet());
    };
    applySubnetRestriction();
    connect(m_settings, &SettingsViewModel::restrictSubnetChanged, this, applySubnetRestriction);
    // Handles later changes; init() starts discovery at program start if the setting is on.
    connect(m_settings, &SettingsViewModel::autoDiscoveryChanged, this, [this] {
        if (m_settings->autoDiscovery())
            m_discovery->start();
        else
            m_discovery->stop();
    });
    // With no phone connected there is nothing to send: the answer to the next HELLO carries the
    // quality of that time. The codec list below works the same way.
    connect(m_settings, &SettingsViewModel::encoderPresetChanged, this, [this] {
        if (isConnected())
            sendOneKey(QStringLiteral("jpegQuality"), presetQuality());
    });
    connect(m_settings, &SettingsViewModel::streamProtocolChanged, this, [this] {
        if (isConnected())
            sendOneKey(QStringLiteral("codecs"), advertisedCodecs());
    });
    // These handlers run on the GUI thread, and the pipeline's setters re-post themselves to
    // "lu-pipeline". The change shows from the next picture on, not in one being decoded.
    connect(m_settings, &SettingsViewModel::mirrorImageChanged, this,
            [this] { m_pipeline->setMirror(m_settings->mirrorImage()); });
    connect(m_settings, &SettingsViewModel::maxResolutionChanged, this,
            [this] { m_pipeline->setMaxResolutionIndex(m_settings->maxResolution()); });
    connect(m_settings, &SettingsViewModel::bufferedFramesChanged, this,
            [this] { m_pipeline->setBufferedFrames(m_settings->bufferedFrames()); });
    connect(m_cameraControl, &CameraControlViewModel::aspectRatioChanged, this,
            [this] { m_pipeline->setAspectRatio(m_cameraControl->aspectRatio()); });
    connect(m_virtualCam, &VirtualCamViewModel::enabledChanged, this,
            [this] { m_pipeline->setVirtualCameraEnabled(m_virtualCam->enabled()); });

    // Any sign of life from the phone restarts the watchdog; a close stops it.
    const auto restartWatchdog = [lifecycle = m_lifecycle] { lifecycle->restartWatchdog(); };
    // Taken from the relay and not from the receiver, so a fast stream restarts the watchdog no
    // more often than this thread handles its reports.
    connect(m_relay, &StreamRelay::helloReceived, m_lifecycle, restartWatchdog);
    connect(m_relay, &StreamRelay::framesReceived, m_lifecycle, restartWatchdog);
    connect(m_relay, &StreamRelay::heartbeatReceived, m_lifecycle, restartWatchdog);
    connect(m_relay, &StreamRelay::audioReceived, m_lifecycle, restartWatchdog);
    connect(m_relay, &StreamRelay::statusReceived, m_lifecycle, restartWatchdog);
    // Without this the watchdog could still run out after the connection it watched has gone.
    connect(m_receiver, &StreamReceiver::disconnected, m_lifecycle, &ConnectionLifecycle::stopWatchdog);
}

void AppController::answerHello(const QString& name, const QString& os, int battery, bool charging, const QString& lens)
{
    // First of all, so that the lifecycle has taken in the HELLO before the audio calls at the end
    // look at the connection.
    m_lifecycle->onHello(name, os, battery, charging, lens);

    // Everything the phone has to know goes out as one message: the camera settings, then the
    // picture quality and the codecs on top of them.
    QJsonObject answer = m_cameraControl->snapshot();
    answer.insert(QStringLiteral("jpegQuality"), presetQuality());
    answer.insert(QStringLiteral("codecs"), advertisedCodecs());
    // The two audio switches are sent only to a phone that reported it can handle audio; another
    // phone gets an answer without these keys.
    if (m_audio->phoneAudioCapable()) {
        answer.insert(QStringLiteral("micEnabled"), m_audio->micEnabled());
        answer.insert(QStringLiteral("speakerEnabled"), m_audio->speakerEnabled());
    }
    m_receiver->sendControl(answer);
    m_audioRouting->updateSpeakerCapture();
    // The capability report came before the connection counted as connected; open the microphone now
    // when it is already switched on.
    m_audioRouting->updateMicSink();
}

int AppController::presetQuality() const
{
    static constexpr int kQuality[] = {95, 85, 65};
    // A stored preset outside the table is pulled to its nearest end: 1 gives 85, -1 gives 95 and
    // 7 gives 65. When the table grows, the upper bound of 2 must grow with it.
    return kQuality[std::clamp(m_settings->encoderPreset(), 0, 2)];
}

QJsonArray AppController::advertisedCodecs() const
{
    // MJPEG is offered whatever the setting says, so the phone has at least one codec to choose.
    // Protocol 0 gives ["mjpeg"], and 1 or more gives ["mjpeg", "h264"].
    QJsonArray codecs{QStringLiteral("mjpeg")};
    if (m_settings->streamProtocol() > 0)
        codecs.append(QStringLiteral("h264"));
    return codecs;
}

void AppController::sendOneKey(const QString& key, const QJsonValue& value)
{
    m_receiver->sendControl(QJsonObject{{key, value}});
}

bool AppController::isConnected() const
{
    return m_connection->state() == ConnectionViewModel::Connected;
}

// Brings both outputs in line with the setting and touches just those that differ from it. Going
// from Both to PipeWire closes the kernel device and leaves the PipeWire camera running. An output
// that failed to open still counts as closed, so the next call tries it again.
void AppController::applyCameraOutput()
{
    using CameraOutput = SettingsViewModel::CameraOutput;
    const CameraOutput choice = m_settings->cameraOutput();
    for (const OutputSink& output : m_cameraOutputs) {
        const bool wanted = choice == CameraOutput::Both || choice == output.alone;
        if (wanted && !output.isOpen()) {
            output.sink->open();
        } else if (!wanted && output.isOpen()) {
            output.sink->close();
            // Records the closing at once, without waiting for a signal, so that the next isOpen()
            // is right.
            output.closed();
        }
    }
}

// Only writes to the log. `kernelOpen` stands for the kernel device alone; with false, the view
// model's PipeWire state decides between the notice and the warning, so it must be up to date
// before the call.
void AppController::reportVirtualCamera(bool kernelOpen)
{
    if (kernelOpen)
        LU_INFO("Virtual camera active");
    else if (m_virtualCam->pipeWireAvailable())
        LU_INFO("Virtual camera active: PipeWire camera '{}' only, no v4l2loopback device", PipeWireCamera::NODE_NAME);
    else
        LU_WARN("Virtual camera not available, preview only");
}

void AppController::selectGpuBackend()
{
    // Only the Settings page shows the backend: it is chosen when that page first shows or the setting changes.
    m_gpuProbe->select(m_settings->gpuProcessing() ? GpuBackendKind::Auto : GpuBackendKind::Cpu);
}

QString AppController::gpuBackendText() const
{
    return m_gpuProbe->backendText();
}

void AppController::setActivePage(const QString& page)
{
    if (page == m_activePage)
        return;
    m_activePage = page;
    // The probe starts at the first visit to the page; later visits keep the backend it found, and
    // a changed setting comes in through gpuProcessingChanged.
    if (page == QLatin1String("settings") && !m_gpuProbe->hasStarted())
        selectGpuBackend();
    emit activePageChanged();
}

void AppController::fixFirewall()
{
    // Linux has no packet filter in the way of the beacons that this program manages.
}

QString AppController::saveSnapshot()
{
    const QString path = m_snapshots->save();
    // Emitted with whatever path save() returned, so listeners and the caller get the same answer.
    emit snapshotSaved(path);
    return path;
}

// ---- Browser phones -------------------------------------------------------------------------

void AppController::setupBrowserPhones()
{
    const QString folder = QFileInfo(m_settingsStore->fileName()).absolutePath();
    // Made without a parent because the destructor has to delete it first, while "lu-net" still
    // runs.
    m_browserPhones = new BrowserPhonesViewModel(m_settingsStore, folder, m_netThread, nullptr);
    // Runs on "lu-net", where the receiver lives: an accepted page becomes the receiver's session.
    m_browserPhones->setAdmitHook([rx = m_receiver](PhoneLink* link) { return rx->adopt(link); },
                                  [rx = m_receiver] { return !rx->isConnected(); });
    // Works like applySubnetRestriction in wireSignals(): applied once now, then at each change of
    // the setting.
    const auto applySubnet = [this] { m_browserPhones->setRestrictToLocalSubnet(m_settings->restrictSubnet()); };
    applySubnet();
    connect(m_settings, &SettingsViewModel::restrictSubnetChanged, this, applySubnet);
    connect(m_browserPhones, &BrowserPhonesViewModel::phoneArriving, this,
            [this](const QString& deviceId, const QString& name, const QString& address) {
                // The phone comes back by itself: nothing here redials a browser phone.
                m_lifecycle->acceptIncoming();
                // Remembers that the session belongs to a browser phone. The handlers below for
                // the HELLO, the disconnect and a forgotten phone all depend on this id.
                m_browserDeviceId = deviceId;
                // Clears what an earlier stream left in the pipeline before the new phone's frames
                // arrive.
                m_pipeline->resetStream();
                m_connection->beginConnecting(tr("%1 · browser").arg(name), address, 0, QString());
                m_devices->showLive(deviceId, tr("%1 · browser").arg(name), address);
            });
    // The HELLO's name, marked as a browser phone's.
    connect(m_relay, &StreamRelay::helloReceived, this, [this](const QString& name, const QString& os) {
        // No id means that the phone connected in the ordinary way and keeps its plain name.
        if (m_browserDeviceId.isEmpty())
            return;
        const QString shown = tr("%1 · browser").arg(name.isEmpty() ? tr("Browser phone") : name);
        m_connection->setHelloInfo(shown, os);
        QString host;
        int port = 0;
        // Looks up the address the row already shows, so that only the name changes; the port is
        // not used. If the list has no such row, none is added.
        if (m_devices->lookupHost(m_browserDeviceId, host, port))
            m_devices->showLive(m_browserDeviceId, shown, host);
    });
    // The id has to go with the session: left in place, it would make the next ordinary phone's
    // HELLO look like a browser phone's. The row is removed first because that needs the id.
    connect(m_receiver, &StreamReceiver::disconnected, this, [this] {
        m_devices->removeLive(m_browserDeviceId);
        m_browserDeviceId.clear();
    });
    connect(m_browserPhones, &BrowserPhonesViewModel::forgotten, this, [this](const QString& deviceId) {
        // Forgetting some other phone leaves the running session alone.
        if (deviceId == m_browserDeviceId)
            disconnectDevice();
    });
}

// ---- Connection lifecycle: QML's entry points ------------------------------------------------

void AppController::connectToDevice(const QString& name, const QString& host, int port, const QString& deviceId)
{
    // The phone in use (and later the last one used) keeps its row however full the list gets.
    if (!deviceId.isEmpty())
        m_devices->keepDevice(deviceId);
    m_lifecycle->connectToDevice(name, host, port, deviceId);
}

// Shows how a typed address is understood, without connecting. The listen port from the settings
// is passed to the parser along with the text, and text that gives no valid target returns an
// empty string.
QString AppController::typedAddress(const QString& typed) const
{
    const lu::HostPort target = lu::parseHostPort(typed, m_settings->listenPort());
    return target.valid ? lu::formatHostPort(target.host, target.port) : QString();
}

void AppController::connectManual(const QString& ip)
{
    m_lifecycle->connectManual(ip);
}

void AppController::retryNow()
{
    m_lifecycle->retryNow();
}

void AppController::stopReconnecting()
{
    m_lifecycle->stopReconnecting();
}

void AppController::disconnectDevice()
{
    m_lifecycle->disconnectDevice();
}
