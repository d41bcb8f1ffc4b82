/*
 * Plays the phone's side of one desktop connection: greets it, streams video and microphone audio,
 * and handles the control and audio frames that come back. Incoming bytes gather in m_inBuffer,
 * parseOne cuts frames from them, and control patches change the state that the next video tick,
 * mic tick and status report read. Outgoing frames pass through sendFrame, which stamps them and
 * refuses them while the session is silent or finishing. Call start after connecting the signals.
 * An orderly finish and a reset both lead to onSocketGone, which emits ended a single time.
 */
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

PhoneSession::PhoneSession(QTcpSocket* socket, const SimOptions& options, const QList<RecordedStream>* replay,
                           QObject* parent)
    : QObject(parent)
    , m_opts(options)
    , m_replay(replay)
    , m_socket(socket)
    , m_faults(options)
    , m_videoTimer(new QTimer(this))
    , m_captureWidth(options.width)
    , m_captureHeight(options.height)
    , m_jpegQuality(options.jpegQuality)
    , m_lens(options.lens)
    , m_tone(options.toneHz, 0.25, options.toneBurstMs)
    , m_micTimer(new QTimer(this))
    , m_heartbeatTimer(new QTimer(this))
    , m_statusTimer(new QTimer(this))
{
    // After this a non-null m_replay has at least one recording, which first() here and
    // switchRecording rely on.
    if (m_replay && m_replay->isEmpty())
        m_replay = nullptr;
    if (m_replay) {
        // STATUS reports what is sent.
        m_captureWidth = m_replay->first().size().width();
        m_captureHeight = m_replay->first().size().height();
    }
    m_pattern.setNoise(options.cameraLike ? CAMERA_NOISE_LEVELS : 0);
    // The socket came from the server, its parent so far; now it is destroyed with the session.
    m_socket->setParent(this);
    // Turns off Nagle's algorithm, so small frames such as heartbeats go out without waiting for
    // earlier data to be acknowledged.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Kept as text because the socket forgets its peer once disconnected, and the closing log
    // lines still name it.
    m_peerText = QStringLiteral("%1:%2").arg(m_socket->peerAddress().toString()).arg(m_socket->peerPort());
    connect(m_socket, &QTcpSocket::readyRead, this, &PhoneSession::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &PhoneSession::onSocketGone);

    // One shot, as scheduleVideo works out each wait anew from the clock; a repeating timer would
    // add up its rounding errors.
    m_videoTimer->setSingleShot(true);
    m_videoTimer->setTimerType(Qt::PreciseTimer);
    connect(m_videoTimer, &QTimer::timeout, this, &PhoneSession::videoTick);
    m_micTimer->setTimerType(Qt::PreciseTimer);
    m_micTimer->setInterval(ToneSource::CHUNK_MS);
    connect(m_micTimer, &QTimer::timeout, this, &PhoneSession::micTick);
    m_heartbeatTimer->setInterval(m_opts.heartbeatMs);
    connect(m_heartbeatTimer, &QTimer::timeout, this, &PhoneSession::sendHeartbeat);
    m_statusTimer->setInterval(m_opts.statusMs);
    connect(m_statusTimer, &QTimer::timeout, this, &PhoneSession::sendStatus);
}

PhoneSession::~PhoneSession()
{
    // The socket is a child and goes down with this object; its signals must not reach a session
    // that is being destroyed.
    m_socket->blockSignals(true);
}

void PhoneSession::start()
{
    LU_INFO("desktop connected from {}", m_peerText);
    // HELLO goes first, ahead of status, heartbeat and video, which come from timers once the
    // event loop runs.
    sendHello();
    m_heartbeatTimer->start();
    if (m_opts.statusMs > 0)
        m_statusTimer->start();
    if (m_opts.video) {
        m_videoClock.start();
        scheduleVideo();
    }
    if (m_opts.silentAfterMs > 0)
        QTimer::singleShot(m_opts.silentAfterMs, this, [this] { setSilent(true); });
    if (m_opts.closeAfterMs > 0)
        QTimer::singleShot(m_opts.closeAfterMs, this,
                           [this] { abruptClose(QStringLiteral("%1 ms").arg(m_opts.closeAfterMs)); });
}

