// Lives on the GUI thread; owned by AppController.
#pragma once

#include "network/FrameData.h"
#include "viewmodels/StreamRelay.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QTimer;

// The current phone connection as the window shows it: state, identity, power and one-second link statistics.
class ConnectionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppController")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY stateChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceOs READ deviceOs NOTIFY deviceChanged)
    Q_PROPERTY(QString lens READ lens NOTIFY deviceChanged)
    Q_PROPERTY(QString host READ host NOTIFY deviceChanged)
    Q_PROPERTY(int port READ port NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceChanged)
    Q_PROPERTY(int fps READ fps NOTIFY statsChanged)
    Q_PROPERTY(QString streamCodec READ streamCodec NOTIFY statsChanged)
    Q_PROPERTY(QStringList phoneCodecs READ phoneCodecs NOTIFY deviceChanged)
    Q_PROPERTY(double bitrateMbps READ bitrateMbps NOTIFY statsChanged)
    Q_PROPERTY(double frameIntervalMs READ frameIntervalMs NOTIFY statsChanged)
    Q_PROPERTY(int frameWidth READ frameWidth NOTIFY statsChanged)
    Q_PROPERTY(int frameHeight READ frameHeight NOTIFY statsChanged)
    Q_PROPERTY(int battery READ battery NOTIFY batteryChanged)
    Q_PROPERTY(bool charging READ charging NOTIFY batteryChanged)
    Q_PROPERTY(int linkQuality READ linkQuality NOTIFY statsChanged)
    Q_PROPERTY(QString linkQualityLabel READ linkQualityLabel NOTIFY statsChanged)
    Q_PROPERTY(QString uptimeText READ uptimeText NOTIFY uptimeChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    // "MJPEG", "H.264", or empty until the session's first frame.
    Q_PROPERTY(QString streamCodecText READ streamCodecText NOTIFY statsChanged)
    // A live session ended without the user asking; stays set through the reconnect attempts.
    Q_PROPERTY(bool lost READ lost NOTIFY reconnectChanged)
    // The attempt scheduled or under way (1-based), 0 when none is; out of reconnectMaxAttempts.
    Q_PROPERTY(int reconnectAttempt READ reconnectAttempt NOTIFY reconnectChanged)
    Q_PROPERTY(int reconnectMaxAttempts READ reconnectMaxAttempts NOTIFY reconnectChanged)
    // Whole seconds until the scheduled attempt starts, 0 while it runs.
    Q_PROPERTY(int reconnectSeconds READ reconnectSeconds NOTIFY reconnectChanged)
    // False when trying again cannot help: the error is about the typed text (no address, or a name
    // that does not resolve) rather than about a phone that was reached before.
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY errorChanged)
    // "192.168.1.45:8080" or "[::1]:8080".
    Q_PROPERTY(QString address READ address NOTIFY deviceChanged)

