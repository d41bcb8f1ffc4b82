/*
 * Runs one phone session over either a TCP socket or an adopted link, turning incoming frames into
 * signals and outgoing calls into frames. TCP bytes pass through a buffer that is cut into frames
 * and resynced after garbage, while link messages are checked whole; both paths meet in
 * dispatchFrame, which hands JSON payloads to the decoders. Outgoing frames share one write queue
 * whose fill level decides what is dropped and when a silent phone is given up. Both transports
 * end in onDisconnected, which resets the state of the session.
 */
#include "network/StreamReceiver.h"

#include "base/Logger.h"
#include "base/ThreadHandOff.h"
#include "network/FrameHeader.h"
#include "network/PhoneLink.h"
#include "network/PhoneText.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace {

// A phone offers a handful of codecs: the list stops at MAX_CODECS names, so that both its length and
// the de-duplication (a search of at most MAX_CODECS entries) stay bounded whatever the array holds.
QList<QString> codecListOf(const QJsonValue& v)
{
    // mjpeg is listed first even when the array is missing or empty, so at most MAX_CODECS - 1
    // names come from the phone.
    QList<QString> list{QStringLiteral("mjpeg")};
    const QJsonArray arr = v.toArray();
    for (const QJsonValue& e : arr) {
        if (list.size() >= StreamReceiver::MAX_CODECS)
            break;
        const QString raw = e.toString();
        if (raw.size() > StreamReceiver::MAX_CODEC_CHARS)
            continue;
        // Cleaning and lower-casing come before the duplicate check: "H264" and " h264 " end up as
        // one entry.
        const QString c = PhoneText::clean(raw).toLower();
        if (!c.isEmpty() && !list.contains(c))
            list.append(c);
    }
    return list;
}

// A text field of a phone message, cleaned and bounded.
QString textOf(const QJsonObject& o, const char* key)
{
    // A missing key or a value that is not a string reads as an empty string.
    return PhoneText::clean(o.value(QLatin1String(key)).toString());
}

int64_t nowUs()
{
    // Wall-clock time with millisecond steps: the result is a multiple of 1000 and can jump when
    // the system clock is set.
    return QDateTime::currentMSecsSinceEpoch() * 1000;
}

} // namespace

StreamReceiver::StreamReceiver(QObject* parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
    , m_connectTimer(new QTimer(this))
    , m_writeStallTimer(new QTimer(this))
{
    // Queued connections across threads can only carry argument types known to the meta-object
    // system.
    qRegisterMetaType<FrameData>("FrameData");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");

    connect(m_socket, &QTcpSocket::readyRead, this, &StreamReceiver::onReadyRead);
    connect(m_socket, &QTcpSocket::connected, this, &StreamReceiver::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &StreamReceiver::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &StreamReceiver::onError);

    m_connectTimer->setSingleShot(true);
    m_connectTimer->setInterval(CONNECT_TIMEOUT_MS);
    connect(m_connectTimer, &QTimer::timeout, this, &StreamReceiver::onConnectTimeout);
    m_writeStallTimer->setSingleShot(true);
    m_writeStallTimer->setInterval(WRITE_STALL_MS);
    connect(m_writeStallTimer, &QTimer::timeout, this, &StreamReceiver::onWriteStalled);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &StreamReceiver::onBytesWritten);
    LU_DEBUG("StreamReceiver created");
}

StreamReceiver::~StreamReceiver()
{
    // Signals are blocked before the abort so that closing either transport cannot call back into
    // a receiver that is being destroyed, or tell its listeners about it.
    if (m_link) {
        m_link->blockSignals(true);
        m_link->abort();
        delete m_link;
    }
    m_socket->blockSignals(true);
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
}

void StreamReceiver::connectToHost(const QString& host, int port)
{
    // handOff returns true when it has re-posted the call to the receiver's thread; the caller's
    // copy then stops here, and the lambda runs the whole method again over there.
    if (lu::handOff(this, [this, host, port] { connectToHost(host, port); }))
        return;
    LU_INFO("StreamReceiver connecting to {}:{}", host, port);
    if (m_link) {
        LU_DEBUG("Closing the adopted link for a TCP connection");
        m_link->abort();
    }
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        LU_DEBUG("Aborting previous connection");
        m_socket->abort();
    }
    // Leftovers of the old connection must go: half a frame would be joined to the new stream's
    // first bytes, and a pending HELLO answer would let a CONTROL past the cap for a phone that
    // has not said HELLO yet.
    m_readBuffer.clear();
    m_writeStallTimer->stop();
    m_helloAnswerDue = false;
    m_socket->connectToHost(host, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    m_connectTimer->start();
}

