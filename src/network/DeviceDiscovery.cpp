#include "DeviceDiscovery.h"

#include "Logger.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

DeviceDiscovery::DeviceDiscovery(QObject* parent)
    : QObject(parent)
    , socket(new QUdpSocket(this))
{
    connect(socket, &QUdpSocket::readyRead, this, &DeviceDiscovery::onReadyRead);
}

DeviceDiscovery::~DeviceDiscovery()
{
    stop();
}

void DeviceDiscovery::start()
{
    if (socket->state() == QAbstractSocket::BoundState)
        return;
    if (!socket->bind(QHostAddress::AnyIPv4, DISCOVERY_PORT, QAbstractSocket::ShareAddress)) {
        LU_ERROR("Failed to bind discovery socket on port {}: {}", DISCOVERY_PORT, socket->errorString());
        return;
    }
    LU_INFO("Discovery listening on UDP port {}", DISCOVERY_PORT);
}

void DeviceDiscovery::stop()
{
    socket->close();
    LU_DEBUG("Discovery stopped");
}

void DeviceDiscovery::onReadyRead()
{
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram d = socket->receiveDatagram();
        handleBeacon(d.data(), d.senderAddress().toString());
    }
}

void DeviceDiscovery::handleBeacon(const QByteArray& datagram, QString host)
{
    const QString text = QString::fromUtf8(datagram);
    const QStringList parts = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    if (parts.size() < 4 || parts.at(0) != QLatin1String("LUMENOR")) {
        LU_TRACE("Ignoring non-LUMENOR beacon from {}", host);
        return;
    }
    const QString name = parts.at(1);
    bool ok = false;
    int port = parts.at(2).toInt(&ok, 10);
    if (!ok)
        port = 0;
    const QString deviceId = parts.at(3);
    // An IPv4 sender seen through an IPv6 socket: report the plain dotted address.
    if (host.startsWith(QLatin1String("::ffff:")))
        host.remove(0, 7);
    if (port < 1 || port > 65535 || deviceId.isEmpty()) {
        LU_TRACE("Malformed beacon from {}", host);
        return;
    }
    LU_TRACE("Beacon: id={} {} at {}:{}", deviceId, name, host, port);
    emit deviceFound(deviceId, name, host, port);
}
