#include "DeviceListModel.h"

#include "Logger.h"

#include <QDateTime>

DeviceListModel::DeviceListModel(QObject* parent)
    : QAbstractListModel(parent)
    , now([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    pruneTimer.setInterval(PRUNE_INTERVAL_MS);
    connect(&pruneTimer, &QTimer::timeout, this, &DeviceListModel::prune);
    pruneTimer.start();
}

int DeviceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(devices.size());
}

QVariant DeviceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= devices.size())
        return {};
    const Device& d = devices.at(index.row());
    switch (role) {
    case DeviceIdRole:
        return d.deviceId;
    case NameRole:
        return d.name;
    case HostRole:
        return d.host;
    case PortRole:
        return d.port;
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    return {{DeviceIdRole, "deviceId"}, {NameRole, "name"}, {HostRole, "host"}, {PortRole, "port"}};
}

void DeviceListModel::addOrUpdate(const QString& deviceId, const QString& name, const QString& host, int port)
{
    const qint64 t = now();
    for (int row = 0; row < devices.size(); ++row) {
        Device& d = devices[row];
        if (d.deviceId != deviceId)
            continue;
        d.lastSeen = t;
        if (d.name == name && d.host == host && d.port == port)
            return;
        d.name = name;
        d.host = host;
        d.port = port;
        const QModelIndex i = index(row);
        emit dataChanged(i, i);
        return;
    }
    const int row = int(devices.size());
    beginInsertRows(QModelIndex(), row, row);
    devices.append(Device{deviceId, name, host, port, t});
    endInsertRows();
    emit countChanged();
    LU_INFO("Device discovered: {} ({}) at {}:{}", name, deviceId, host, port);
}

bool DeviceListModel::lookupHost(const QString& deviceId, QString& host, int& port) const
{
    if (deviceId.isEmpty())
        return false;
    for (const Device& d : devices) {
        if (d.deviceId == deviceId) {
            host = d.host;
            port = d.port;
            return true;
        }
    }
    return false;
}

void DeviceListModel::prune()
{
    const qint64 t = now();
    for (int row = int(devices.size()) - 1; row >= 0; --row) {
        if (t - devices.at(row).lastSeen <= STALE_AFTER_MS)
            continue;
        LU_DEBUG("Pruning stale device {}", devices.at(row).name);
        beginRemoveRows(QModelIndex(), row, row);
        devices.removeAt(row);
        endRemoveRows();
        emit countChanged();
    }
}
