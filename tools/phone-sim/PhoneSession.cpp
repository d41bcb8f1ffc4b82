#include "PhoneSession.h"

#include "RecordedStream.h"

#include "base/Logger.h"

#include <QBuffer>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <sys/socket.h>

namespace {

// Past this much unsent data the desktop is not keeping up; a phone drops camera frames rather
// than queue them (audio and control traffic still go out).
constexpr qint64 kMaxQueuedBytes = 4 << 20;
// Sensor noise of a phone camera in dim light: a 1080p JPEG comes out at about 0.52 MB, as a phone's.
constexpr int CAMERA_NOISE_LEVELS = 14;

QByteArray compact(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray encodeJpeg(const QImage& picture, int quality)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(picture)) {
        LU_ERROR("JPEG encoding failed: {}", writer.errorString());
        return {};
    }
    return jpeg;
}

bool containsH264NoCase(const QJsonArray& codecs)
{
    for (const QJsonValue& v : codecs)
        if (v.toString().compare(QLatin1String("h264"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

PhoneSession::PhoneSession(QTcpSocket* socket, const SimOptions& options, const RecordedStream* replay, QObject* parent)
    : QObject(parent)
    , opts(options)
    , replay(replay)
    , socket(socket)
    , faults(options)
    , videoTimer(new QTimer(this))
    , captureWidth(options.width)
    , captureHeight(options.height)
    , jpegQuality(options.jpegQuality)
    , lens(options.lens)
    , tone(options.toneHz, 0.25, options.toneBurstMs)
    , micTimer(new QTimer(this))
    , heartbeatTimer(new QTimer(this))
    , statusTimer(new QTimer(this))
{
    pattern.setNoise(options.cameraLike ? CAMERA_NOISE_LEVELS : 0);
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    peerText = QStringLiteral("%1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort());
    connect(socket, &QTcpSocket::readyRead, this, &PhoneSession::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &PhoneSession::onSocketGone);

    videoTimer->setSingleShot(true);
    videoTimer->setTimerType(Qt::PreciseTimer);
    connect(videoTimer, &QTimer::timeout, this, &PhoneSession::videoTick);
    micTimer->setTimerType(Qt::PreciseTimer);
    micTimer->setInterval(ToneSource::CHUNK_MS);
    connect(micTimer, &QTimer::timeout, this, &PhoneSession::micTick);
    heartbeatTimer->setInterval(opts.heartbeatMs);
    connect(heartbeatTimer, &QTimer::timeout, this, &PhoneSession::sendHeartbeat);
    statusTimer->setInterval(opts.statusMs);
    connect(statusTimer, &QTimer::timeout, this, &PhoneSession::sendStatus);
}

PhoneSession::~PhoneSession()
{
    socket->blockSignals(true);
}

void PhoneSession::start()
{
    LU_INFO("desktop connected from {}", peerText);
    sendHello();
    heartbeatTimer->start();
    if (opts.statusMs > 0)
        statusTimer->start();
    if (opts.video) {
        videoClock.start();
        scheduleVideo();
    }
    if (opts.silentAfterMs > 0)
        QTimer::singleShot(opts.silentAfterMs, this, [this] { setSilent(true); });
    if (opts.closeAfterMs > 0)
        QTimer::singleShot(opts.closeAfterMs, this,
                           [this] { abruptClose(QStringLiteral("%1 ms").arg(opts.closeAfterMs)); });
}

void PhoneSession::finish()
{
    if (finishing || endedOnce)
        return;
    finishing = true;
    videoTimer->stop();
    micTimer->stop();
    heartbeatTimer->stop();
    statusTimer->stop();
    LU_INFO("closing the connection to {}", peerText);
    socket->disconnectFromHost(); // flushes what is queued first
    // A desktop that stops reading would hold the close forever.
    QTimer::singleShot(3000, this, [this] {
        if (!endedOnce) {
            socket->abort();
            onSocketGone();
        }
    });
}

// ---- incoming ---------------------------------------------------------------------------------

void PhoneSession::onReadyRead()
{
    inBuffer += socket->readAll();
    while (parseOne()) {
    }
}

bool PhoneSession::parseOne()
{
    if (inBuffer.size() < FrameHeader::SIZE)
        return false;
    if (!FrameHeader::hasMagic(inBuffer.constData())) {
        const qsizetype at = inBuffer.indexOf(QByteArrayView(FrameHeader::MAGIC, 4), 1);
        const qsizetype skip = at < 0 ? inBuffer.size() - 3 : at;
        LU_WARN("desktop stream lost sync, skipping {} bytes", skip);
        inBuffer.remove(0, skip);
        return at >= 0;
    }
    const FrameHeader h = FrameHeader::parse(inBuffer.constData());
    if (h.payloadLen > FrameHeader::PAYLOAD_CAP) {
        LU_WARN("desktop frame of {} bytes is above the cap, resyncing", h.payloadLen);
        inBuffer.remove(0, 4);
        return true;
    }
    if (inBuffer.size() < qsizetype(FrameHeader::SIZE + h.payloadLen))
        return false;
    const QByteArray payload = inBuffer.mid(FrameHeader::SIZE, h.payloadLen);
    inBuffer.remove(0, FrameHeader::SIZE + h.payloadLen);

    switch (lu::FrameFormat(h.format)) {
    case lu::FrameFormat::Control:
        handleControl(payload);
        break;
    case lu::FrameFormat::AudioPcm:
    case lu::FrameFormat::AudioOpus:
        handleAudio(h, payload);
        break;
    default:
        LU_WARN("ignored frame of format {} from the desktop ({} bytes)", h.format, payload.size());
    }
    return true;
}

void PhoneSession::handleControl(const QByteArray& payload)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(payload, &err);
    if (!doc.isObject()) {
        LU_WARN("CONTROL received ({} bytes) is not a JSON object: {}", payload.size(), err.errorString());
        return;
    }
    LU_INFO("CONTROL received: {}", compact(doc.object()));
    applyControl(doc.object());
    sendStatus();
}

void PhoneSession::handleAudio(const FrameHeader& h, const QByteArray& payload)
{
    const bool opus = h.format == uint8_t(lu::FrameFormat::AudioOpus);
    const int64_t arrivalUs = wallClockUs();
    QString check;
    QByteArray pcm;
    if (opus) {
        QString error;
        const int samples = opusChecker.decode(payload, h.width, h.height, &error, opts.audioOnset ? &pcm : nullptr);
        check = samples > 0 ? QStringLiteral(", opus decode ok, %1 samples").arg(samples)
                            : QStringLiteral(", opus decode FAILED: %1").arg(error);
    } else if (h.height == 0 || payload.size() % (2 * h.height) != 0) {
        check = QStringLiteral(", not whole s16 frames");
    } else {
        pcm = payload;
    }
    LU_INFO("AUDIO received: format={} rate={} channels={} bytes={}{}", h.format, h.width, h.height, payload.size(),
            check);
    if (opts.audioOnset && h.height > 0 && h.width > 0 && !pcm.isEmpty()) {
        AudioOnsetDetector::Onset onset;
        if (onsetDetector.feed(reinterpret_cast<const int16_t*>(pcm.constData()), int(pcm.size() / (2 * h.height)),
                               h.height, h.width, arrivalUs, &onset))
            LU_INFO("AUDIO onset: format={} at {} us, {} Hz, level {}", h.format, onset.arrivalUs,
                    int(std::lround(onset.hz)), int(std::lround(onset.rms)));
    }
}

void PhoneSession::applyControl(const QJsonObject& patch)
{
    auto boolKey = [&patch](const char* key, bool& target) {
        const QJsonValue v = patch.value(QLatin1String(key));
        if (v.isBool())
            target = v.toBool();
    };
    boolKey("focusLock", focusLock);
    boolKey("exposureLock", exposureLock);
    boolKey("hdr", hdr);

    const QString newLens = patch.value(QLatin1String("lens")).toString();
    if (!newLens.isEmpty())
        lens = newLens;
    boolKey("torch", torch);
    if (lens == QLatin1String("front"))
        torch = false; // the front lens has no flash unit

    const QString newAspect = patch.value(QLatin1String("aspect")).toString();
    if (!newAspect.isEmpty())
        aspect = newAspect;
    if (patch.value(QLatin1String("zoom")).isDouble())
        zoom = std::clamp(patch.value(QLatin1String("zoom")).toDouble(), 1.0, opts.zoomMax);
    if (patch.value(QLatin1String("focusTap")).toBool())
        LU_INFO("focus tap");

    const QJsonValue rw = patch.value(QLatin1String("resWidth")), rh = patch.value(QLatin1String("resHeight"));
    if (rw.isDouble() && rh.isDouble()) {
        const int w = rw.toInt(), h = rh.toInt();
        const int longest = std::max(opts.maxWidth, opts.maxHeight);
        if (w >= 16 && h >= 16 && w <= longest && h <= longest) {
            captureWidth = w & ~1;
            captureHeight = h & ~1;
        } else {
            LU_WARN("capture size {}x{} not offered (max {}x{}), kept {}x{}", w, h, opts.maxWidth, opts.maxHeight,
                    captureWidth, captureHeight);
        }
    }
    if (patch.value(QLatin1String("jpegQuality")).isDouble())
        jpegQuality = std::clamp(patch.value(QLatin1String("jpegQuality")).toInt(), 1, 100);

    if (patch.contains(QLatin1String("codecs"))) {
        const bool wanted = containsH264NoCase(patch.value(QLatin1String("codecs")).toArray());
        const bool before = useH264();
        desktopWantsH264 = wanted;
        if (useH264() != before)
            LU_INFO("video codec now {}", useH264() ? "h264" : "mjpeg");
    }
    if (patch.value(QLatin1String("keyframe")).toBool())
        keyframeRequested = true;

    const bool micBefore = micStreaming();
    boolKey("micEnabled", micEnabled);
    boolKey("speakerEnabled", speakerEnabled);
    if (micStreaming() != micBefore) {
        if (micStreaming()) {
            micClock.start();
            micChunksSent = 0;
            micTimer->start();
        } else {
            micTimer->stop();
        }
        LU_INFO("microphone {}", micStreaming() ? "streaming" : "stopped");
    }
}

// ---- outgoing ---------------------------------------------------------------------------------

int64_t PhoneSession::wallClockUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t PhoneSession::nextTimestampUs()
{
    const int64_t now = wallClockUs();
    // Strictly increasing even if the wall clock steps back.
    lastTimestampUs = std::max(now, lastTimestampUs + 1);
    return lastTimestampUs;
}

bool PhoneSession::sendFrame(lu::FrameFormat format, const QByteArray& payload, uint16_t width, uint16_t height,
                             uint8_t flags)
{
    if (silent || finishing || socket->state() != QAbstractSocket::ConnectedState)
        return false;
    FrameHeader h;
    h.payloadLen = uint32_t(payload.size());
    h.timestampUs = nextTimestampUs();
    h.width = width;
    h.height = height;
    h.format = uint8_t(format);
    h.flags = flags;
    socket->write(h.toBytes());
    if (!payload.isEmpty())
        socket->write(payload);
    return true;
}

void PhoneSession::sendHello()
{
    QJsonObject hello{
        {"name", opts.name},         {"os", opts.os},
        {"maxW", opts.maxWidth},     {"maxH", opts.maxHeight},
        {"charging", opts.charging}, {"lens", lens},
        {"audio", opts.audio},       {"codecs", QJsonArray::fromStringList(opts.codecs)},
    };
    if (opts.battery >= 0)
        hello.insert("battery", opts.battery);
    LU_INFO("HELLO sent: {}", compact(hello));
    sendFrame(lu::FrameFormat::Hello, compact(hello));
}

QJsonObject PhoneSession::controlsState() const
{
    return QJsonObject{
        {"torch", torch},
        {"torchAvailable", lens != QLatin1String("front")},
        {"focusLock", focusLock},
        {"exposureLock", exposureLock},
        {"hdr", hdr},
        {"hdrSupported", true},
        {"lens", lens},
        {"aspect", aspect},
        {"zoom", zoom},
        {"zoomMax", opts.zoomMax},
        {"resWidth", captureWidth},
        {"resHeight", captureHeight},
        {"jpegQuality", jpegQuality},
        {"codec", useH264() ? "h264" : "mjpeg"},
        {"mic", micStreaming()},
        {"speaker", speakerEnabled && opts.audio},
        {"micPermission", opts.micPermission},
        {"speakerCodec", opts.speakerCodec},
        {"speakerBitrate", opts.speakerBitrate},
    };
}

void PhoneSession::sendStatus()
{
    QJsonObject status{{"charging", opts.charging}, {"lens", lens}, {"controls", controlsState()}};
    if (opts.battery >= 0)
        status.insert("battery", opts.battery);
    sendFrame(lu::FrameFormat::Status, compact(status));
}

void PhoneSession::sendHeartbeat()
{
    sendFrame(lu::FrameFormat::Status, {});
}

bool PhoneSession::micStreaming() const
{
    return micEnabled && opts.audio && opts.micPermission;
}

bool PhoneSession::useH264() const
{
    return desktopWantsH264 && opts.codecs.contains(QLatin1String("h264"));
}

void PhoneSession::micTick()
{
    // Chunks are paced by the clock, not by timer ticks, so a late tick sends what is due and the
    // stream keeps 48000 samples a second.
    const int64_t due = micClock.elapsed() / ToneSource::CHUNK_MS + 1;
    for (int n = 0; micChunksSent < due && n < 10; ++n, ++micChunksSent) {
        const QByteArray chunk = tone.nextChunk();
        if (sendFrame(lu::FrameFormat::AudioPcm, chunk, ToneSource::SAMPLE_RATE, ToneSource::CHANNELS) &&
            tone.lastOnset() >= 0)
            LU_INFO("microphone tone onset sent at {} us", wallClockUs());
    }
    micChunksSent = std::max(micChunksSent, due); // more than 200 ms behind: drop, as a phone would
}

void PhoneSession::scheduleVideo()
{
    // Frame n is due at n / fps seconds after the start; a late frame shortens the next wait.
    const double periodMs = 1000.0 / opts.fps;
    const int64_t now = videoClock.elapsed();
    if (double(framesDue) * periodMs < double(now) - periodMs)
        framesDue = int64_t(double(now) / periodMs); // fell behind: skip, do not burst
    const int64_t dueAt = int64_t(std::ceil(double(framesDue) * periodMs));
    videoTimer->start(int(std::max<int64_t>(0, dueAt - now)));
}

void PhoneSession::videoTick()
{
    ++framesDue;
    if (!silent && !finishing) {
        if (socket->bytesToWrite() > kMaxQueuedBytes) {
            if (skippedForBackpressure++ == 0)
                LU_WARN("desktop is not reading; dropping camera frames");
        } else if (sendVideoFrame()) {
            skippedForBackpressure = 0;
            if (opts.closeAfterFrames > 0 && framesSent == opts.closeAfterFrames) {
                abruptClose(QStringLiteral("%1 frames").arg(framesSent));
                return;
            }
            if (opts.frames > 0 && framesSent == opts.frames) {
                LU_INFO("sent {} frames", framesSent);
                emit frameLimitReached();
                return;
            }
        }
    }
    if (!finishing && !endedOnce)
        scheduleVideo();
}

bool PhoneSession::sendVideoFrame()
{
    if (replay) {
        // A recording has its own key frames; a request cannot be honoured, only noted.
        if (keyframeRequested && !keyframeRequestIgnored) {
            LU_INFO("replaying a recording: key-frame requests are not honoured");
            keyframeRequestIgnored = true;
        }
        keyframeRequested = false;
        const QByteArray& payload = replay->frame(framesSent);
        const QSize size = replay->size();
        if (!sendFrame(replay->format(), payload, uint16_t(size.width()), uint16_t(size.height()), 0))
            return false;
        ++framesSent;
        return true;
    }
    pattern.setSize(captureWidth, captureHeight);
    const QImage& picture = pattern.render(framesSent);
    const int64_t n = framesSent + 1;
    QByteArray payload;
    lu::FrameFormat format = lu::FrameFormat::Mjpeg;

    if (useH264()) {
        if (!h264.isOpen() || h264.width() != captureWidth || h264.height() != captureHeight) {
            QString error;
            if (!h264.open(captureWidth, captureHeight, opts.fps, opts.keyframeInterval, opts.h264BitrateKbps, &error,
                           opts.cameraLike)) {
                LU_ERROR("H.264 unavailable ({}); staying on MJPEG", error);
                desktopWantsH264 = false;
                return false;
            }
            framesSinceKey = 0;
            LU_INFO("H.264 encoder open at {}x{}", captureWidth, captureHeight);
        }
        const bool forceKey = keyframeRequested;
        bool isKey = false;
        payload = h264.encode(picture, forceKey, &isKey);
        if (payload.isEmpty())
            return false;
        keyframeRequested = false;
        framesSinceKey = isKey ? 0 : framesSinceKey + 1;
        if (forceKey)
            LU_INFO("key frame sent on request (frame {}, {} bytes)", n, payload.size());
        faults.damageH264(payload, ++h264Packets);
        format = lu::FrameFormat::H264;
    } else {
        if (h264.isOpen())
            h264.close();
        payload = encodeJpeg(picture, jpegQuality);
        if (payload.isEmpty())
            return false;
    }

    const QByteArray prefix = faults.beforeVideoFrame(n);
    if (!prefix.isEmpty() && !silent)
        socket->write(prefix);
    const uint8_t flags = uint8_t((opts.rotation / 90) & 3) | (opts.mirror ? 0x08 : 0);
    if (!sendFrame(format, payload, uint16_t(captureWidth), uint16_t(captureHeight), flags))
        return false;
    framesSent = n;
    LU_TRACE("video frame {} sent, {} bytes", n, payload.size());
    return true;
}

// ---- faults and endings -----------------------------------------------------------------------

void PhoneSession::setSilent(bool on)
{
    if (endedOnce)
        return;
    silent = on;
    if (on) {
        LU_INFO("fault: silent for {} ms (socket stays open)", opts.silentForMs);
        QTimer::singleShot(opts.silentForMs, this, [this] { setSilent(false); });
    } else {
        LU_INFO("fault: silence over");
        keyframeRequested = true; // a decoder that lost its place gets a fresh start
    }
}

void PhoneSession::abruptClose(const QString& why)
{
    if (endedOnce)
        return;
    LU_INFO("fault: resetting the connection after {}", why);
    socket->flush();
    // Linger 0 turns the close into a reset, the way a phone that dies or loses its network looks.
    const linger lg{1, 0};
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
    socket->abort();
    onSocketGone();
}

void PhoneSession::onSocketGone()
{
    if (endedOnce)
        return;
    endedOnce = true;
    videoTimer->stop();
    micTimer->stop();
    heartbeatTimer->stop();
    statusTimer->stop();
    LU_INFO("connection from {} ended after {} video frames", peerText, framesSent);
    emit ended();
}
