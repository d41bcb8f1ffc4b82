#pragma once
// A value, no thread of its own; made by UpdateChecker for each fetched manifest (and by the fuzz target).
// Reads an update manifest, checks the rules a download depends on and applies the rollout gate:
// bytes in, a verdict out, with no network, settings or files involved.

#include <QByteArray>
#include <QString>

#include <functional>

class UpdateManifest {
public:
    enum class Verdict {
        Offer,     // a newer version with a complete https package for this platform
        UpToDate,  // the offered version is not newer than the running one
        HeldBack,  // newer, but this installation is outside the rollout fraction
        Malformed, // not a manifest: too large, not a JSON object, no usable version
        NoPackage, // newer, but nothing this client may download for its platform
    };
    // What the client downloads and checks when the verdict is Offer.
    struct Package {
        QString url;
        QString sha256; // lower-case hex as the manifest gives it
        qint64 size = 0;
        QByteArray signature;
    };

    // A manifest is a few hundred bytes; anything near this is not one.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // platformKey names this machine's entry under "platforms" (empty: none can exist). rolloutFraction
    // is asked only when the manifest limits the rollout: it may have to create the installation's id.
    static UpdateManifest read(const QByteArray& body, const QString& currentVersion, const QString& platformKey,
                               const std::function<double()>& rolloutFraction);

    Verdict verdict() const { return m_verdict; }
    // Why the verdict is Malformed or NoPackage, for the log.
    QString problem() const { return m_problem; }
    // Known from UpToDate on.
    QString version() const { return m_version; }
    QString notesUrl() const { return m_notesUrl; }
    // Complete only when the verdict is Offer.
    const Package& package() const { return m_package; }

private:
    UpdateManifest() = default;
    UpdateManifest& reject(Verdict verdict, const QString& problem);

    Verdict m_verdict = Verdict::Malformed;
    QString m_problem;
    QString m_version;
    QString m_notesUrl;
    Package m_package;
};
