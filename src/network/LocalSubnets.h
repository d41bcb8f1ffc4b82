#pragma once
// Which addresses lie on the subnets of this computer's own interfaces. Used on the thread of its owner
// (DeviceDiscovery on the GUI thread, StreamReceiver on "lu-net"); not shared between threads.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <utility>

class LocalSubnets {
public:
    using Subnet = std::pair<QHostAddress, int>; // network address, prefix length

    // The interface table is read again at most this often: a beacon flood must not query it per datagram.
    static constexpr qint64 REFRESH_MS = 2000;

    // True when `address` (IPv4, IPv6, or IPv4 mapped into IPv6) lies in one of the subnets.
    bool contains(const QHostAddress& address);

    // Pins the table (tests: a subnet layout this machine does not have); an empty list unpins it.
    void setSubnets(const QList<Subnet>& subnets);

    // The subnets of the interfaces that are up, loopback included.
    static QList<Subnet> ofInterfaces();
    static bool contains(const QList<Subnet>& subnets, const QHostAddress& address);

private:
    QList<Subnet> m_subnets;
    QElapsedTimer m_readAt;
    bool m_pinned = false;
};