void StreamReceiver::disconnect()
{
    if (lu::handOff(this, [this] { disconnect(); }))
        return;
    // Stopped first, so an attempt cancelled here does not report a timeout later. abort() also
    // discards whatever is still waiting to be written.
    m_connectTimer->stop();
    m_writeStallTimer->stop();
    if (m_link) {
        LU_DEBUG("Closing the adopted link");
        m_link->abort();
    }
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        LU_DEBUG("Disconnecting socket");
        m_socket->abort();
    }
    m_readBuffer.clear();
}

bool StreamReceiver::isConnected() const
{
    // A link counts as connected for as long as m_link is set, that is until onLinkClosed clears
    // it.
    return m_link != nullptr || m_socket->state() == QAbstractSocket::ConnectedState;
}

qint64 StreamReceiver::pendingWriteBytes() const
{
    return m_link ? m_link->bytesToWrite() : m_socket->bytesToWrite();
}

bool StreamReceiver::adopt(PhoneLink* link)
{
    // One transport at a time: a socket that is still looking up or connecting also refuses the
    // link, since its later connected() would start a second session.
    if (m_link || m_socket->state() != QAbstractSocket::UnconnectedState)
        return false;
    m_link = link;
    // The receiver becomes the link's parent, which Qt allows only when both live in the same
    // thread.
    link->setParent(this);
    m_readBuffer.clear();
    m_writeStallTimer->stop();
    connect(link, &PhoneLink::messageReceived, this, &StreamReceiver::consumeMessage);
    connect(link, &PhoneLink::bytesWritten, this, &StreamReceiver::onBytesWritten);
    connect(link, &PhoneLink::closed, this, &StreamReceiver::onLinkClosed);
    LU_INFO("Phone session over an adopted link from {}", link->peerAddress().toString());
    // Emitted last, with the link stored and wired, so a slot may send over it straight away.
    emit connected();
    return true;
}

void StreamReceiver::onLinkClosed()
{
    // Only the current link may end the session; a late signal from any other sender is ignored.
    if (!m_link || sender() != m_link)
        return;
    // Qualified because this class has its own disconnect(), which would close the session instead
    // of removing the connections.
    QObject::disconnect(m_link, nullptr, this, nullptr);
    // The link is still inside its own signal here, so it may not be deleted directly. m_link is
    // cleared before onDisconnected, so slots of disconnected() no longer see the link and may
    // adopt another.
    m_link->deleteLater();
    m_link = nullptr;
    if (m_droppedMessages > 0)
        LU_INFO("Dropped {} messages that were not one whole frame", m_droppedMessages);
    m_droppedMessages = 0;
    onDisconnected();
}

void StreamReceiver::setRestrictToLocalSubnet(bool on)
{
    if (lu::handOff(this, [this, on] { setRestrictToLocalSubnet(on); }))
        return;
    // Read when a TCP connection is established; switching it on leaves a connection that is
    // already up alone.
    m_restrictSubnet = on;
}

void StreamReceiver::setWriteStallTimeout(int ms)
{
    // There is no hand-off here, and a QTimer may only be touched from its own thread.
    m_writeStallTimer->setInterval(ms);
}

void StreamReceiver::onBytesWritten()
{
    // The timer starts when a CONTROL finds the queue full at 1 MiB, but stops only once 512 KiB
    // or less wait. The phone thus has to drain a good part of the queue, not just a few bytes, to
    // count as reading again.
    if (m_writeStallTimer->isActive() && pendingWriteBytes() <= WRITE_CAP / 2)
        m_writeStallTimer->stop();
}

void StreamReceiver::onWriteStalled()
{
    LU_WARN("Phone stopped reading: CONTROL refused for {}ms with {} bytes waiting — dropping the connection",
            m_writeStallTimer->interval(), pendingWriteBytes());
    // The reason goes out before the abort, so listeners have it by the time the connection is
    // reported closed.
    emit errorOccurred(tr("The phone stopped reading from the connection"));
    if (m_link)
        m_link->abort();
    else
        m_socket->abort();
}

void StreamReceiver::onConnectTimeout()
{
    LU_WARN("TCP connect timeout after {}ms — aborting", CONNECT_TIMEOUT_MS);
    // Aborted before the signal, so a slot may start the next attempt on an idle socket.
    m_socket->abort();
    emit connectTimedOut();
}

