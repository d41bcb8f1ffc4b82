/*
 * Turns connection events and received frames into the state, error wording, reconnect countdown
 * and link figures that views read through property getters. A session runs from beginConnecting()
 * to markConnected(), with the setters filling in details, and ends in markDisconnected(), which
 * the socket, no-answer and plain-text error paths also reach. Frames add to shared window
 * counters, which closeStatsWindow() turns into displayed figures once a second and then empties.
 * A socket error has to be classified before markDisconnected() runs, because its kind depends on
 * the state the session was in.
 */
#include "viewmodels/ConnectionViewModel.h"

#include "network/HostPort.h"
#include "network/StreamReceiver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonValue>
#include <QTimer>

namespace {
// Counts gathered in one window are shown as per-second figures without scaling, so
// closeStatsWindow() is right only while this stays 1000.
constexpr int kWindowMs = 1000;
// The countdown is checked more often than once a second so that it never skips a number.
constexpr int kCountdownTickMs = 200;
// Typed text is echoed back in an error; anything longer is cut.
constexpr int kMaxEchoedChars = 64;
} // namespace

ConnectionViewModel::ConnectionViewModel(QObject* parent)
    : QObject(parent)
    , m_countdownTicker(new QTimer(this))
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
    m_countdownTicker->setInterval(kCountdownTickMs);
    // About five ticks fall in each second, but the signal goes out only when the whole-second
    // value differs from the one last shown. The tick that reaches 0 stops the ticker and still
    // announces the 0.
    connect(m_countdownTicker, &QTimer::timeout, this, [this] {
        const int s = reconnectSeconds();
        if (s == 0)
            m_countdownTicker->stop();
        if (s != m_shownSeconds) {
            m_shownSeconds = s;
            emit reconnectChanged();
        }
    });
    // Texts composed here follow a language change like the window's own.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

// A repeated errorChanged makes bindings call errorText() again, which builds the wording in the
// new language. The base class result is returned so that the event still reaches the application
// itself.
bool ConnectionViewModel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
        emit errorChanged();
        emit statsChanged();
    }
    return QObject::eventFilter(watched, event);
}

// Empty until a host is set, so the default port is not shown on its own.
QString ConnectionViewModel::address() const
{
    return m_host.isEmpty() ? QString() : lu::formatHostPort(m_host, m_port);
}

// The receiver's texts are compared whole, then Qt's by fragment, ignoring case; the first hit in
// table order wins. "Connection refused" contains "refused" and gives "connection refused", and a
// text that matches nothing gives "network error". The result points to a string literal, so
// nobody frees it, and it is still untranslated: errorText() passes it through tr().
const char* ConnectionViewModel::socketErrorReason(const QString& raw)
{
    // Qt's own socket texts (English, as Qt writes them) mapped onto this product's words.
    static const struct {
        const char* rawPart;
        const char* reason;
    } kReasons[] = {
        {"refused", QT_TR_NOOP("connection refused")},
        {"not found", QT_TR_NOOP("host not found")},
        {"unreachable", QT_TR_NOOP("network unreachable")},
        {"closed", QT_TR_NOOP("the phone closed the connection")},
        {"timed out", QT_TR_NOOP("no answer in time")},
        {"timeout", QT_TR_NOOP("no answer in time")},
        {"reset", QT_TR_NOOP("the connection was reset")},
        {"permission", QT_TR_NOOP("not permitted on this computer")},
    };
    // The receiver's own texts, as written or already translated.
    static const struct {
        const char* receiverText;
        const char* reason;
    } kOwn[] = {
        {"The phone is outside the local subnet", QT_TR_NOOP("the phone is outside the local subnet")},
        {"The phone stopped reading from the connection", QT_TR_NOOP("the phone stopped reading from the connection")},
    };
    for (const auto& o : kOwn)
        if (raw == QLatin1String(o.receiverText) ||
            raw == QCoreApplication::translate("StreamReceiver", o.receiverText))
            return o.reason;
    for (const auto& r : kReasons)
        if (raw.contains(QLatin1String(r.rawPart), Qt::CaseInsensitive))
            return r.reason;
    return QT_TR_NOOP("network error");
}

bool ConnectionViewModel::isResolveFailure(const QString& raw)
{
    // Compared by content, because equal string literals are not guaranteed to share one address.
    return qstrcmp(socketErrorReason(raw), QT_TR_NOOP("host not found")) == 0;
}

// "Host not found" on a first connection gives false, while the same failure with m_lost set gives
// true. Without an error the kind is Text, which also gives true.
bool ConnectionViewModel::canRetry() const
{
    if (m_errorKind == ErrorKind::BadAddress)
        return false;
    // A lost phone's name that fails to resolve once may resolve again; a new one will not by itself.
    return !(m_errorKind == ErrorKind::Connect && !m_lost && isResolveFailure(m_errorDetail));
}

