#include "updater/UpdateManifest.h"

#include "base/Logger.h"
#include "updater/InstallLayout.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>
#include <QVersionNumber>

#include <cmath>

namespace {

// The offered version as log and status text may show it: controls, format characters (bidi
// overrides) and anything past 64 characters escaped, so a hostile text cannot forge or reorder a line.
QString printable(const QString& v)
{
    QString out;
    for (const QChar c : v.left(64)) {
        const auto cat = c.category();
        if (cat == QChar::Other_Control || cat == QChar::Other_Format || cat == QChar::Separator_Line ||
            cat == QChar::Separator_Paragraph || c.isSurrogate())
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return v.size() > 64 ? out + QStringLiteral("…") : out;
}

// "size" is a positive whole number of bytes, as a JSON number or a decimal string; anything else
// (true, 1.5, "12kB") reads as 0, which the caller rejects.
qint64 positiveSize(const QJsonValue& v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d >= 1 && d <= 9007199254740992.0 && std::floor(d) == d ? qint64(d) : 0;
    }
    if (v.isString()) {
        const QString t = v.toString();
        if (t.isEmpty() || t.size() > 18)
            return 0;
        for (const QChar c : t) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return 0;
        }
        return t.toLongLong();
    }
    return 0;
}

bool versionNewer(const QString& a, const QString& b)
{
    return QVersionNumber::compare(QVersionNumber::fromString(a), QVersionNumber::fromString(b)) > 0;
}

// An absent or non-numeric rollout, or one of 1 and above, lets every installation through; below
// that, an installation is admitted when its sticky fraction lies below the rollout.
bool passesRolloutGate(const QString& version, const QJsonValue& rollout,
                       const std::function<double()>& rolloutFraction)
{
    if (rollout.isUndefined())
        return true;
    double r = rollout.isDouble() ? rollout.toDouble() : 1.0;
    if (r >= 1.0)
        return true;
    if (r < 0.0)
        r = 0.0;
    const double f = rolloutFraction();
    if (f < r) {
        LU_INFO("Rollout gate: {} admitted (frac={:.4f} < rollout={:.4f})", version, f, r);
        return true;
    }
    LU_INFO("Rollout gate: {} held back (frac={:.4f} >= rollout={:.4f})", version, f, r);
    return false;
}

} // namespace

UpdateManifest& UpdateManifest::reject(Verdict verdict, const QString& problem)
{
    m_verdict = verdict;
    m_problem = problem;
    m_package = {};
    return *this;
}

UpdateManifest UpdateManifest::read(const QByteArray& body, const QString& currentVersion, const QString& platformKey,
                                    const std::function<double()>& rolloutFraction)
{
    UpdateManifest m;
    if (body.size() > kMaxBytes)
        return m.reject(Verdict::Malformed, QStringLiteral("manifest is larger than %1 bytes").arg(kMaxBytes));
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return m.reject(Verdict::Malformed, QStringLiteral("manifest is not a JSON object"));
    const QJsonObject manifest = doc.object();
    const QString version = manifest.value(QLatin1String("version")).toString();
    const QString minVersion = manifest.value(QLatin1String("min_version")).toString();
    if (version.isEmpty())
        return m.reject(Verdict::Malformed, QStringLiteral("manifest missing version field"));
    // The version names a directory and a file in the install tree and appears in the status line:
    // the one plain-version rule of the install tree and lu-updater, before anything uses it.
    if (!lu::isPlainVersion(version))
        return m.reject(Verdict::Malformed,
                        QStringLiteral("manifest version '%1' is not a plain version").arg(printable(version)));
    m.m_version = version;
    m.m_notesUrl = manifest.value(QLatin1String("notes_url")).toString();
    if (!minVersion.isEmpty() && versionNewer(minVersion, currentVersion))
        LU_WARN("Current version {} is below manifest min_version {} — update required", currentVersion, minVersion);
    if (!versionNewer(version, currentVersion)) {
        LU_INFO("Up to date (local={}, remote={})", currentVersion, version);
        m.m_verdict = Verdict::UpToDate;
        return m;
    }

    if (platformKey.isEmpty())
        return m.reject(Verdict::NoPackage, QStringLiteral("unsupported OS/arch for self-update"));
    const QJsonObject entry = manifest.value(QLatin1String("platforms")).toObject().value(platformKey).toObject();
    if (entry.isEmpty()) {
        LU_WARN("No platform entry '{}' in manifest", platformKey);
        return m.reject(Verdict::NoPackage, QStringLiteral("no platform entry for ") + platformKey);
    }
    Package& p = m.m_package;
    p.url = entry.value(QLatin1String("url")).toString();
    p.sha256 = entry.value(QLatin1String("sha256")).toString().toLower();
    p.size = positiveSize(entry.value(QLatin1String("size")));
    p.signature = QByteArray::fromBase64(entry.value(QLatin1String("signature")).toString().toLatin1());
    if (p.url.isEmpty() || p.sha256.isEmpty() || p.size < 1 || p.signature.size() != 64) {
        const QString set = QStringLiteral("set");
        const QString none = QStringLiteral("∅");
        return m.reject(Verdict::NoPackage,
                        QStringLiteral("incomplete platform entry (url=%1 sha=%2 size=%3 sigLen=%4)")
                            .arg(p.url.isEmpty() ? none : set, p.sha256.isEmpty() ? none : set)
                            .arg(p.size)
                            .arg(p.signature.size()));
    }
    const QUrl archive(p.url);
    if (archive.scheme() != QLatin1String("https") || archive.host().isEmpty())
        return m.reject(Verdict::NoPackage, QStringLiteral("archive URL is not https: %1").arg(p.url.left(200)));

    if (!passesRolloutGate(version, manifest.value(QLatin1String("rollout")), rolloutFraction)) {
        m.m_package = {};
        m.m_verdict = Verdict::HeldBack;
        return m;
    }
    m.m_verdict = Verdict::Offer;
    return m;
}
