#pragma once
// Lives on the GUI thread (its unpacking runs on the global thread pool); process-wide singleton of its
// own (instance()), shared with QML.
// Self-update client: runs a check, download, verification and install in turn (each done by its own
// class) and shows where it stands as the state, progress and status line QML displays.

#include "updater/UpdateInstaller.h"
#include "updater/UpdateManifest.h"
#include "updater/UpdateTransfer.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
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
    // With the transfer the checker fetches through (tests hand in one with their certificate authority,
    // quicker retries and shorter limits); the checker takes it over.
    UpdateChecker(UpdateTransfer* transfer, QObject* parent);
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
    QString manifestUrl() const;
    static QString osArchKey();
    QString installId() const;
    double rolloutFraction() const;
    static QString settingsChannel();
    static void saveChannel(const QString& channel);

    // Test seams (C++ only). The update server, the signing key and the running executable are
    // build facts in the product; tests substitute their own loopback server, key pair and tree.
    void setBaseUrl(const QString& base) { m_baseUrl = base; }
    void setSigningPublicKeyHex(const QString& hex) { m_publicKeyHex = hex; }
    void setExecutablePath(const QString& path) { m_exePath = path; }

public slots:
    void checkNow() { start(); }
    void download();
    // Stops a download under way; the offer stays, and a later download resumes what arrived.
    void cancelDownload();
    void apply() { applyStaged(); }
    void installOnQuit() { m_applyOnQuit = true; }
    void cancelInstallOnQuit() { m_applyOnQuit = false; }
    bool isApplyPendingOnQuit() const { return m_applyOnQuit; }
    void applyPendingOnQuit();
    // Without the flag, a start of the active version that still carries the sentinel confirms it too.
    static void clearPendingVerifyIfJustUpdated(const QStringList& args, const QString& runningExe = QString());
    void setAutoDownload(bool on) { m_autoDownload = on; }
    // While set (a phone is in use), a verified automatic update waits for the quit instead of
    // restarting the program at once.
    void setApplyDeferred(bool on);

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

    void onManifest(const QByteArray& body);
    void onManifestFailed(UpdateTransfer::Fault fault, const QString& detail);
    void onDownloaded();
    void onDownloadFailed(UpdateTransfer::Fault fault, const QString& detail);
    void verifyStaged();
    void applyStaged();
    void onUnpacked();
    void fail(const QString& logDetail, StatusText status, bool removeStaged);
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
    bool m_applyDeferred = false;
    // The offered package, and where it is staged once downloaded.
    UpdateManifest::Package m_package;
    QString m_stagedPath;
    UpdateTransfer* m_transfer = nullptr;
    // The unpacking of a verified archive, on a worker thread while the state is Applying.
    struct Unpacked {
        UpdateInstaller::Result result = UpdateInstaller::Result::UnpackFailed;
        QString detail;
    };
    QFutureWatcher<Unpacked> m_unpacking;
    bool m_unpackPending = false;

    QString m_baseUrl;
    QString m_publicKeyHex;
    QString m_exePath;
};
