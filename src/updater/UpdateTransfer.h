#pragma once
// Lives on the GUI thread; owned by UpdateChecker (one request at a time, the checker's state says which).
// Every GET to the update server, each within a stated bound: the manifest into memory (size and
// deadline), the archive into a resumable .part file beside the staged path (size, stall limit,
// deadline), with retries after transient faults.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

class UpdateTransfer : public QObject {
    Q_OBJECT

public:
    enum class Fault {
        Network,   // no answer, an error answer, a cut or stalled body, a short archive
        Oversized, // the body went past its bound
        Disk,      // the .part file or the staged file could not be written
    };
    Q_ENUM(Fault)
    // Shorter limits than the product's (milliseconds; 0 keeps the product's value).
    struct Limits {
        int manifestDeadlineMs = 0;
        int downloadStallMs = 0;
        int downloadDeadlineMs = 0;
    };

    explicit UpdateTransfer(QObject* parent = nullptr);

    // Ends in manifestFetched or manifestFailed.
    void fetchManifest(const QString& url);
    // Fetches expectedSize bytes into stagedPath + ".part", resuming what an earlier attempt left
    // there, and renames it to stagedPath when complete. Ends in downloaded or downloadFailed.
    void download(const QString& url, const QString& stagedPath, qint64 expectedSize);
    // Stops the archive download with no further attempt and no signal; what arrived stays in the .part
    // file, so the next download resumes from it.
    void cancelDownload();

    static bool isTransient(const QNetworkReply* reply);
    static int backoffMs(int attempt);

    // Test seams (C++ only): the tests' own certificate authority, quicker retries (the logged delays
    // keep their nominal values) and shorter limits.
    void addTrustedCertificates(const QList<QSslCertificate>& certs) { m_extraCa += certs; }
    void setRetryTimeScale(double scale) { m_retryScale = scale; }
    void setLimits(const Limits& limits) { m_limits = limits; }

signals:
    void manifestFetched(const QByteArray& body);
    void manifestFailed(UpdateTransfer::Fault fault, const QString& detail);
    void downloadProgress(int percent);
    void downloaded();
    void downloadFailed(UpdateTransfer::Fault fault, const QString& detail);

private:
    struct DownloadContext;
    void startManifestFetch();
    void onManifestReply(QNetworkReply* reply);
    void startDownload();
    static void appendBody(DownloadContext& ctx, QNetworkReply* reply, qint64 expectedSize);
    void onDownloadReply(DownloadContext& ctx, QNetworkReply* reply);
    QNetworkRequest makeRequest(const QString& url, int transferTimeoutMs) const;
    void retryLater(int nominalMs, void (UpdateTransfer::*op)());

    QNetworkAccessManager* m_networkManager = nullptr;
    QList<QSslCertificate> m_extraCa;
    double m_retryScale = 1.0;
    Limits m_limits;

    QString m_manifestUrl;
    int m_fetchAttempts = 0;
    QByteArray m_manifestBody;
    QString m_manifestAbort;

    QString m_archiveUrl;
    QString m_stagedPath;
    qint64 m_expectedSize = -1;
    int m_downloadAttempts = 0;
    QPointer<QNetworkReply> m_downloadReply; // the attempt under way; a reply that is not it is dropped
    bool m_downloadCancelled = false;
};
