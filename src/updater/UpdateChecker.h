#pragma once
// Lives on the GUI thread; process-wide singleton of its own (instance()), shared with QML.
// Self-update client: manifest check with rollout gate, resumable verified download, hand-over to lu-updater.

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QQmlEngine;

class UpdateChecker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY latestVersionChanged)
    Q_PROPERTY(QString notesUrl READ notesUrl NOTIFY notesUrlChanged)
    Q_PROPERTY(QString channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(bool installable READ installable CONSTANT)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    Q_PROPERTY(bool selfUpdateEnabled READ selfUpdateEnabled CONSTANT)

public:
    enum class State {
        Idle = 0,
        Checking = 1,
        UpdateAvailable = 2,
        Downloading = 3,
        Verifying = 4,
        ReadyToApply = 5,
        Applying = 6,
        UpToDate = 7,
        Error = 8,
    };
    Q_ENUM(State)

    // No default argument: QML must go through create(), which hands out the one instance.
    explicit UpdateChecker(QObject* parent);
    ~UpdateChecker() override;

    static UpdateChecker* instance();
    static UpdateChecker* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    State state() const { return m_state; }
    int progress() const { return m_progress; }
    QString statusText() const;
    QString latestVersion() const { return m_latestVersion; }
    QString notesUrl() const { return m_notesUrl; }
    QString channel() const { return m_channel; }
    void setChannel(const QString& value);
    bool installable() const;
    // False in builds made for distribution packages: no check, no download, no install.
    static bool selfUpdateEnabled();
    QString currentVersion() const;

    void start();
    // Reads a fetched manifest and acts on it as a fetch would (the fuzz target feeds it directly).
    void handleManifest(const QByteArray& body);
    QString manifestUrl() const;
    static QString osArchKey();
    QString installId() const;
    double rolloutFraction() const;
    static QString settingsChannel();
    static void saveChannel(const QString& channel);
    static bool isTransient(const QNetworkReply* reply);
    static int backoffMs(int attempt);

    QString stagingDir() const;
    QString stagedArtifactName() const { return m_latestVersion; }
    QString stagedPath() const { return m_stagedPath; }
    static QByteArray sha256File(const QString& path, bool* ok = nullptr);
    static bool verifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

    // Test seams (C++ only). The update server, the signing key and the running executable are
    // build facts in the product; tests substitute their own loopback server, key pair and tree.
    void setBaseUrl(const QString& base) { m_baseUrl = base; }
    void setSigningPublicKeyHex(const QString& hex) { m_publicKeyHex = hex; }
    void addTrustedCertificates(const QList<QSslCertificate>& certs) { m_extraCa += certs; }
    void setExecutablePath(const QString& path) { m_exePath = path; }
    // Multiplies every retry delay (the logged delays keep their nominal values).
    void setRetryTimeScale(double scale) { m_retryScale = scale; }
    // Shorter stall and deadline limits (milliseconds; 0 keeps the product's value).
    void setTransferLimits(int manifestDeadlineMs, int downloadStallMs, int downloadDeadlineMs)
    {
        m_manifestDeadlineMs = manifestDeadlineMs;
        m_downloadStallMs = downloadStallMs;
        m_downloadDeadlineMs = downloadDeadlineMs;
    }

public slots:
    void checkNow() { start(); }
    void download();
    void apply() { applyStaged(); }
    void installOnQuit() { m_applyOnQuit = true; }
    void cancelInstallOnQuit() { m_applyOnQuit = false; }
    bool isApplyPendingOnQuit() const { return m_applyOnQuit; }
    void applyPendingOnQuit();
    // Without the flag, a start of the active version that still carries the sentinel confirms it too.
    static void clearPendingVerifyIfJustUpdated(const QStringList& args, const QString& runningExe = QString());
    void setAutoDownload(bool on) { m_autoDownload = on; }

signals:
    void stateChanged();
    void progressChanged();
    void statusTextChanged();
    void latestVersionChanged();
    void notesUrlChanged();
    void channelChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A status line is kept as the way to compose it, so that it is translated when it is shown.
    using StatusText = std::function<QString()>;
    void setState(State s);
    void setProgress(int p);
    void setStatusText(StatusText compose);
    void setLatestVersion(const QString& v);
    void setNotesUrl(const QString& url);

    void startManifestFetch();
    void onManifestReply(QNetworkReply* reply);
    // Returns true when the rollout gate lets `version` through.
    bool passesRolloutGate(const QString& version, const QJsonValue& rollout);
    void startDownload();
    void onDownloadFinished(QNetworkReply* reply);
    void verifyStaged();
    void applyStaged();
    void fail(const QString& logDetail, StatusText status, bool removeStaged);
    QNetworkRequest makeRequest(const QString& url, int transferTimeoutMs) const;
    void retryLater(int nominalMs, void (UpdateChecker::*op)());
    QString runningExePath() const;
    void applyTestOverrides();

    static UpdateChecker* s_instance;

    State m_state = State::Idle;
    int m_progress = 0;
    StatusText m_statusText;
    QString m_latestVersion;
    QString m_notesUrl;
    QString m_channel;
    bool m_autoDownload = true;
    bool m_applyOnQuit = false;
    QString m_archiveUrl;
    QString m_expectedSha256;
    QByteArray m_signature;
    qint64 m_expectedSize = -1;
    QString m_stagedPath;
    int m_fetchAttempts = 0;
    int m_downloadAttempts = 0;
    QNetworkAccessManager* m_networkManager = nullptr;

    QString m_baseUrl;
    QString m_publicKeyHex;
    QList<QSslCertificate> m_extraCa;
    QString m_exePath;
    double m_retryScale = 1.0;
    int m_manifestDeadlineMs = 0;
    int m_downloadStallMs = 0;
    int m_downloadDeadlineMs = 0;
    QByteArray m_manifestBody;
    QString m_manifestAbort;
};
