/*
 * Keeps a bounded list of phones for views, fed by addOrUpdate() for announcements and by
 * showLive() and removeLive() for phones that are streaming. A timer calls prune() to drop rows
 * that have gone quiet, and dropForRoom() picks a row to give up when the list or one address is
 * full. The rows, the id-to-row index and the per-address counts describe the same data and must
 * change together. Removing a row shifts those behind it, so removeRow() has to be followed by
 * reindex() before the index is used again.
 */
#include "viewmodels/DeviceListModel.h"

#include "base/Logger.h"

#include <QDateTime>

DeviceListModel::DeviceListModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_now([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // Checks run once a second, so a quiet phone leaves at the first tick after its 5000 ms are
    // over, not at that exact moment.
    m_pruneTimer.setInterval(PRUNE_INTERVAL_MS);
    connect(&m_pruneTimer, &QTimer::timeout, this, &DeviceListModel::prune);
    m_pruneTimer.start();
}

int DeviceListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_devices.size());
}

QVariant DeviceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_devices.size())
        return {};
    const Device& d = m_devices.at(index.row());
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

// One pass finds the row to give up. If only live or protected rows qualify, it returns false and
// leaves the list unchanged.
bool DeviceListModel::dropForRoom(const QString& host)
{
    // A full address gives up its own oldest row; a full list one of the address with the most rows, so
    // that a phone alone on its address outlasts any flood from a few others.
    const bool hostFull = m_rowsAt.value(host) >= MAX_DEVICES_PER_HOST;
    int victim = -1;
    for (int row = 0; row < m_devices.size(); ++row) {
        const Device& d = m_devices.at(row);
        // Live rows, the kept phone and a row that is just moving here never give way. When the
        // address itself is full, rows of other addresses are passed over too.
        if (d.live || d.deviceId == m_keptId || d.deviceId == m_keptMoving || (hostFull && d.host != host))
            continue;
        if (victim < 0) {
            victim = row;
            continue;
        }
        const Device& v = m_devices.at(victim);
        const int rows = m_rowsAt.value(d.host);
        const int victimRows = m_rowsAt.value(v.host);
        // The row count of the address decides first and age only breaks ties: with three rows at
        // one address and one at another, a row of the first goes even if the single one is older.
        if (rows > victimRows || (rows == victimRows && d.lastSeen < v.lastSeen))
            victim = row;
    }
    if (victim < 0)
        return false;
    // This refers into the list, so the messages have to be written before the row is removed.
    const Device& v = m_devices.at(victim);
    if (hostFull)
        LU_INFO_LIMITED("Too many phones at {} ({}): dropping {} ({}), seen longest ago", host, MAX_DEVICES_PER_HOST,
                        v.name, v.deviceId);
    else
        LU_INFO_LIMITED("Device list full ({}): dropping {} ({}), seen longest ago", MAX_DEVICES, v.name, v.deviceId);
    removeRow(victim);
    reindex();
    return true;
}

void DeviceListModel::addOrUpdate(const QString& deviceId, const QString& name, const QString& host, int port)
{
    const qint64 t = m_now();
    const auto found = m_rowOf.constFind(deviceId);
    if (found != m_rowOf.constEnd()) {
        const int row = found.value();
        Device& d = m_devices[row];
        // Refreshed before the early return below, so that a phone repeating the same announcement
        // doesn't age out, though no view is told.
        d.lastSeen = t;
        if (d.name == name && d.host == host && d.port == port)
            return;
        if (d.host != host) {
            // Has to happen while d.host still holds the old address. A count that falls to 0 is
            // removed, so the table lists only addresses that have rows.
            --m_rowsAt[d.host];
            if (m_rowsAt.value(d.host) <= 0)
                m_rowsAt.remove(d.host);
            ++m_rowsAt[host];
        }
        const bool moved = d.host != host;
        d.name = name;
        d.host = host;
        d.port = port;
        const QModelIndex i = index(row);
        emit dataChanged(i, i);
        // Moved to an address that already had its share: the bound holds there as for a new id.
        if (moved && m_rowsAt.value(host) > MAX_DEVICES_PER_HOST) {
            // Protects the row that has just moved, so that another row of that address is given
            // up.
            m_keptMoving = deviceId;
            dropForRoom(host);
            m_keptMoving.clear();
        }
        return;
    }
    if (m_rowsAt.value(host) >= MAX_DEVICES_PER_HOST || m_devices.size() >= MAX_DEVICES) {
        if (!dropForRoom(host))
            return; // only the kept phone is left to give up: the newcomer waits
    }
    const int row = int(m_devices.size());
    beginInsertRows(QModelIndex(), row, row);
    // The row, its index entry and its address count are all in place before endInsertRows() tells
    // views to read them.
    m_devices.append(Device{deviceId, name, host, port, t});
    m_rowOf.insert(deviceId, row);
    ++m_rowsAt[host];
    endInsertRows();
    emit countChanged();
    LU_INFO_LIMITED("Device discovered: {} ({}) at {}:{}", name, deviceId, host, port);
}

