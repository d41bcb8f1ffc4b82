/*
 * Keeps the list of paired phones in memory and mirrors it to a JSON file. The constructor loads
 * the file, pairing and forgetting rewrite it whole under the mutex, and verification compares a
 * hashed key with the stored hashes. List order is pairing order, which the eviction in add()
 * relies on. The changed signal goes out after the mutex is released, so a directly connected slot
 * may call devices() without deadlocking.
 */
#include "network/PairedDevices.h"

#include "base/Logger.h"
#include "network/PhoneText.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {

QString randomText(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (char& c : raw)
        c = char(QRandomGenerator::system()->bounded(256));
    // Base64url turns 9 bytes into 12 characters and 16 bytes into 22, since the padding is
    // dropped.
    return QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray hashOf(const QString& key)
{
    return QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

PairedDevices::PairedDevices(const QString& fileName, QObject* parent)
    : QObject(parent)
    , m_fileName(fileName)
{
    load();
}

void PairedDevices::load()
{
    QFile f(m_fileName);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // A file of ours holds at most MAX_DEVICES short entries.
    const QJsonArray arr = QJsonDocument::fromJson(f.read(256 * 1024)).array();
    for (const QJsonValue& v : arr) {
        const QJsonObject o = v.toObject();
        Entry e;
        e.device.id = o.value(QLatin1String("id")).toString().left(64);
        e.device.name = PhoneText::clean(o.value(QLatin1String("name")).toString());
        e.device.pairedAtMs = qint64(o.value(QLatin1String("pairedAt")).toDouble());
        e.keyHash = QByteArray::fromHex(o.value(QLatin1String("keySha256")).toString().toLatin1());
        // A damaged entry is skipped alone: the hash must decode from hex to the 32 bytes of a
        // SHA-256, and entries past the limit are ignored.
        if (!e.device.id.isEmpty() && e.keyHash.size() == 32 && m_entries.size() < MAX_DEVICES)
            m_entries.append(e);
    }
}

void PairedDevices::save() const
{
    QJsonArray arr;
    for (const Entry& e : m_entries)
        arr.append(QJsonObject{{QStringLiteral("id"), e.device.id},
                               {QStringLiteral("name"), e.device.name},
                               {QStringLiteral("pairedAt"), double(e.device.pairedAtMs)},
                               {QStringLiteral("keySha256"), QString::fromLatin1(e.keyHash.toHex())}});
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QSaveFile f(m_fileName);
    if (!f.open(QIODevice::WriteOnly)) {
        LU_WARN("Cannot write the paired phones to {}", m_fileName);
        return;
    }
    // Set before the write, so that the hashes do not go into a file others can read. QSaveFile
    // replaces the old list only at commit, so a failed write leaves it intact.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(arr).toJson());
    if (!f.commit())
        LU_WARN("Cannot write the paired phones to {}", m_fileName);
}

PairedDevices::NewDevice PairedDevices::add(const QString& name)
{
    NewDevice made{randomText(9), randomText(16)};
    {
        const QMutexLocker lock(&m_mutex);
        // New entries go to the end, so the first is the oldest; at 32 entries it makes room for
        // the next.
        if (m_entries.size() >= MAX_DEVICES)
            m_entries.removeFirst();
        m_entries.append(
            Entry{Device{made.id, PhoneText::clean(name), QDateTime::currentMSecsSinceEpoch()}, hashOf(made.key)});
        save();
    }
    emit changed();
    return made;
}

QString PairedDevices::verify(const QString& id, const QString& key) const
{
    const QByteArray h = hashOf(key);
    const QMutexLocker lock(&m_mutex);
    // A nameless phone answers "?" because an empty result means that the id and key did not
    // match.
    for (const Entry& e : m_entries)
        if (e.device.id == id && e.keyHash == h)
            return e.device.name.isEmpty() ? QStringLiteral("?") : e.device.name;
    return QString();
}

bool PairedDevices::forget(const QString& id)
{
    {
        const QMutexLocker lock(&m_mutex);
        const auto n = m_entries.removeIf([&](const Entry& e) { return e.device.id == id; });
        // An unknown id neither rewrites the file nor emits changed().
        if (n == 0)
            return false;
        save();
    }
    emit changed();
    return true;
}

QList<PairedDevices::Device> PairedDevices::devices() const
{
    const QMutexLocker lock(&m_mutex);
    QList<Device> out;
    for (const Entry& e : m_entries)
        out.append(e.device);
    return out;
}
