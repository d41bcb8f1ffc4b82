#include "BeaconSender.h"

#include "base/Logger.h"

#include <QTimer>
#include <QUdpSocket>

BeaconSender::BeaconSender(const QHostAddress& target, uint16_t targetPort, int intervalMs, QObject* parent)
    : QObject(parent)
    , socket(new QUdpSocket(this))
    , timer(new QTimer(this))
    , target(target)
    , targetPort(targetPort)
{
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, &BeaconSender::sendOne);
}

QByteArray BeaconSender::beaconText(const QString& name, uint16_t streamPort, const QString& deviceId)
{
    return QStringLiteral("LUMENOR|%1|%2|%3").arg(name).arg(streamPort).arg(deviceId).toUtf8();
}

void BeaconSender::start(const QString& name, uint16_t streamPort, const QString& deviceId)
{
    datagram = beaconText(name, streamPort, deviceId);
    LU_INFO("beacon to {}:{} every {} ms: {}", target.toString(), targetPort, timer->interval(), datagram);
    sendOne();
    timer->start();
}

void BeaconSender::stop()
{
    timer->stop();
}

void BeaconSender::sendOne()
{
    if (socket->writeDatagram(datagram, target, targetPort) < 0)
        LU_WARN("beacon to {}:{} failed: {}", target.toString(), targetPort, socket->errorString());
}
