/*
 * Announces a stream by sending the same UDP datagram to one target at a fixed interval. start()
 * builds the datagram once and the timer resends it until stop().
 */
#include "BeaconSender.h"

#include "base/Logger.h"

#include <QTimer>
#include <QUdpSocket>

BeaconSender::BeaconSender(const QHostAddress& target, uint16_t targetPort, int intervalMs, QObject* parent)
    : QObject(parent)
    , m_socket(new QUdpSocket(this))
    , m_timer(new QTimer(this))
    , m_target(target)
    , m_targetPort(targetPort)
{
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, &BeaconSender::sendOne);
}

QByteArray BeaconSender::beaconText(const QString& name, uint16_t streamPort, const QString& deviceId)
{
    // For example, name "Cam", port 5000 and id "a1" give "LUMENOR|Cam|5000|a1".
    return QStringLiteral("LUMENOR|%1|%2|%3").arg(name).arg(streamPort).arg(deviceId).toUtf8();
}

void BeaconSender::start(const QString& name, uint16_t streamPort, const QString& deviceId)
{
    m_datagram = beaconText(name, streamPort, deviceId);
    LU_INFO("beacon to {}:{} every {} ms: {}", m_target.toString(), m_targetPort, m_timer->interval(), m_datagram);
    // The timer first fires after a whole interval, so the first beacon is sent by hand.
    sendOne();
    m_timer->start();
}

void BeaconSender::stop()
{
    m_timer->stop();
}

void BeaconSender::sendOne()
{
    // A failed send is only logged; the timer keeps running and the next tick tries again.
    if (m_socket->writeDatagram(m_datagram, m_target, m_targetPort) < 0)
        LU_WARN("beacon to {}:{} failed: {}", m_target.toString(), m_targetPort, m_socket->errorString());
}
