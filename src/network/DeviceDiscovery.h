#pragma once
// Listens for the phones' UDP beacons and reports each valid one. Lives on the GUI thread; owned by AppController.

#include "network/LocalSubnets.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>

class QUdpSocket;

class DeviceDiscovery : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 DISCOVERY_PORT = 8081;
    // A phone beacons about once a second. Beyond these rates, per sender address and in all, beacons
    // are dropped unread for the rest of the second, so that a flood costs little more than its reads.
    static constexpr int BEACONS_PER_SOURCE_PER_SECOND = 32;
    static constexpr int BEACONS_PER_SECOND = 256;
    // The first few beacons of each sender in a second pass even when the others used up
    // BEACONS_PER_SECOND, so that a few flooding addresses cannot starve a phone beaconing once a second;
    // beyond BEACONS_PER_SECOND_MAX in all nothing passes.
    static constexpr int BEACONS_PER_SOURCE_RESERVED = 4;
    static constexpr int BEACONS_PER_SECOND_MAX = 1024;
    // Longer datagrams and device ids are not beacons of the app.
    static constexpr int MAX_DATAGRAM_BYTES = 1024;
    static constexpr int MAX_DEVICE_ID_CHARS = 64;

    explicit DeviceDiscovery(QObject* parent = nullptr);
    ~DeviceDiscovery() override;

    void start();
    void stop();

    // When on, beacons from outside the local interfaces' subnets are ignored.
    void setRestrictToLocalSubnet(bool on) { m_restrictSubnet = on; }
    LocalSubnets& localSubnets() { return m_subnets; }
    // Beacons dropped by the rate limits since start.
    quint64 droppedBeacons() const { return m_dropped; }

    struct Beacon {
        QString deviceId;
        QString name; // cleaned and bounded; "Unnamed phone" when nothing visible is left
        int port = 0;
    };
    enum class BeaconResult { Valid, NotOurs, Malformed };
    // Parses one datagram's payload (a pure function: tests and fuzz targets call it directly).
    static BeaconResult parseBeacon(const QByteArray& datagram, Beacon& out);

signals:
    void deviceFound(const QString& deviceId, const QString& name, const QString& host, int port);

private slots:
    void onReadyRead();

private:
    bool admit(const QString& host);

    QUdpSocket* m_socket;
    LocalSubnets m_subnets;
    bool m_restrictSubnet = false;
    QElapsedTimer m_window;
    QHash<QString, int> m_perSource; // beacons in the current second, by sender
    int m_inWindow = 0;
    quint64 m_dropped = 0;
};
