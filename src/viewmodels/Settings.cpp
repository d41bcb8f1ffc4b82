#include "viewmodels/Settings.h"

#include "base/Logger.h"

#include <QTimer>

namespace {
const QString kLastHostKey = QStringLiteral("connection/host");
const QString kLastPortKey = QStringLiteral("connection/lastPort");
constexpr int kDefaultPort = 8080;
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

QVariant Settings::value(const QString& key, const QVariant& defaultValue) const
{
    return m_settings.value(key, defaultValue);
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    m_settings.setValue(key, value);
    if (!m_syncQueued) {
        m_syncQueued = true;
        QTimer::singleShot(0, this, [this] { sync(); });
    }
}

QString Settings::lastHost() const
{
    return m_settings.value(kLastHostKey, QString()).toString();
}

void Settings::setLastHost(const QString& host)
{
    setValue(kLastHostKey, host);
}

int Settings::port() const
{
    return m_settings.value(kLastPortKey, kDefaultPort).toInt();
}

void Settings::setPort(int port)
{
    setValue(kLastPortKey, port);
}
