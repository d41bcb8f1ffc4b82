#pragma once
// The phones currently announcing themselves, in order of first discovery. Lives on the GUI thread;
// owned by AppController.

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>

class DeviceListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { DeviceIdRole = Qt::UserRole + 1, NameRole, HostRole, PortRole };

    static constexpr qint64 STALE_AFTER_MS = 5000;
    static constexpr int PRUNE_INTERVAL_MS = 1000;
    // More phones than this on one network are a flood: a new one then takes the room of a row of the
    // address with the most rows, the one seen longest ago.
    static constexpr int MAX_DEVICES = 32;
    // One address is one phone, at most a few apps or profiles on it: a new id beyond this replaces the
    // oldest row of the same address, so that a few addresses cannot fill the list.
    static constexpr int MAX_DEVICES_PER_HOST = 4;

    struct Device {
        QString deviceId;
        QString name;
        QString host;
        int port = 0;
        qint64 lastSeen = 0;
        bool live = false; // a browser phone streaming now: it sends no beacon, it leaves when it stops
    };

    explicit DeviceListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_devices.size()); }

    // A constant-time lookup by device id; the list never holds more than MAX_DEVICES rows.
    void addOrUpdate(const QString& deviceId, const QString& name, const QString& host, int port);
    bool lookupHost(const QString& deviceId, QString& host, int& port) const;
    // A browser phone while it streams: a row without a TCP port (0) that neither ages out nor gives
    // way to a flood, until removeLive().
    void showLive(const QString& deviceId, const QString& name, const QString& host);
    void removeLive(const QString& deviceId);
    // The phone connected or used last: never removed to make room (it still ages out when it stops
    // beaconing). An empty id keeps none.
    void keepDevice(const QString& deviceId) { m_keptId = deviceId; }

    // The wall clock in milliseconds since the epoch; replaceable so that ageing can be tested exactly.
    void setClock(std::function<qint64()> clock) { m_now = std::move(clock); }

public slots:
    void prune();

signals:
    void countChanged();

private:
    void removeRow(int row);
    void reindex();
    // Removes the row that gives way to a new id from `host`; false when none may go.
    bool dropForRoom(const QString& host);

    QList<Device> m_devices;
    QHash<QString, int> m_rowOf;  // device id -> row
    QHash<QString, int> m_rowsAt; // host -> rows listed from it
    QString m_keptId;
    QString m_keptMoving; // the row that moved to a full address, while room is made for it there
    QTimer m_pruneTimer;
    std::function<qint64()> m_now;
};
