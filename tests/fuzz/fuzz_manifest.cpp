// Update manifests: the input is a manifest body as the update server would send it, read by the update
// client's own rules (JSON, version rule, platform entry, size and URL rules, rollout gate) with no
// network, settings or install tree involved.
#include "app/LumenorConfig.h"
#include "updater/UpdateManifest.h"

#include <QUrl>
#include <QVersionNumber>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString current = QStringLiteral(LUMENOR_VERSION_STRING);
    const UpdateManifest m = UpdateManifest::read(body, current, QStringLiteral("linux-x86_64"), [] { return 0.5; });
    const QString v = m.version();
    if (m.verdict() == UpdateManifest::Verdict::Malformed) {
        if (!v.isEmpty())
            std::abort();
        return 0;
    }
    // An offered version is always a plain name: it becomes a folder name in the install tree.
    if (v.isEmpty() || v.contains(QLatin1Char('/')) || v.contains(QLatin1Char('\\')) || v.contains(QChar(0)) ||
        v.count(QLatin1Char('.')) == v.size())
        std::abort();
    const bool newer = QVersionNumber::fromString(v) > QVersionNumber::fromString(current);
    if (newer == (m.verdict() == UpdateManifest::Verdict::UpToDate))
        std::abort();
    if (m.verdict() != UpdateManifest::Verdict::Offer)
        return 0;
    // What is offered can be fetched over https only, has a size and a full signature.
    const UpdateManifest::Package& p = m.package();
    const QUrl url(p.url);
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty() || p.size < 1 || p.signature.size() != 64 ||
        p.sha256.isEmpty() || p.sha256 != p.sha256.toLower())
        std::abort();
    return 0;
}
