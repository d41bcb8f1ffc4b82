#include "viewmodels/Settings.h"

#include "base/Logger.h"
#include "viewmodels/SettingsSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {
const QString kLastHostKey = QStringLiteral("connection/host");
const QString kLastPortKey = QStringLiteral("connection/lastPort");

// The file holds the install id and the phones paired with: the owner's only, whatever the umask.
constexpr QFile::Permissions kFileMode = QFile::ReadOwner | QFile::WriteOwner;
} // namespace

// Default form: native format, user scope, organisation and application names of the running program.
Settings::Settings(QObject* parent)
    : QObject(parent)
    , m_retryTimer(new QTimer(this))
{
    m_retryTimer->setInterval(RETRY_INTERVAL_MS);
    connect(m_retryTimer, &QTimer::timeout, this, &Settings::sync);
    // Known before anything is changed, so that the window can say so from the start.
    if (!m_settings.isWritable())
        reportSaveFailure();
    // A file an older version (or another program) left readable by others is closed at start.
    restrictFileMode();
    // A bad value is put right at start, not only when something first reads it.
    for (const SettingsSchema::Entry& entry : SettingsSchema::entries()) {
        if (m_settings.contains(entry.key))
            value(entry.key);
    }
}

Settings::~Settings()
{
    if (m_unsaved || m_syncQueued)
        sync();
}

bool Settings::sync()
{
    m_syncQueued = false;
    // The toolkit writes a new file with the umask's mode and keeps an existing file's mode: the first
    // write goes into an empty file made with the owner's mode, so the values are never readable by others.
    const QString name = m_settings.fileName();
    if (!QFile::exists(name) && QDir().mkpath(QFileInfo(name).absolutePath())) {
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kFileMode))
            file.close();
    }
    // A QSettings object keeps the first error it ever met, so its status cannot tell whether this write
    // worked. A fresh object on the same file shares the unsaved changes (a process holds one store per
    // file), writes them, and reports on this write alone.
    QSettings writer(name, m_settings.format());
    writer.sync();
    restrictFileMode();
    if (writer.status() != QSettings::NoError) {
        const bool wasUnsaved = m_unsaved;
        m_unsaved = true;
        m_retryTimer->start();
        if (reportSaveFailure() || !wasUnsaved)
            emit saveStateChanged();
        return false;
    }
    m_retryTimer->stop();
    if (m_unsaved || !m_saveError.isEmpty()) {
        if (m_unsaved)
            LU_INFO("Settings saved to {} again", m_settings.fileName());
        m_unsaved = false;
        m_saveError.clear();
        emit saveStateChanged();
    }
    return true;
}

void Settings::restrictFileMode()
{
    const QString name = m_settings.fileName();
    // The *User flags say what this process may do, not the mode: left out of the comparison.
    const QFile::Permissions mode =
        QFile::permissions(name) & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    if (QFile::exists(name) && mode != kFileMode && !QFile::setPermissions(name, kFileMode))
        LU_WARN("Settings file {} stays readable by others: its mode cannot be changed", name);
}

bool Settings::reportSaveFailure()
{
    if (!m_saveError.isEmpty())
        return false;
    m_saveError = m_settings.fileName();
    LU_WARN("Settings cannot be saved to {} (read-only folder or full disk) — changes are lost when Lumenor quits",
            m_saveError);
    emit saveFailed(m_saveError);
    return true;
}

QVariant Settings::value(const QString& key)
{
    const SettingsSchema::Entry* entry = SettingsSchema::find(key);
    if (!entry) {
        LU_ERROR("Setting {} is not in the settings table", key);
        return {};
    }
    const SettingsSchema::Checked checked = SettingsSchema::check(*entry, m_settings.value(key));
    if (!checked.problem.isEmpty()) {
        reportUnfit(key, checked);
        store(key, checked.value);
    }
    return checked.value;
}

bool Settings::setValue(const QString& key, const QVariant& value)
{
    const SettingsSchema::Entry* entry = SettingsSchema::find(key);
    if (!entry) {
        LU_ERROR("Setting {} is not in the settings table", key);
        return false;
    }
    const SettingsSchema::Checked checked = SettingsSchema::check(*entry, value);
    if (!checked.problem.isEmpty())
        reportUnfit(key, checked);
    if (checked.value == this->value(key))
        return false;
    store(key, checked.value);
    return true;
}

void Settings::reportUnfit(const QString& key, const SettingsSchema::Checked& checked)
{
    // Not rate-limited: a bad value is put right as it is reported, so a file yields at most one line per key.
    LU_LOG(spdlog::level::warn, "Setting {} in {} {}: using {}", key, m_settings.fileName(), checked.problem,
           checked.value.toString());
}

void Settings::store(const QString& key, const QVariant& value)
{
    m_settings.setValue(key, value);
    if (!m_syncQueued) {
        m_syncQueued = true;
        QTimer::singleShot(0, this, [this] { sync(); });
    }
}

QString Settings::lastHost()
{
    return value(kLastHostKey).toString();
}

void Settings::setLastHost(const QString& host)
{
    setValue(kLastHostKey, host);
}

int Settings::port()
{
    return value(kLastPortKey).toInt();
}

void Settings::setPort(int port)
{
    setValue(kLastPortKey, port);
}