void PhoneSession::finish()
{
    if (m_finishing || m_endedOnce)
        return;
    // From here sendFrame refuses new frames, so only what is already queued still goes out.
    m_finishing = true;
    m_videoTimer->stop();
    m_micTimer->stop();
    m_heartbeatTimer->stop();
    m_statusTimer->stop();
    LU_INFO("closing the connection to {}", m_peerText);
    m_socket->disconnectFromHost(); // flushes what is queued first
    // A desktop that stops reading would hold the close forever.
    QTimer::singleShot(3000, this, [this] {
        if (!m_endedOnce) {
            m_socket->abort();
            onSocketGone();
        }
    });
}

// ---- incoming ---------------------------------------------------------------------------------

void PhoneSession::onReadyRead()
{
    m_inBuffer += m_socket->readAll();
    while (parseOne()) {
    }
}

// Takes one step through m_inBuffer: consumes a frame or skips bad bytes. True asks for another
// call, false means to wait for more data, with an unfinished frame left in place and its header
// parsed again next time.
bool PhoneSession::parseOne()
{
    if (m_inBuffer.size() < FrameHeader::SIZE)
        return false;
    if (!FrameHeader::hasMagic(m_inBuffer.constData())) {
        // Searches from 1, as offset 0 has just failed. With no magic found, the last 3 bytes stay
        // because they may begin one whose fourth byte has not arrived: 30 buffered bytes lose 27.
        const qsizetype at = m_inBuffer.indexOf(QByteArrayView(FrameHeader::MAGIC, 4), 1);
        const qsizetype skip = at < 0 ? m_inBuffer.size() - 3 : at;
        LU_WARN("desktop stream lost sync, skipping {} bytes", skip);
        m_inBuffer.remove(0, skip);
        return at >= 0;
    }
    const FrameHeader h = FrameHeader::parse(m_inBuffer.constData());
    if (h.payloadLen > FrameHeader::PAYLOAD_CAP) {
        LU_WARN("desktop frame of {} bytes is above the cap, resyncing", h.payloadLen);
        // Drops just the magic, so the next pass searches the bytes after it for another frame
        // instead of relying on this length.
        m_inBuffer.remove(0, 4);
        return true;
    }
    if (m_inBuffer.size() < qsizetype(FrameHeader::SIZE + h.payloadLen))
        return false;
    const QByteArray payload = m_inBuffer.mid(FrameHeader::SIZE, h.payloadLen);
    m_inBuffer.remove(0, FrameHeader::SIZE + h.payloadLen);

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
    // Sent after every patch that was a JSON object, so the desktop sees the values that took
    // effect, including those clamped or refused.
    sendStatus();
}