public:
    enum State { Disconnected = 0, Connecting = 1, Connected = 2 };
    Q_ENUM(State)

    explicit ConnectionViewModel(QObject* parent = nullptr);

    State state() const { return m_state; }
    bool connected() const { return m_state == Connected; }
    QString deviceName() const { return m_deviceName; }
    QString deviceOs() const { return m_deviceOs; }
    QString lens() const { return m_lens; }
    QString host() const { return m_host; }
    int port() const { return m_port; }
    QString deviceId() const { return m_deviceId; }
    int fps() const { return m_fps; }
    QString streamCodec() const { return m_streamCodec; }
    QStringList phoneCodecs() const { return m_phoneCodecs; }
    double bitrateMbps() const { return m_bitrateMbps; }
    double frameIntervalMs() const { return m_frameIntervalMs; }
    int frameWidth() const { return m_frameWidth; }
    int frameHeight() const { return m_frameHeight; }
    int battery() const { return m_battery; }
    bool charging() const { return m_charging; }
    int linkQuality() const;
    QString linkQualityLabel() const;
    QString uptimeText() const;
    QString errorText() const;
    QString streamCodecText() const { return m_sessionCodec; }
    bool lost() const { return m_lost; }
    int reconnectAttempt() const { return m_reconnectAttempt; }
    int reconnectMaxAttempts() const { return m_reconnectMax; }
    int reconnectSeconds() const;
    QString address() const;
    bool canRetry() const;

    void beginConnecting(const QString& name, const QString& host, int port, const QString& deviceId);
    void setHelloInfo(const QString& name, const QString& os);
    void setLens(const QString& lens);
    void setPowerStatus(int battery, bool charging);
    // Stores the codecs the phone offers; emits deviceChanged only when the list differs.
    void setPhoneCodecs(const QStringList& codecs);
    void markConnected();
    void markDisconnected();
    void markError(const QString& text);
    // A socket failure, told in the user's words with the address that was tried; the raw text is logged
    // by the caller. Failing before HELLO reads "Could not connect to …", after it "Lost connection to …".
    void markSocketError(const QString& rawError);
    // The phone accepted the connection but never said HELLO.
    void markNoAnswer();
    // Typed text that is no address.
    void markBadAddress(const QString& typed);
    // The next attempt starts in `delayMs`; attempt 0 means no attempt is planned.
    void setReconnectPlan(int attempt, int maxAttempts, int delayMs);
    // The user connected elsewhere, disconnected or stopped: no lost phone, no attempts.
    void clearRetry();

    // The product's own words for one of Qt's socket error texts (untranslated source text).
    static const char* socketErrorReason(const QString& rawError);
    // The address could not be resolved: a name that no resolver knows.
    static bool isResolveFailure(const QString& rawError);

    // The "battery" of a HELLO or STATUS payload: 0..100, or -1 when absent, fractional, non-numeric or out of range.
    static int parseBattery(const QJsonObject& payload);

    // "HH:MM:SS" for an uptime in milliseconds; hours may run past two digits.
    static QString formatUptime(qint64 ms);

public slots:
    void onFrame(const FrameData& frame);
    // The frames received since the last batch, counted on the network thread.
    void onFrames(const FrameBatch& batch);

signals:
    void stateChanged();
    void deviceChanged();
    void statsChanged();
    void batteryChanged();
    void uptimeChanged();
    void errorChanged();
    void reconnectChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TstConnectionViewModel; // sets a window's mean gap exactly, for the quality thresholds
    void closeStatsWindow();
    void zeroWindow();
    void setState(State s);

    State m_state = Disconnected;
    QString m_deviceName;
    QString m_deviceOs;
    QString m_lens;
    QString m_host;
    int m_port = 8080;
    QString m_deviceId;
    int m_fps = 0;
    QString m_streamCodec = QStringLiteral("MJPEG");
    QStringList m_phoneCodecs = {QStringLiteral("mjpeg")};
    double m_bitrateMbps = 0;
    double m_frameIntervalMs = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_battery = -1;
    bool m_charging = false;
    QString m_errorText;
    // The error is composed when read, so that it follows a language change.
    enum class ErrorKind { Text, Connect, Lost, NoAnswer, BadAddress };
    ErrorKind m_errorKind = ErrorKind::Text;
    QString m_errorDetail;
    QString m_sessionCodec;
    bool m_lost = false;
    int m_reconnectAttempt = 0;
    int m_reconnectMax = 0;
    QElapsedTimer m_reconnectClock;
    int m_reconnectDelayMs = 0;
    int m_shownSeconds = 0;
    QTimer* m_countdownTicker;

    QTimer* m_statsTimer;
    QTimer* m_uptimeTicker;
    QElapsedTimer m_uptimeClock;
    QElapsedTimer m_frameClock;
    int m_frameCount = 0;
    qint64 m_byteCount = 0;
    double m_intervalSumMs = 0;
    int m_intervalCount = 0;
};