// On failure host and port are left untouched. A row added by showLive() gives port 0.
bool DeviceListModel::lookupHost(const QString& deviceId, QString& host, int& port) const
{
    if (deviceId.isEmpty())
        return false;
    const auto found = m_rowOf.constFind(deviceId);
    if (found == m_rowOf.constEnd())
        return false;
    host = m_devices.at(found.value()).host;
    port = m_devices.at(found.value()).port;
    return true;
}

// A known phone at the same address is changed in place and keeps its position; one at another
// address is removed and added again at the end.
void DeviceListModel::showLive(const QString& deviceId, const QString& name, const QString& host)
{
    const auto found = m_rowOf.constFind(deviceId);
    if (found != m_rowOf.constEnd() && m_devices.at(found.value()).host == host) {
        Device& d = m_devices[found.value()];
        d.name = name;
        d.port = 0;
        d.live = true;
        const QModelIndex i = index(found.value());
        emit dataChanged(i, i);
        return;
    }
    if (found != m_rowOf.constEnd()) {
        // This changes m_rowOf, so the iterator must not be used afterwards.
        removeRow(found.value());
        reindex();
    }
    // Room is made as for any newcomer, but a live row never gives way, so it always gets one.
    if (m_rowsAt.value(host) >= MAX_DEVICES_PER_HOST || m_devices.size() >= MAX_DEVICES)
        dropForRoom(host);
    const int row = int(m_devices.size());
    beginInsertRows(QModelIndex(), row, row);
    m_devices.append(Device{deviceId, name, host, 0, m_now(), true});
    m_rowOf.insert(deviceId, row);
    ++m_rowsAt[host];
    endInsertRows();
    emit countChanged();
}

// A row that isn't live is left alone; prune() deals with it when its announcements stop.
void DeviceListModel::removeLive(const QString& deviceId)
{
    const auto found = m_rowOf.constFind(deviceId);
    if (found == m_rowOf.constEnd() || !m_devices.at(found.value()).live)
        return;
    removeRow(found.value());
    reindex();
}

// The id and address are read through a reference into the list, so both tables are updated before
// removeAt() ends its validity. Rows behind this one still have their old numbers in m_rowOf until
// reindex() runs.
void DeviceListModel::removeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    const Device& d = m_devices.at(row);
    m_rowOf.remove(d.deviceId);
    if (--m_rowsAt[d.host] <= 0)
        m_rowsAt.remove(d.host);
    m_devices.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

// After row 1 of four is removed, the former rows 2 and 3 are entered as 1 and 2.
void DeviceListModel::reindex()
{
    m_rowOf.clear();
    for (int row = 0; row < m_devices.size(); ++row)
        m_rowOf.insert(m_devices.at(row).deviceId, row);
}

void DeviceListModel::prune()
{
    const qint64 t = m_now();
    bool removed = false;
    // Goes backwards so that a removal shifts only rows already visited. The loop doesn't consult
    // m_rowOf, so one reindex() at the end is enough.
    for (int row = int(m_devices.size()) - 1; row >= 0; --row) {
        // The limit itself still counts as fresh: a row seen exactly 5000 ms ago stays, one seen
        // 5001 ms ago goes. The kept phone has no exemption here.
        if (m_devices.at(row).live || t - m_devices.at(row).lastSeen <= STALE_AFTER_MS)
            continue;
        LU_DEBUG("Pruning stale device {}", m_devices.at(row).name);
        removeRow(row);
        removed = true;
    }
    if (removed)
        reindex();
}