// For audio frames the header's width carries the sample rate and its height the channel count.
void PhoneSession::handleAudio(const FrameHeader& h, const QByteArray& payload)
{
    const bool opus = h.format == uint8_t(lu::FrameFormat::AudioOpus);
    // Taken before decoding, so the decoder's own time does not count towards the onset.
    const int64_t arrivalUs = wallClockUs();
    QString check;
    QByteArray pcm;
    if (opus) {
        QString error;
        const int samples =
            m_opusChecker.decode(payload, h.width, h.height, &error, m_opts.audioOnset ? &pcm : nullptr);
        check = samples > 0 ? QStringLiteral(", opus decode ok, %1 samples").arg(samples)
                            : QStringLiteral(", opus decode FAILED: %1").arg(error);
    } else if (h.height == 0 || payload.size() % (2 * h.height) != 0) {
        // Two bytes per sample and channel: stereo needs a multiple of 4. The zero test comes
        // first to keep the remainder from dividing by zero.
        check = QStringLiteral(", not whole s16 frames");
    } else {
        pcm = payload;
    }
    LU_INFO("AUDIO received: format={} rate={} channels={} bytes={}{}", h.format, h.width, h.height, payload.size(),
            check);
    if (m_opts.audioOnset && h.height > 0 && h.width > 0 && !pcm.isEmpty()) {
        AudioOnsetDetector::Onset onset;
        if (m_onsetDetector.feed(reinterpret_cast<const int16_t*>(pcm.constData()), int(pcm.size() / (2 * h.height)),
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
    boolKey("focusLock", m_focusLock);
    boolKey("exposureLock", m_exposureLock);
    boolKey("hdr", m_hdr);

    const QString newLens = patch.value(QLatin1String("lens")).toString();
    if (!newLens.isEmpty())
        m_lens = newLens;
    boolKey("torch", m_torch);
    // Tested after both keys, so a patch with lens front and torch true ends with the torch off.
    if (m_lens == QLatin1String("front"))
        m_torch = false; // the front lens has no flash unit

    const QString newAspect = patch.value(QLatin1String("aspect")).toString();
    if (!newAspect.isEmpty())
        m_aspect = newAspect;
    // std::clamp requires zoomMax to be at least 1.0. With zoomMax 8, a request for 20 gives 8.
    if (patch.value(QLatin1String("zoom")).isDouble())
        m_zoom = std::clamp(patch.value(QLatin1String("zoom")).toDouble(), 1.0, m_opts.zoomMax);
    if (patch.value(QLatin1String("focusTap")).toBool())
        LU_INFO("focus tap");

    const QJsonValue rw = patch.value(QLatin1String("resWidth")), rh = patch.value(QLatin1String("resHeight"));
    if (rw.isDouble() && rh.isDouble() && m_replay) {
        switchRecording(rw.toInt(), rh.toInt());
    } else if (rw.isDouble() && rh.isDouble()) {
        const int w = rw.toInt(), h = rh.toInt();
        // Both sides are held against the longer limit, so that with 1920x1080 a portrait
        // 1080x1920 passes too.
        const int longest = std::max(m_opts.maxWidth, m_opts.maxHeight);
        if (w >= 16 && h >= 16 && w <= longest && h <= longest) {
            // Rounded down to even, as 4:2:0 chroma has half the picture's width and height: 1281
            // becomes 1280.
            m_captureWidth = w & ~1;
            m_captureHeight = h & ~1;
        } else {
            LU_WARN("capture size {}x{} not offered (max {}x{}), kept {}x{}", w, h, m_opts.maxWidth, m_opts.maxHeight,
                    m_captureWidth, m_captureHeight);
        }
    }
    if (patch.value(QLatin1String("jpegQuality")).isDouble())
        m_jpegQuality = std::clamp(patch.value(QLatin1String("jpegQuality")).toInt(), 1, 100);

    if (patch.contains(QLatin1String("codecs"))) {
        // A list without h264, an empty one included, turns the stream back to MJPEG.
        const bool wanted = containsH264NoCase(patch.value(QLatin1String("codecs")).toArray());
        const bool before = useH264();
        m_desktopWantsH264 = wanted;
        if (useH264() != before)
            LU_INFO("video codec now {}", useH264() ? "h264" : "mjpeg");
    }
    // The flag stays up until sendVideoFrame acts on it, so a request made between two frames is
    // not lost; false does not withdraw it.
    if (patch.value(QLatin1String("keyframe")).toBool())
        m_keyframeRequested = true;

    // Compared before and after, so a repeated micEnabled true leaves the clock and chunk count of
    // a running stream alone.
    const bool micBefore = micStreaming();
    boolKey("micEnabled", m_micEnabled);
    boolKey("speakerEnabled", m_speakerEnabled);
    if (micStreaming() != micBefore) {
        if (micStreaming()) {
            m_micClock.start();
            m_micChunksSent = 0;
            m_micTimer->start();
        } else {
            m_micTimer->stop();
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
    m_lastTimestampUs = std::max(now, m_lastTimestampUs + 1);
    return m_lastTimestampUs;
}

// Queues one frame, header first. True means it is in the socket's write buffer, not that it was
// delivered; a refused frame uses up no timestamp.
bool PhoneSession::sendFrame(lu::FrameFormat format, const QByteArray& payload, uint16_t width, uint16_t height,
                             uint8_t flags)
{
    if (m_silent || m_finishing || m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    FrameHeader h;
    h.payloadLen = uint32_t(payload.size());
    h.timestampUs = nextTimestampUs();
    h.width = width;
    h.height = height;
    h.format = uint8_t(format);
    h.flags = flags;
    m_socket->write(h.toBytes());
    if (!payload.isEmpty())
        m_socket->write(payload);
    return true;
}

void PhoneSession::sendHello()
{
    QJsonObject hello{
        {"name", m_opts.name},         {"os", m_opts.os},
        {"maxW", m_opts.maxWidth},     {"maxH", m_opts.maxHeight},
        {"charging", m_opts.charging}, {"lens", m_lens},
        {"audio", m_opts.audio},       {"codecs", QJsonArray::fromStringList(m_opts.codecs)},
    };
    if (m_opts.battery >= 0)
        hello.insert("battery", m_opts.battery);
    LU_INFO("HELLO sent: {}", compact(hello));
    sendFrame(lu::FrameFormat::Hello, compact(hello));
}

QJsonObject PhoneSession::controlsState() const
{
    return QJsonObject{
        {"torch", m_torch},
        {"torchAvailable", m_lens != QLatin1String("front")},
        {"focusLock", m_focusLock},
        {"exposureLock", m_exposureLock},
        {"hdr", m_hdr},
        {"hdrSupported", true},
        {"lens", m_lens},
        {"aspect", m_aspect},
        {"zoom", m_zoom},
        {"zoomMax", m_opts.zoomMax},
        {"resWidth", m_captureWidth},
        {"resHeight", m_captureHeight},
        {"jpegQuality", m_jpegQuality},
        {"codec", useH264() ? "h264" : "mjpeg"},
        {"mic", micStreaming()},
        {"speaker", m_speakerEnabled && m_opts.audio},
        {"micPermission", m_opts.micPermission},
        {"speakerCodec", m_opts.speakerCodec},
        {"speakerBitrate", m_opts.speakerBitrate},
    };
}

void PhoneSession::sendStatus()
{
    QJsonObject status{{"charging", m_opts.charging}, {"lens", m_lens}, {"controls", controlsState()}};
    if (m_opts.battery >= 0)
        status.insert("battery", m_opts.battery);
    sendFrame(lu::FrameFormat::Status, compact(status));
}

void PhoneSession::sendHeartbeat()
{
    // An empty STATUS is a bare header, enough to show the phone is alive without repeating its
    // state.
    sendFrame(lu::FrameFormat::Status, {});
}

bool PhoneSession::micStreaming() const
{
    return m_micEnabled && m_opts.audio && m_opts.micPermission;
}

bool PhoneSession::useH264() const
{
    return m_desktopWantsH264 && m_opts.codecs.contains(QLatin1String("h264"));
}

void PhoneSession::micTick()
{
    // Chunks are paced by the clock, not by timer ticks, so a late tick sends what is due and the
    // stream keeps 48000 samples a second.
    const int64_t due = m_micClock.elapsed() / ToneSource::CHUNK_MS + 1;
    // With 20 ms chunks, 45 ms since the start make 45 / 20 + 1 = 3 chunks due. A chunk that
    // sendFrame refuses is still counted, so the tone runs on through a silence.
    for (int n = 0; m_micChunksSent < due && n < 10; ++n, ++m_micChunksSent) {
        const QByteArray chunk = m_tone.nextChunk();
        if (sendFrame(lu::FrameFormat::AudioPcm, chunk, ToneSource::SAMPLE_RATE, ToneSource::CHANNELS) &&
            m_tone.lastOnset() >= 0)
            LU_INFO("microphone tone onset sent at {} us", wallClockUs());
    }
    m_micChunksSent = std::max(m_micChunksSent, due); // more than 200 ms behind: drop, as a phone would
}

void PhoneSession::scheduleVideo()
{
    // Frame n is due at n / fps seconds after the start; a late frame shortens the next wait.
    const double periodMs = 1000.0 / m_opts.fps;
    const int64_t now = m_videoClock.elapsed();
    // At 25 fps the period is 40 ms. With m_framesDue at 2 (80 ms) and now at 170, 80 is below
    // 130, so the count jumps to 4, due at 160, and the timer fires at once.
    if (double(m_framesDue) * periodMs < double(now) - periodMs)
        m_framesDue = int64_t(double(now) / periodMs); // fell behind: skip, do not burst
    // Rounded up so the timer is not set to fire before the frame is due: at 30 fps frame 1 is due
    // at 33.3 ms and waits until 34.
    const int64_t dueAt = int64_t(std::ceil(double(m_framesDue) * periodMs));
    m_videoTimer->start(int(std::max<int64_t>(0, dueAt - now)));
}

void PhoneSession::videoTick()
{
    // Counted even when no picture goes out, so silence and dropped frames use up their slots and
    // the pace holds.
    ++m_framesDue;
    if (!m_silent && !m_finishing) {
        if (m_socket->bytesToWrite() > kMaxQueuedBytes) {
            // Warns at the first dropped frame of a stall; a sent frame resets the count.
            if (m_skippedForBackpressure++ == 0)
                LU_WARN("desktop is not reading; dropping camera frames");
        } else if (sendVideoFrame()) {
            m_skippedForBackpressure = 0;
            // Both limits return without scheduling another tick: the reset has ended the session,
            // and frameLimitReached leads the server to finish it. The reset is tested first and
            // wins when the limits are equal.
            if (m_opts.closeAfterFrames > 0 && m_framesSent == m_opts.closeAfterFrames) {
                abruptClose(QStringLiteral("%1 frames").arg(m_framesSent));
                return;
            }
            if (m_opts.frames > 0 && m_framesSent == m_opts.frames) {
                LU_INFO("sent {} frames", m_framesSent);
                emit frameLimitReached();
                return;
            }
        }
    }
    if (!m_finishing && !m_endedOnce)
        scheduleVideo();
}

void PhoneSession::switchRecording(int width, int height)
{
    // An exact size wins; next comes the tallest recording that fits both limits, and last the one
    // of least height. With 1920x1080, 1280x720 and 640x360, a request for 1600x900 gives
    // 1280x720, and 320x180 gives 640x360.
    int best = -1, smallest = 0;
    for (int k = 0; k < m_replay->size(); ++k) {
        const QSize s = (*m_replay)[k].size();
        if (s.height() < (*m_replay)[smallest].size().height())
            smallest = k;
        if (s == QSize(width, height)) {
            best = k;
            break;
        }
        if (s.width() <= width && s.height() <= height && (best < 0 || s.height() > (*m_replay)[best].size().height()))
            best = k;
    }
    if (best < 0)
        best = smallest;
    if (best == m_recording)
        return;
    // The new recording goes on from where the old one stood, at its next key frame: a decoder starts there.
    const RecordedStream& next = (*m_replay)[best];
    m_replayNext = next.nextKeyFrame(m_replayNext);
    m_recording = best;
    m_captureWidth = next.size().width();
    m_captureHeight = next.size().height();
    LU_INFO("capture size {}x{} asked for: replaying the {}x{} recording from picture {}", width, height,
            m_captureWidth, m_captureHeight, m_replayNext);
}

bool PhoneSession::sendVideoFrame()
{
    if (m_replay) {
        const RecordedStream& r = (*m_replay)[m_recording];
        if (m_keyframeRequested) {
            // As a phone's encoder makes its next picture a key frame, the replay jumps to its next one.
            const int key = r.nextKeyFrame(m_replayNext);
            if (key != m_replayNext)
                LU_INFO("key frame requested: replay jumps from picture {} to key frame {}", m_replayNext, key);
            m_replayNext = key;
            m_keyframeRequested = false;
        }
        const QSize size = r.size();
        if (!sendFrame(r.format(), r.frame(m_replayNext), uint16_t(size.width()), uint16_t(size.height()), 0))
            return false;
        // Moves on after a successful send only, and starts over after the last picture.
        m_replayNext = (m_replayNext + 1) % r.count();
        ++m_framesSent;
        return true;
    }
    // Set for each picture, so a size from a control patch holds from the next frame on.
    m_pattern.setSize(m_captureWidth, m_captureHeight);
    const QImage& picture = m_pattern.render(m_framesSent);
    const int64_t n = m_framesSent + 1;
    QByteArray payload;
    lu::FrameFormat format = lu::FrameFormat::Mjpeg;

    if (useH264()) {
        // The encoder's size is fixed when opened, so a new capture size means a new encoder,
        // whose first picture is a key frame.
        if (!m_h264.isOpen() || m_h264.width() != m_captureWidth || m_h264.height() != m_captureHeight) {
            QString error;
            if (!m_h264.open(m_captureWidth, m_captureHeight, m_opts.fps, m_opts.keyframeInterval,
                             m_opts.h264BitrateKbps, &error, m_opts.cameraLike)) {
                LU_ERROR("H.264 unavailable ({}); staying on MJPEG", error);
                // Makes useH264 false, so the next tick sends MJPEG; this tick sends nothing. A
                // later codecs list with h264 tries again.
                m_desktopWantsH264 = false;
                return false;
            }
            m_framesSinceKey = 0;
            LU_INFO("H.264 encoder open at {}x{}", m_captureWidth, m_captureHeight);
        }
        const bool forceKey = m_keyframeRequested;
        bool isKey = false;
        payload = m_h264.encode(picture, forceKey, &isKey);
        // A failed picture leaves the key frame request standing for the next one.
        if (payload.isEmpty())
            return false;
        m_keyframeRequested = false;
        m_framesSinceKey = isKey ? 0 : m_framesSinceKey + 1;
        if (forceKey)
            LU_INFO("key frame sent on request (frame {}, {} bytes)", n, payload.size());
        // Counts H.264 packets apart from video frames, so the fault interval is not shifted by
        // MJPEG frames sent earlier.
        m_faults.damageH264(payload, ++m_h264Packets);
        format = lu::FrameFormat::H264;
    } else {
        // Going back to H.264 later then opens a fresh encoder and starts with a key frame.
        if (m_h264.isOpen())
            m_h264.close();
        payload = encodeJpeg(picture, m_jpegQuality);
        if (payload.isEmpty())
            return false;
    }

    // These bytes go to the socket as they are, since sendFrame would wrap them in a valid frame.
    const QByteArray prefix = m_faults.beforeVideoFrame(n);
    if (!prefix.isEmpty() && !m_silent)
        m_socket->write(prefix);
    // The low two bits hold quarter turns and bit 3 the mirror: 270 degrees mirrored gives 3 | 8 =
    // 11.
    const uint8_t flags = uint8_t((m_opts.rotation / 90) & 3) | (m_opts.mirror ? 0x08 : 0);
    if (!sendFrame(format, payload, uint16_t(m_captureWidth), uint16_t(m_captureHeight), flags))
        return false;
    // Counted only once sent, so a failed attempt renders and numbers the same picture again.
    m_framesSent = n;
    LU_TRACE("video frame {} sent, {} bytes", n, payload.size());
    return true;
}

// ---- faults and endings -----------------------------------------------------------------------

void PhoneSession::setSilent(bool on)
{
    if (m_endedOnce)
        return;
    // Timers keep running through the silence; sendFrame and the m_silent checks just keep their
    // output off the wire.
    m_silent = on;
    if (on) {
        LU_INFO("fault: silent for {} ms (socket stays open)", m_opts.silentForMs);
        QTimer::singleShot(m_opts.silentForMs, this, [this] { setSilent(false); });
    } else {
        LU_INFO("fault: silence over");
        m_keyframeRequested = true; // a decoder that lost its place gets a fresh start
    }
}

void PhoneSession::abruptClose(const QString& why)
{
    if (m_endedOnce)
        return;
    LU_INFO("fault: resetting the connection after {}", why);
    // Pushes out what the system will take now, as the abort below throws the rest away.
    m_socket->flush();
    // Linger 0 turns the close into a reset, the way a phone that dies or loses its network looks.
    const linger lg{1, 0};
    ::setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
    m_socket->abort();
    // The abort may already have led there through the disconnected signal; m_endedOnce makes the
    // second call do nothing.
    onSocketGone();
}

void PhoneSession::onSocketGone()
{
    if (m_endedOnce)
        return;
    m_endedOnce = true;
    m_videoTimer->stop();
    m_micTimer->stop();
    m_heartbeatTimer->stop();
    m_statusTimer->stop();
    LU_INFO("connection from {} ended after {} video frames", m_peerText, m_framesSent);
    emit ended();
}
