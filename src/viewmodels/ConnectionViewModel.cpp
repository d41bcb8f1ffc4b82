#include "ConnectionViewModel.h"

#include <QJsonValue>
#include <QTimer>

namespace {
constexpr int kWindowMs = 1000;
} // namespace

ConnectionViewModel::ConnectionViewModel(QObject* parent)
    : QObject(parent)
    , m_statsTimer(new QTimer(this))
    , m_uptimeTicker(new QTimer(this))
{
    // Precise: a coarse timer may close a window up to 5 % early, which skews fps and bit rate.
    m_statsTimer->setTimerType(Qt::PreciseTimer);
    m_uptimeTicker->setTimerType(Qt::PreciseTimer);
    m_statsTimer->setInterval(kWindowMs);
    m_uptimeTicker->setInterval(kWindowMs);
    connect(m_statsTimer, &QTimer::timeout, this, &ConnectionViewModel::closeStatsWindow);
    connect(m_uptimeTicker, &QTimer::timeout, this, &ConnectionViewModel::uptimeChanged);
}

int ConnectionViewModel::linkQuality() const
{
    if (m_state != Connected)
        return 0;
    if (m_frameIntervalMs <= 38)  // includes 0: nothing measured yet
        return 3;
    if (m_frameIntervalMs <= 60)
        return 2;
    if (m_frameIntervalMs <= 120)
        return 1;
    return 0;
}

QString ConnectionViewModel::linkQualityLabel() const
{
    if (m_state != Connected)
        return QStringLiteral("—");
    switch (linkQuality()) {
    case 3: return QStringLiteral("Strong");
    case 2: return QStringLiteral("Fine");
    case 1: return QStringLiteral("Low");
    default: return QStringLiteral("Terrible");
    }
}

