#include "viewmodels/Settings.h"

#include "base/Logger.h"
#include "viewmodels/SettingsSchema.h"

#include <QTimer>

namespace {
const QString kLastHostKey = QStringLiteral("connection/host");
const QString kLastPortKey = QStringLiteral("connection/lastPort");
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
    // A bad value is put right at start, not only when something first reads it.
    for (const SettingsSchema::Entry& entry : SettingsSchema::entries()) {
        if (m_settings.contains(entry.key))
            value(entry.key);
    }
}

Settings::~Settings()
{
    if (m_unsaved)
        sync();
}

bool Settings::sync()
{
    m_syncQueued = false;
    // A QSettings object keeps the first error it ever met, so its status cannot tell whether this write
    // worked. A fresh object on the same file shares the unsaved changes (a process holds one store per
    // file), writes them, and reports on this write alone.
    QSettings writer(m_settings.fileName(), m_settings.format());
    writer.sync();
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