QString ConnectionViewModel::errorText() const
{
    // For every kind but Text the sentence is rebuilt from the kind, the detail and the current
    // address on each read; the stored m_errorText is the answer only for Text.
    switch (m_errorKind) {
    case ErrorKind::Text:
        return m_errorText;
    case ErrorKind::Connect:
        // Both values go into one arg() call, which substitutes them in a single pass. With
        // chained calls, a percent sign followed by a digit in the address, as in an IPv6 zone,
        // could be taken for a placeholder.
        return tr("Could not connect to %1 — %2").arg(address(), tr(socketErrorReason(m_errorDetail)));
    case ErrorKind::Lost:
        return tr("Lost connection to %1 — %2").arg(address(), tr(socketErrorReason(m_errorDetail)));
    case ErrorKind::NoAnswer:
        return tr("No answer from %1 — is the Lumenor app open on the phone?").arg(address());
    case ErrorKind::BadAddress:
        return tr("“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080").arg(m_errorDetail);
    }
    return m_errorText;
}

// Rounds up, so that 0 appears only when the delay is over: 2999 ms left gives (2999 + 999) / 1000
// = 3, and 1 ms left still gives 1.
int ConnectionViewModel::reconnectSeconds() const
{
    if (m_reconnectAttempt == 0 || !m_reconnectClock.isValid())
        return 0;
    const qint64 left = m_reconnectDelayMs - m_reconnectClock.elapsed();
    return left <= 0 ? 0 : int((left + 999) / 1000);
}

void ConnectionViewModel::setReconnectPlan(int attempt, int maxAttempts, int delayMs)
{
    m_reconnectAttempt = attempt;
    m_reconnectMax = maxAttempts;
    m_reconnectDelayMs = delayMs;
    // Started before reconnectSeconds() is asked, since that call measures from this clock.
    // Attempt 0 makes it return 0, so the ticker stops.
    m_reconnectClock.start();
    m_shownSeconds = reconnectSeconds();
    if (m_shownSeconds > 0)
        m_countdownTicker->start();
    else
        m_countdownTicker->stop();
    emit reconnectChanged();
}

// m_reconnectMax keeps its value, which has no meaning while the attempt is 0. The signal goes out
// even if nothing was planned.
void ConnectionViewModel::clearRetry()
{
    m_lost = false;
    m_reconnectAttempt = 0;
    m_reconnectDelayMs = 0;
    m_shownSeconds = 0;
    m_countdownTicker->stop();
    emit reconnectChanged();
}

// Judged by the mean gap between frames, with each limit included in the better grade: 30 fps is
// about 33 ms and gives 3, 20 fps is 50 ms and gives 2, 10 fps is 100 ms and gives 1, 5 fps is 200
// ms and gives 0.
int ConnectionViewModel::linkQuality() const
{
    if (m_state != Connected)
        return 0;
    if (m_frameIntervalMs <= 38) // includes 0: nothing measured yet
        return 3;
    if (m_frameIntervalMs <= 60)
        return 2;
    if (m_frameIntervalMs <= 120)
        return 1;
    return 0;
}

QString ConnectionViewModel::linkQualityLabel() const
{
    // Checked apart from the grade, because linkQuality() also returns 0 without a connection and
    // that would read "Terrible".
    if (m_state != Connected)
        return QStringLiteral("—");
    switch (linkQuality()) {
    case 3:
        return QStringLiteral("Strong");
    case 2:
        return QStringLiteral("Fine");
    case 1:
        return QStringLiteral("Low");
    default:
        return QStringLiteral("Terrible");
    }
}

// Each part is what remains after the larger units: 3725000 ms is 1 hour, (3725 - 3600) / 60 = 2
// minutes and 3725 - 62 * 60 = 5 seconds, shown as "01:02:05". The width of 2 is a minimum, so 100
// hours keeps its three digits.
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
    // An attempt at the lost phone (by id, or by address for a manual connection) keeps the "lost" story;
    // any other phone starts a new one.
    const bool samePhone = deviceId.isEmpty() ? (host == m_host && port == m_port) : deviceId == m_deviceId;
    // The comparison above needs the previous attempt's id, host and port, so it has to come
    // before they are overwritten below.
    if (!samePhone && (m_lost || m_reconnectAttempt > 0)) {
        m_lost = false;
        m_reconnectAttempt = 0;
        m_reconnectDelayMs = 0;
        m_countdownTicker->stop();
        emit reconnectChanged();
    }
    m_deviceName = name;
    m_deviceOs.clear();
    m_lens.clear();
    m_host = host;
    m_port = port;
    m_deviceId = deviceId;
    // Kind Text with an empty text means "no error". Resetting the kind also keeps an earlier
    // failure from being rebuilt with the new phone's address.
    m_errorText.clear();
    m_errorKind = ErrorKind::Text;
    m_sessionCodec.clear();
    m_battery = -1;
    m_charging = false;
    emit deviceChanged();
    emit batteryChanged();
    emit errorChanged();
    // The countdown of a scheduled attempt is over once the attempt runs.
    if (m_reconnectAttempt > 0) {
        // Only the delay is cleared; the attempt number stays, so views can still tell which
        // attempt is running.
        m_reconnectDelayMs = 0;
        m_countdownTicker->stop();
        emit reconnectChanged();
    }
    if (m_state == Connected) {
        // A new attempt straight from a live session: its statistics and uptime end here.
        m_statsTimer->stop();
        m_uptimeTicker->stop();
    }
    // Comes last so that readers woken by stateChanged already find the new phone's details.
    setState(Connecting);
}