void StreamReceiver::onConnected()
{
    m_connectTimer->stop();
    // A peer outside the subnets never gets a connected() signal: listeners see the error and then
    // disconnected().
    if (m_restrictSubnet && !m_subnets.contains(m_socket->peerAddress())) {
        LU_WARN("Refusing {}: outside the local subnet", m_socket->peerAddress().toString());
        emit errorOccurred(tr("The phone is outside the local subnet"));
        m_socket->abort();
        return;
    }
    // Without Nagle's algorithm, small CONTROL frames leave at once instead of waiting for more
    // data. Keep-alive lets the system notice a peer that vanished without closing.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    LU_INFO("TCP connection established to {}:{}", m_socket->peerAddress().toString(), m_socket->peerPort());
    emit connected();
}

void StreamReceiver::onDisconnected()
{
    LU_INFO("TCP connection closed");
    m_readBuffer.clear();
    m_helloAnswerDue = false;
    m_writeStallTimer->stop();
    if (m_droppedAudio > 0 || m_droppedControls > 0)
        LU_INFO("Unread by the phone: {} speaker audio and {} CONTROL frames dropped", m_droppedAudio,
                m_droppedControls);
    // Zeroed per session, so the next one logs its first drop again.
    m_droppedAudio = 0;
    m_droppedControls = 0;
    emit disconnected();
}

void StreamReceiver::onError(QAbstractSocket::SocketError code)
{
    LU_ERROR("Socket error ({}): {}", int(code), m_socket->errorString());
    m_connectTimer->stop(); // a failed attempt is over: no late "timed out" may replace this error
    emit errorOccurred(m_socket->errorString());
}

void StreamReceiver::onReadyRead()
{
    consume(m_socket->readAll());
}

void StreamReceiver::consume(const QByteArray& bytes)
{
    m_readBuffer.append(bytes);
    // One read may hold several frames or only part of one. The loop ends when parseOneFrame needs
    // more bytes; what is left stays in the buffer for the next read.
    while (parseOneFrame()) {
    }
}

// Returns true when it made progress, either a frame dispatched or bytes skipped up to a new
// starting point, and false when it has to wait for more input.
bool StreamReceiver::parseOneFrame()
{
    if (m_readBuffer.size() < FrameHeader::SIZE)
        return false;

    if (!FrameHeader::hasMagic(m_readBuffer.constData())) {
        // The search starts at 1 because offset 0 has just failed the test.
        const qsizetype n = m_readBuffer.indexOf(QByteArrayView(FrameHeader::MAGIC, 4), 1);
        if (n > 0) {
            LU_WARN("Lost sync, skipping {} bytes to resync", n);
            m_readBuffer.remove(0, n);
            return true;
        }
        // A magic may be split across reads: keep a tail that could be its start.
        qsizetype keep = 0;
        if (m_readBuffer.endsWith("LUM"))
            keep = 3;
        else if (m_readBuffer.endsWith("LU"))
            keep = 2;
        else if (m_readBuffer.endsWith("L"))
            keep = 1;
        LU_WARN("Lost sync, no LUMN magic, discarding {} bytes (keeping {})", m_readBuffer.size() - keep, keep);
        // Example: 100 bytes without a magic that end in "LU" lose their first 98; if the next
        // read begins with "MN", the frame is still found.
        m_readBuffer.remove(0, m_readBuffer.size() - keep);
        return false;
    }

    const FrameHeader h = FrameHeader::parse(m_readBuffer.constData());
    // Checked before waiting for the payload, or a corrupt length would keep the buffer growing.
    // Removing just the 4 magic bytes makes the next pass search behind them, where a real frame
    // may begin.
    if (h.payloadLen > FrameHeader::PAYLOAD_CAP) {
        LU_ERROR("payloadLen {} exceeds {} byte cap, resyncing", h.payloadLen, FrameHeader::PAYLOAD_CAP);
        m_readBuffer.remove(0, 4);
        return true;
    }
    const qsizetype total = qsizetype(FrameHeader::SIZE) + qsizetype(h.payloadLen);
    if (m_readBuffer.size() < total)
        return false;

    const QByteArray payload = m_readBuffer.mid(FrameHeader::SIZE, h.payloadLen);
    // The frame leaves the buffer before its signals go out, so a slot that calls disconnect(),
    // which clears the buffer, does not upset the parser.
    m_readBuffer.remove(0, total);
    dispatchFrame(h, payload);
    return true;
}

