#include "network/HostPort.h"

#include <QRegularExpression>

namespace lu {

namespace {

// A DNS name is at most 253 characters; an IPv6 address with a zone index stays well below that.
constexpr int kMaxHostChars = 253;

bool readPort(const QString& digits, int* port)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,5}$"));
    if (!number.match(digits).hasMatch())
        return false;
    const int p = digits.toInt();
    if (p < 1 || p > 65535)
        return false;
    *port = p;
    return true;
}

// Hex groups, colons, an embedded IPv4 tail and an optional zone ("fe80::1%eth0"); at most one "::".
bool plausibleIpv6(const QString& host)
{
    static const QRegularExpression v6(QStringLiteral("^[0-9A-Fa-f:.]+(%[0-9A-Za-z_.\\-]+)?$"));
    const QString addr = host.section(QLatin1Char('%'), 0, 0);
    return v6.match(host).hasMatch() && addr.count(QLatin1Char(':')) >= 2 && addr.count(QLatin1Char(':')) <= 7 &&
           !addr.contains(QLatin1String(":::")) && addr.count(QLatin1String("::")) <= 1;
}

bool plausibleName(const QString& host)
{
    static const QRegularExpression name(QStringLiteral("^[0-9A-Za-z]([0-9A-Za-z.\\-]*[0-9A-Za-z.])?$"));
    return name.match(host).hasMatch();
}

} // namespace

HostPort parseHostPort(const QString& text, int defaultPort)
{
    HostPort r;
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > kMaxHostChars + 8)
        return r;
    QString host;
    int port = defaultPort;
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        if (close < 0)
            return r;
        host = t.mid(1, close - 1);
        const QString rest = t.mid(close + 1);
        if (!rest.isEmpty() && !(rest.startsWith(QLatin1Char(':')) && readPort(rest.mid(1), &port)))
            return r;
        // Brackets hold an IPv6 address only.
        if (!plausibleIpv6(host))
            return r;
    } else if (t.count(QLatin1Char(':')) > 1) {
        // Two or more colons without brackets: a bare IPv6 address, which cannot carry a port.
        host = t;
        if (!plausibleIpv6(host))
            return r;
    } else {
        const qsizetype colon = t.indexOf(QLatin1Char(':'));
        host = colon < 0 ? t : t.left(colon);
        if (colon >= 0 && !readPort(t.mid(colon + 1), &port))
            return r;
        if (!plausibleName(host))
            return r;
    }
    if (host.isEmpty() || host.size() > kMaxHostChars || port < 1 || port > 65535)
        return r;
    r.host = host;
    r.port = port;
    r.valid = true;
    return r;
}

QString formatHostPort(const QString& host, int port)
{
    const bool v6 = host.contains(QLatin1Char(':'));
    return (v6 ? QLatin1Char('[') + host + QLatin1Char(']') : host) + QLatin1Char(':') + QString::number(port);
}

} // namespace lu