// An empty name keeps the one given to beginConnecting(), whereas an empty system text does
// replace the old one.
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

// Values outside 0..100 become -1, the same "unknown" that beginConnecting() sets. This happens
// before the comparison, so a run of different invalid values raises no repeated signals.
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
    // Remembered before the state is overwritten, since it tells whether a live session is being
    // left.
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
    // Without this, the pause since the previous session's last frame would count as the first gap
    // of this one.
    m_frameClock.invalidate();
    zeroWindow();
    m_fps = 0;
    m_bitrateMbps = 0;
    m_frameIntervalMs = 0;
    m_frameWidth = 0;
    m_frameHeight = 0;
    m_sessionCodec.clear();
    m_statsTimer->start();
    m_uptimeTicker->start();
    setState(Connected);
    emit uptimeChanged();
    emit statsChanged();
    // A successful connection ends the "lost" story and its attempts.
    clearRetry();
}

// Can be called in any state: figures are reset and statsChanged is sent each time, while the
// state signals go out only on a real change.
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
    // Only leaving a live session sets m_lost. A failed reconnect attempt arrives here from
    // Connecting and leaves the flag as it was.
    if (m_state == Connected)
        m_lost = true;
    m_state = Disconnected;
    emit statsChanged();
    setPhoneCodecs({QStringLiteral("mjpeg")});
    if (stateChanges) {
        emit stateChanged();
        emit uptimeChanged();
        // Needed because m_lost, which may just have been set, notifies through this signal.
        emit reconnectChanged();
    }
}

void ConnectionViewModel::markError(const QString& text)
{
    m_errorText = text;
    m_errorKind = ErrorKind::Text;
    emit errorChanged();
    markDisconnected();
}

void ConnectionViewModel::markSocketError(const QString& rawError)
{
    // Read before markDisconnected() below, after which the state would no longer tell a lost
    // session from a failed attempt.
    m_errorKind = m_state == Connected ? ErrorKind::Lost : ErrorKind::Connect;
    m_errorDetail = rawError;
    m_errorText = errorText();
    emit errorChanged();
    markDisconnected();
}

void ConnectionViewModel::markNoAnswer()
{
    m_errorKind = ErrorKind::NoAnswer;
    m_errorDetail.clear();
    m_errorText = errorText();
    emit errorChanged();
    markDisconnected();
}

void ConnectionViewModel::markBadAddress(const QString& typed)
{
    m_errorKind = ErrorKind::BadAddress;
    // Trimmed first, then cut, so that leading blanks don't use up the limit: 80 characters are
    // echoed as the first 64.
    m_errorDetail = typed.trimmed().left(kMaxEchoedChars);
    m_errorText = errorText();
    // A live session goes on: only the typed text was wrong.
    emit errorChanged();
}

void ConnectionViewModel::onFrame(const FrameData& frame)
{
    ++m_frameCount;
    m_byteCount += frame.data.size();

    const QString codec = frame.format == lu::FrameFormat::H264 ? QStringLiteral("H.264") : QStringLiteral("MJPEG");
    // m_streamCodec survives from one session to the next but m_sessionCodec is cleared, so both
    // are compared; otherwise a new session with the same codec would leave the session's text
    // empty.
    if (codec != m_streamCodec || codec != m_sessionCodec) {
        m_streamCodec = codec;
        m_sessionCodec = codec;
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
    // A 1920x1080 frame with rotation 90 is reported as 1080x1920.
    const int w = int(sideways ? frame.height : frame.width);
    const int h = int(sideways ? frame.width : frame.height);
    if (w != m_frameWidth || h != m_frameHeight) {
        m_frameWidth = w;
        m_frameHeight = h;
        emit statsChanged();
    }
}

// Does for a whole batch what onFrame() does for one frame. The gaps arrive already measured, so
// m_frameClock is not used, and codec and size come from the newest frame alone. At most one
// statsChanged is sent.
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
    if (codec != m_streamCodec || codec != m_sessionCodec || w != m_frameWidth || h != m_frameHeight) {
        m_streamCodec = codec;
        m_sessionCodec = codec;
        m_frameWidth = w;
        m_frameHeight = h;
        emit statsChanged();
    }
}

// With 30 frames, 1500000 bytes and 30 gaps adding up to 990 ms, this gives 30 fps, 12 Mbit/s and
// a mean gap of 33 ms. A window without a gap gives 0 instead of dividing by zero.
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
    // One rule for the whole program: the receiver's, which reads every HELLO and STATUS.
    return StreamReceiver::parseBattery(payload);
}