void StreamReceiver::consumeMessage(const QByteArray& message)
{
    // Messages have their own boundaries, so nothing is buffered or resynced: a bad one is dropped
    // whole and the next starts afresh. Only the first drop of a session is logged.
    if (message.size() < FrameHeader::SIZE || !FrameHeader::hasMagic(message.constData())) {
        if (m_droppedMessages++ == 0)
            LU_WARN("Message of {} bytes is not a frame: dropped", message.size());
        return;
    }
    const FrameHeader h = FrameHeader::parse(message.constData());
    // The length must match exactly: a header announcing 90 bytes in front of 100 is dropped, not
    // cut.
    if (h.payloadLen > FrameHeader::PAYLOAD_CAP || qsizetype(h.payloadLen) != message.size() - FrameHeader::SIZE) {
        if (m_droppedMessages++ == 0)
            LU_WARN("Message of {} bytes announces a payload of {}: dropped", message.size(), h.payloadLen);
        return;
    }
    dispatchFrame(h, message.sliced(FrameHeader::SIZE));
}

void StreamReceiver::dispatchFrame(const FrameHeader& h, const QByteArray& payload)
{
    switch (h.format) {
    case uint8_t(lu::FrameFormat::Vp8):
        // Only a browser's encoder makes VP8; the TCP protocol has no such kind.
        if (!m_link)
            break;
        [[fallthrough]];
    case uint8_t(lu::FrameFormat::Mjpeg):
    case uint8_t(lu::FrameFormat::H264): {
        FrameData f;
        f.data = payload;
        f.format = lu::FrameFormat(h.format);
        f.width = h.width;
        f.height = h.height;
        f.timestampUs = h.timestampUs;
        f.rotation = h.rotationDegrees();
        f.mirror = h.mirrored();
        LU_TRACE("VIDEO frame fmt={} {}x{}, {} bytes, rot={} mirror={}", int(h.format), f.width, f.height,
                 payload.size(), f.rotation, f.mirror);
        emit frameReceived(f);
        break;
    }
    case uint8_t(lu::FrameFormat::Hello):
        LU_INFO_LIMITED("HELLO frame ({} bytes)", payload.size());
        decodeHello(payload);
        break;
    case uint8_t(lu::FrameFormat::Status):
        // A STATUS frame without payload is the heartbeat.
        if (payload.isEmpty()) {
            LU_TRACE("HEARTBEAT");
            emit heartbeatReceived();
        } else {
            LU_TRACE("STATUS frame ({} bytes)", payload.size());
            decodeStatus(payload);
        }
        break;
    case uint8_t(lu::FrameFormat::AudioPcm):
        LU_TRACE("AUDIO frame {} Hz x{}, {} bytes", h.width, h.height, payload.size());
        // Audio frames reuse the picture fields: width holds the sample rate and height the
        // channel count. A zero in either, or no samples, makes the frame unusable.
        if (h.width != 0 && h.height != 0 && !payload.isEmpty())
            emit audioReceived(payload, h.width, h.height);
        break;
    default:
        // Kinds the phone must not send (CONTROL, Opus, unknown) are consumed and ignored.
        break;
    }
}

int StreamReceiver::parseBattery(const QJsonObject& o)
{
    if (!o.contains(QLatin1String("battery")))
        return -1;
    // toInt() yields its default for fractions and for anything that is not a number.
    const int b = o.value(QLatin1String("battery")).toInt(-1);
    return (b < 0 || b > 100) ? -1 : b;
}

void StreamReceiver::decodeHello(const QByteArray& payload)
{
    const QJsonDocument doc = QJsonDocument::fromJson(payload);
    if (!doc.isObject()) {
        LU_WARN("HELLO payload is not valid JSON");
        // Even an unreadable HELLO is announced, with empty values and battery -1, so the session
        // can still be answered.
        m_helloAnswerDue = true;
        emit helloReceived(QString(), QString(), 0, 0, -1, false, QString());
        return;
    }
    const QJsonObject o = doc.object();
    // Set before any signal, because a slot may send the answering CONTROL directly from
    // helloReceived.
    m_helloAnswerDue = true;
    const QString name = textOf(o, "name");
    const QString os = textOf(o, "os");
    const int maxW = o.value(QLatin1String("maxW")).toInt(0);
    const int maxH = o.value(QLatin1String("maxH")).toInt(0);
    const int battery = parseBattery(o);
    const bool charging = o.value(QLatin1String("charging")).toBool(false);
    const QString lens = textOf(o, "lens");
    LU_INFO_LIMITED("Phone '{}' ({}), max {}x{}, battery {}%, charging {}, lens '{}'", name, os, maxW, maxH, battery,
                    charging, lens);
    emit audioCapableReceived(o.value(QLatin1String("audio")).toBool(false));
    emit helloReceived(name, os, maxW, maxH, battery, charging, lens);
    emit phoneCodecsReceived(codecListOf(o.value(QLatin1String("codecs"))));
}