QString ConnectionViewModel::formatUptime(qint64 t)
{
    const qint64 hours = t / 3600000;
    const qint64 minutes = (t / 1000 - hours * 3600) / 60;
    const qint64 seconds = t / 1000 - (t / 60000) * 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

QString ConnectionViewModel::uptimeText() const
{
    if (m_state != Connected || !m_uptimeClock.isValid())
        return QStringLiteral("00:00:00");
    return formatUptime(m_uptimeClock.elapsed());
}

void ConnectionViewModel::beginConnecting(const QString& name, const QString& host, int port, const QString& deviceId)
{
    m_deviceName = name;
    m_deviceOs.clear();
    m_lens.clear();
    m_host = host;
    m_port = port;
    m_deviceId = deviceId;
    m_errorText.clear();
    m_battery = -1;
    m_charging = false;
    emit deviceChanged();
    emit batteryChanged();
    emit errorChanged();
    if (m_state == Connected) {
        // A new attempt straight from a live session: its statistics and uptime end here.
        m_statsTimer->stop();
        m_uptimeTicker->stop();
    }
    setState(Connecting);
}

void ConnectionViewModel::setHelloInfo(const QString& name, const QString& os)
{
    if (!name.isEmpty())
        m_deviceName = name;
    m_deviceOs = os;
    emit deviceChanged();
}

void ConnectionViewModel::setLens(const QString& lens)
{
    if (lens == m_lens)
        return;
    m_lens = lens;
    emit deviceChanged();
}

void ConnectionViewModel::setPowerStatus(int battery, bool charging)
{
    if (battery < 0 || battery > 100)
        battery = -1;
    if (battery == m_battery && charging == m_charging)
        return;
    m_battery = battery;
    m_charging = charging;
    emit batteryChanged();
}

void ConnectionViewModel::setPhoneCodecs(const QStringList& codecs)
{
    if (codecs == m_phoneCodecs)
        return;
    m_phoneCodecs = codecs;
    emit deviceChanged();
}

void ConnectionViewModel::zeroWindow()
{
    m_frameCount = 0;
    m_byteCount = 0;
    m_intervalSumMs = 0;
    m_intervalCount = 0;
}

void ConnectionViewModel::setState(State s)
{
    if (s == m_state)
        return;
    const bool wasConnected = m_state == Connected;
    m_state = s;
    emit stateChanged();
    // Quality and uptime texts depend on the state but notify through their own signals.
    if (wasConnected) {
        emit statsChanged();
        emit uptimeChanged();
    }
}

void ConnectionViewModel::markConnected()
{
    m_uptimeClock.start();
    m_frameClock.invalidate();
    zeroWindow();
    m_fps = 0;
    m_bitrateMbps = 0;
    m_frameIntervalMs = 0;
    m_frameWidth = 0;
    m_frameHeight = 0;
    m_statsTimer->start();
    m_uptimeTicker->start();
    setState(Connected);
    emit uptimeChanged();
    emit statsChanged();
}

void ConnectionViewModel::markDisconnected()
{
    m_statsTimer->stop();
    m_uptimeTicker->stop();
    zeroWindow();
    m_fps = 0;
    m_bitrateMbps = 0;
    m_frameIntervalMs = 0;
    m_frameWidth = 0;
    m_frameHeight = 0;
    // The state is stored first so that readers woken by statsChanged already see the "—" quality.
    const bool stateChanges = m_state != Disconnected;
    m_state = Disconnected;
    emit statsChanged();
    setPhoneCodecs({QStringLiteral("mjpeg")});
    if (stateChanges) {
        emit stateChanged();
        emit uptimeChanged();
    }
}

void ConnectionViewModel::markError(const QString& text)
{
    m_errorText = text;
    emit errorChanged();
    markDisconnected();
}

void ConnectionViewModel::onFrame(const FrameData& frame)
{
    ++m_frameCount;
    m_byteCount += frame.data.size();

    const QString codec = frame.format == lu::FrameFormat::H264 ? QStringLiteral("H.264") : QStringLiteral("MJPEG");
    if (codec != m_streamCodec) {
        m_streamCodec = codec;
        emit statsChanged();
    }

    // Only the first frame of a session has no gap; a gap spanning a window counts where it ends.
    if (m_frameClock.isValid()) {
        ++m_intervalCount;
        m_intervalSumMs += double(m_frameClock.nsecsElapsed()) / 1e6;
    }
    m_frameClock.restart();

    // Report the upright size the user sees.
    const bool sideways = frame.rotation == 90 || frame.rotation == 270;
    const int w = int(sideways ? frame.height : frame.width);
    const int h = int(sideways ? frame.width : frame.height);
    if (w != m_frameWidth || h != m_frameHeight) {
        m_frameWidth = w;
        m_frameHeight = h;
        emit statsChanged();
    }
}

void ConnectionViewModel::onFrames(const FrameBatch& batch)
{
    m_frameCount += batch.frames;
    m_byteCount += batch.bytes;
    m_intervalCount += batch.intervals;
    m_intervalSumMs += batch.intervalSumMs;
    const FrameData& frame = batch.newest;
    const QString codec = frame.format == lu::FrameFormat::H264 ? QStringLiteral("H.264") : QStringLiteral("MJPEG");
    const bool sideways = frame.rotation == 90 || frame.rotation == 270;
    const int w = int(sideways ? frame.height : frame.width);
    const int h = int(sideways ? frame.width : frame.height);
    if (codec != m_streamCodec || w != m_frameWidth || h != m_frameHeight) {
        m_streamCodec = codec;
        m_frameWidth = w;
        m_frameHeight = h;
        emit statsChanged();
    }
}

void ConnectionViewModel::closeStatsWindow()
{
    m_fps = m_frameCount;
    m_bitrateMbps = double(m_byteCount) * 8 / 1000000;
    m_frameIntervalMs = m_intervalCount > 0 ? m_intervalSumMs / m_intervalCount : 0;
    zeroWindow();
    emit statsChanged();
}

int ConnectionViewModel::parseBattery(const QJsonObject& payload)
{
    if (!payload.contains(QLatin1String("battery")))
        return -1;
    const QJsonValue v = payload.value(QLatin1String("battery"));
    // toInt() yields its default for fractions and for anything that is not a number.
    const int b = v.toInt(-1);
    return (b < 0 || b > 100) ? -1 : b;
}
