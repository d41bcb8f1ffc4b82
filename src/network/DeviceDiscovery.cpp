/*
 * Turns UDP beacons into deviceFound signals. onReadyRead() drains the socket and sends each
 * datagram through the rate limit, the optional subnet filter, the size limit and the parser, in
 * that order; a datagram that fails one stage is skipped and the loop goes on. Nothing is
 * remembered about devices, so a phone is reported again with each accepted beacon.
 */
#include "network/DeviceDiscovery.h"

#include "base/Logger.h"
#include "network/PhoneText.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

DeviceDiscovery::DeviceDiscovery(QObject* parent)
    : QObject(parent)
    , m_socket(new QUdpSocket(this))
{
    connect(m_socket, &QUdpSocket::readyRead, this, &DeviceDiscovery::onReadyRead);
}

DeviceDiscovery::~DeviceDiscovery()
{
    stop();
}

// Does nothing when already bound. After a failed bind the socket is not in BoundState, so a later
// call tries again.
void DeviceDiscovery::start()
{
    if (m_socket->state() == QAbstractSocket::BoundState)
        return;
    if (!m_socket->bind(QHostAddress::AnyIPv4, DISCOVERY_PORT, QAbstractSocket::ShareAddress)) {
        LU_ERROR("Failed to bind discovery socket on port {}: {}", DISCOVERY_PORT, m_socket->errorString());
        return;
    }
    LU_INFO("Discovery listening on UDP port {}", DISCOVERY_PORT);
}

void DeviceDiscovery::stop()
{
    m_socket->close();
    LU_DEBUG("Discovery stopped");
}

// "LUMENOR|Desk|9000|abc" gives name Desk, port 9000 and id abc; fields after the fourth are
// ignored. `out` is written only for Valid.
DeviceDiscovery::BeaconResult DeviceDiscovery::parseBeacon(const QByteArray& datagram, Beacon& out)
{
    const QString text = QString::fromUtf8(datagram);
    const QStringList parts = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    if (parts.size() < 4 || parts.at(0) != QLatin1String("LUMENOR"))
        return BeaconResult::NotOurs;
    bool ok = false;
    int port = parts.at(2).toInt(&ok, 10);
    if (!ok)
        port = 0;
    // An id that cleaning would alter is refused, not repaired, since the repaired text would be a
    // different id.
    const QString& deviceId = parts.at(3);
    if (port < 1 || port > 65535 || deviceId.isEmpty() || deviceId.size() > MAX_DEVICE_ID_CHARS ||
        PhoneText::clean(deviceId) != deviceId)
        return BeaconResult::Malformed;
    out.deviceId = deviceId;
    out.name = PhoneText::name(parts.at(1));
    out.port = port;
    return BeaconResult::Valid;
}

// Counts in windows of at least a second, each opened by the first beacon after the last one ran
// out. With 256 already admitted, a sender at 3 still passes and one at 4 is refused.
bool DeviceDiscovery::admit(const QString& host)
{
    if (!m_window.isValid() || m_window.elapsed() >= 1000) {
        m_window.start();
        m_perSource.clear();
        m_inWindow = 0;
    }
    if (m_inWindow >= BEACONS_PER_SECOND_MAX)
        return false;
    // value() inserts nothing, so refused senders do not grow the hash.
    const int sent = m_perSource.value(host);
    if (sent >= BEACONS_PER_SOURCE_PER_SECOND ||
        (m_inWindow >= BEACONS_PER_SECOND && sent >= BEACONS_PER_SOURCE_RESERVED))
        return false;
    int& n = m_perSource[host];
    ++n;
    ++m_inWindow;
    return true;
}

void DeviceDiscovery::onReadyRead()
{
    while (m_socket->hasPendingDatagrams()) {
        // One byte beyond the limit is read so that an oversized datagram shows up as 1025 bytes
        // and is rejected below, instead of being cut to an acceptable 1024.
        const QNetworkDatagram d = m_socket->receiveDatagram(MAX_DATAGRAM_BYTES + 1);
        const QHostAddress sender = d.senderAddress();
        QString host = sender.toString();
        // An IPv4 sender seen through an IPv6 socket: report the plain dotted address.
        if (host.startsWith(QLatin1String("::ffff:")))
            host.remove(0, 7);
        if (!admit(host)) {
            // The increment comes before the modulo test, so the warning appears at drops 1,
            // 10000, 20000 and so on.
            if (m_dropped++ == 0 || m_dropped % 10000 == 0)
                LU_WARN("Beacon flood: {} beacons dropped so far (latest from {})", m_dropped, host);
            continue;
        }
        if (m_restrictSubnet && !m_subnets.contains(sender)) {
            LU_TRACE("Ignoring beacon from {} outside the local subnet", host);
            continue;
        }
        if (d.data().size() > MAX_DATAGRAM_BYTES) {
            LU_TRACE("Ignoring oversized datagram from {}", host);
            continue;
        }
        Beacon b;
        const BeaconResult result = parseBeacon(d.data(), b);
        if (result == BeaconResult::NotOurs) {
            LU_TRACE("Ignoring non-LUMENOR beacon from {}", host);
            continue;
        }
        if (result == BeaconResult::Malformed) {
            LU_TRACE("Malformed beacon from {}", host);
            continue;
        }
        const QString& deviceId = b.deviceId;
        const QString& name = b.name;
        const int port = b.port;
        LU_TRACE("Beacon: id={} {} at {}:{}", deviceId, name, host, port);
        emit deviceFound(deviceId, name, host, port);
    }
}
