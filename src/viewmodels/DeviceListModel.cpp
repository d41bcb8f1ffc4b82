#include "viewmodels/DeviceListModel.h"

#include "base/Logger.h"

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
    const auto found = rowOf.constFind(deviceId);
    if (found != rowOf.constEnd()) {
        const int row = found.value();
        Device& d = devices[row];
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
    if (devices.size() >= MAX_DEVICES) {
        int oldest = 0;
        for (int row = 1; row < devices.size(); ++row)
            if (devices.at(row).lastSeen < devices.at(oldest).lastSeen)
                oldest = row;
        LU_INFO_LIMITED("Device list full ({}): dropping {} ({}), seen longest ago", MAX_DEVICES,
                        devices.at(oldest).name, devices.at(oldest).deviceId);
        removeRow(oldest);
        reindex();
    }
    const int row = int(devices.size());
    beginInsertRows(QModelIndex(), row, row);
    devices.append(Device{deviceId, name, host, port, t});
    rowOf.insert(deviceId, row);
    endInsertRows();
    emit countChanged();
    LU_INFO_LIMITED("Device discovered: {} ({}) at {}:{}", name, deviceId, host, port);
}

bool DeviceListModel::lookupHost(const QString& deviceId, QString& host, int& port) const
{
    if (deviceId.isEmpty())
        return false;
    const auto found = rowOf.constFind(deviceId);
    if (found == rowOf.constEnd())
        return false;
    host = devices.at(found.value()).host;
    port = devices.at(found.value()).port;
    return true;
}

void DeviceListModel::removeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    rowOf.remove(devices.at(row).deviceId);
    devices.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

void DeviceListModel::reindex()
{
    rowOf.clear();
    for (int row = 0; row < devices.size(); ++row)
        rowOf.insert(devices.at(row).deviceId, row);
}

void DeviceListModel::prune()
{
    const qint64 t = now();
    bool removed = false;
    for (int row = int(devices.size()) - 1; row >= 0; --row) {
        if (t - devices.at(row).lastSeen <= STALE_AFTER_MS)
            continue;
        LU_DEBUG("Pruning stale device {}", devices.at(row).name);
        removeRow(row);
        removed = true;
    }
    if (removed)
        reindex();
}
