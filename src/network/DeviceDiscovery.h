#pragma once
// Listens for the phones' UDP beacons and reports each valid one. Lives on the GUI thread; owned by AppController.

#include <QByteArray>
#include <QObject>
#include <QString>

class QUdpSocket;

class DeviceDiscovery : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 DISCOVERY_PORT = 8081;

    explicit DeviceDiscovery(QObject* parent = nullptr);
    ~DeviceDiscovery() override;

    void start();
    void stop();

    // One datagram from `host`: emits deviceFound when it is a valid beacon (the fuzz target calls
    // this directly).
    void handleBeacon(const QByteArray& datagram, QString host);

signals:
    void deviceFound(const QString& deviceId, const QString& name, const QString& host, int port);

private slots:
    void onReadyRead();

private:
    QUdpSocket* socket;
};
