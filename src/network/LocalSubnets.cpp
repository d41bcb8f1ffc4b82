/*
 * Tests whether an address shares a subnet with this computer, using a cached interface table that
 * a pinned list can replace. Interface entries and queried addresses go through plain, so IPv4
 * mapped into IPv6 compares as IPv4; pinned entries are used as given.
 */
#include "network/LocalSubnets.h"

#include <QNetworkInterface>

namespace {

QHostAddress plain(const QHostAddress& a)
{
    bool isV4 = false;
    const quint32 v4 = a.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : QHostAddress(a.toIPv6Address());
}

} // namespace

QList<LocalSubnets::Subnet> LocalSubnets::ofInterfaces()
{
    QList<Subnet> out;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        if (!(i.flags() & QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            const QHostAddress ip = plain(e.ip());
            if (ip.isNull() || e.prefixLength() < 0)
                continue;
            // The interface's own address can stand for its network: with prefix length 24,
            // isInSubnet compares just the first 24 bits.
            out.append({ip, e.prefixLength()});
        }
    }
    return out;
}

bool LocalSubnets::contains(const QList<Subnet>& subnets, const QHostAddress& address)
{
    const QHostAddress a = plain(address);
    if (a.isNull())
        return false;
    for (const Subnet& s : subnets)
        if (a.isInSubnet(s))
            return true;
    return false;
}

bool LocalSubnets::contains(const QHostAddress& address)
{
    if (!m_pinned && (!m_readAt.isValid() || m_readAt.elapsed() > REFRESH_MS)) {
        m_subnets = ofInterfaces();
        m_readAt.start();
    }
    return contains(m_subnets, address);
}

void LocalSubnets::setSubnets(const QList<Subnet>& subnets)
{
    m_pinned = !subnets.isEmpty();
    m_subnets = subnets;
    // Without this, a lookup soon after unpinning could use the emptied list until REFRESH_MS had
    // passed.
    m_readAt.invalidate();
}
