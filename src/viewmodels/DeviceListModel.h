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
    // More phones than this on one network are a flood: a new one then replaces the one seen longest ago.
    static constexpr int MAX_DEVICES = 32;

    struct Device {
        QString deviceId;
        QString name;
        QString host;
        int port = 0;
        qint64 lastSeen = 0;
    };

    explicit DeviceListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(devices.size()); }

    // A constant-time lookup by device id; the list never holds more than MAX_DEVICES rows.
    void addOrUpdate(const QString& deviceId, const QString& name, const QString& host, int port);
    bool lookupHost(const QString& deviceId, QString& host, int& port) const;

    // The wall clock in milliseconds since the epoch; replaceable so that ageing can be tested exactly.
    void setClock(std::function<qint64()> clock) { now = std::move(clock); }

public slots:
    void prune();

signals:
    void countChanged();

private:
    void removeRow(int row);
    void reindex();

    QList<Device> devices;
    QHash<QString, int> rowOf; // device id -> row
    QTimer pruneTimer;
    std::function<qint64()> now;
};
