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
{
    // Known before anything is changed, so that the window can say so from the start.
    if (!m_settings.isWritable())
        reportSaveFailure();
}

bool Settings::sync()
{
    m_syncQueued = false;
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError) {
        reportSaveFailure();
        return false;
    }
    return true;
}

void Settings::reportSaveFailure()
{
    if (!m_saveError.isEmpty())
        return;
    m_saveError = m_settings.fileName();
    LU_WARN("Settings cannot be saved to {} (read-only folder or full disk) — changes are lost when Lumenor quits",
            m_saveError);
    emit saveFailed(m_saveError);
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
