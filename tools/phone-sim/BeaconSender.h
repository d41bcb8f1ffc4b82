// Lives on the main thread; owned by main.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

class QTimer;
class QUdpSocket;

// Repeats the discovery beacon "LUMENOR|<name>|<port>|<device id>" to one address. The desktop drops a
// phone it has not heard from for 5 s, so the interval stays well below that by default.
class BeaconSender : public QObject {
    Q_OBJECT
public:
    BeaconSender(const QHostAddress& target, uint16_t targetPort, int intervalMs, QObject* parent = nullptr);

    // Starts (or restarts) beaconing for a stream server on `streamPort`.
    void start(const QString& name, uint16_t streamPort, const QString& deviceId);
    void stop();

    static QByteArray beaconText(const QString& name, uint16_t streamPort, const QString& deviceId);

private:
    void sendOne();

    QUdpSocket* m_socket;
    QTimer* m_timer;
    QHostAddress m_target;
    uint16_t m_targetPort;
    QByteArray m_datagram;
};