void StreamReceiver::decodeStatus(const QByteArray& payload)
{
    const QJsonDocument doc = QJsonDocument::fromJson(payload);
    if (!doc.isObject()) {
        LU_WARN("STATUS payload is not valid JSON");
        return;
    }
    const QJsonObject o = doc.object();
    const int battery = parseBattery(o);
    const bool charging = o.value(QLatin1String("charging")).toBool(false);
    LU_TRACE("STATUS battery {}, charging {}", battery, charging);
    // Battery and charging are reported for each valid STATUS, as -1 and false when absent; lens
    // and controls only when the message carries them.
    emit statusReceived(battery, charging);
    const QString lens = textOf(o, "lens");
    if (!lens.isEmpty())
        emit lensReceived(lens);
    const QJsonValue controls = o.value(QLatin1String("controls"));
    if (controls.isObject())
        emit controlStateReceived(controls.toObject());
}

bool StreamReceiver::writeFrame(const QByteArray& header, const QByteArray& payload)
{
    // On a link one message is one frame, so header and payload must travel together; on TCP they
    // can be written one after the other.
    if (m_link)
        return m_link->sendMessage(header + payload);
    if (m_socket->write(header) < FrameHeader::SIZE)
        return false;
    return m_socket->write(payload) >= payload.size();
}

void StreamReceiver::sendControl(const QJsonObject& obj)
{
    if (lu::handOff(this, [this, obj] { sendControl(obj); }))
        return;
    if (!isConnected()) {
        LU_DEBUG("sendControl ignored: socket not connected");
        return;
    }
    const QByteArray json = QJsonDocument(obj).toJson(QJsonDocument::Compact);
    // Taken after the connection check, so a call without a connection does not use up the
    // exemption. Only the first CONTROL after a HELLO gets it.
    const bool helloAnswer = std::exchange(m_helloAnswerDue, false);
    if (pendingWriteBytes() + FrameHeader::SIZE + json.size() > WRITE_CAP) {
        // The phone is not reading; the stall timer decides when to give up on it.
        if (!m_writeStallTimer->isActive())
            m_writeStallTimer->start();
        if (!helloAnswer) {
            if (m_droppedControls++ == 0)
                LU_WARN("Phone is not reading: CONTROL dropped ({} bytes waiting)", pendingWriteBytes());
            return;
        }
    }
    FrameHeader h;
    h.payloadLen = uint32_t(json.size());
    h.timestampUs = nowUs();
    h.format = uint8_t(lu::FrameFormat::Control);
    h.aux = 1;
    if (!writeFrame(h.toBytes(), json)) {
        const QString why = m_link ? tr("The phone's connection refused a message") : m_socket->errorString();
        LU_ERROR("sendControl write failed: {}", why);
        emit errorOccurred(why);
        return;
    }
    LU_INFO_LIMITED("CONTROL -> phone: {}", json);
}

void StreamReceiver::sendAudio(const QByteArray& data, int sampleRate, int channels, lu::FrameFormat format)
{
    if (lu::handOff(this,
                    [this, data, sampleRate, channels, format] { sendAudio(data, sampleRate, channels, format); }))
        return;
    if (!isConnected() || data.isEmpty())
        return;
    // Audio stops at 256 KiB of the 1 MiB queue, which leaves 768 KiB for CONTROL. Dropped audio
    // does not start the stall timer; only a CONTROL that finds the queue full does.
    if (pendingWriteBytes() + FrameHeader::SIZE + data.size() > AUDIO_WRITE_CAP) {
        // Speaker audio that cannot leave now is stale by the time it could: drop it, keep CONTROL's room.
        if (m_droppedAudio++ == 0)
            LU_WARN("Phone is not reading: speaker audio dropped ({} bytes waiting)", pendingWriteBytes());
        return;
    }
    FrameHeader h;
    h.payloadLen = uint32_t(data.size());
    h.timestampUs = nowUs();
    // The field has 16 bits: 48000 fits, and 65535 is the highest rate it can hold.
    h.width = uint16_t(sampleRate);
    h.height = uint16_t(channels);
    h.format = uint8_t(format);
    h.aux = 2;
    if (!writeFrame(h.toBytes(), data)) {
        const QString why = m_link ? tr("The phone's connection refused a message") : m_socket->errorString();
        LU_ERROR("sendAudio write failed: {}", why);
        emit errorOccurred(why);
    }
}
