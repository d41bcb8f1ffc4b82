#include "Settings.h"

namespace {
const QString kLastHostKey = QStringLiteral("connection/host");
const QString kLastPortKey = QStringLiteral("connection/lastPort");
constexpr int kDefaultPort = 8080;
} // namespace

// Default form: native format, user scope, organisation and application names of the running program.
Settings::Settings(QObject* parent)
    : QObject(parent)
{
}

QVariant Settings::value(const QString& key, const QVariant& defaultValue) const
{
    return m_settings.value(key, defaultValue);
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    m_settings.setValue(key, value);
}

QString Settings::lastHost() const
{
    return m_settings.value(kLastHostKey, QString()).toString();
}

void Settings::setLastHost(const QString& host)
{
    m_settings.setValue(kLastHostKey, host);
}

int Settings::port() const
{
    return m_settings.value(kLastPortKey, kDefaultPort).toInt();
}

void Settings::setPort(int port)
{
    m_settings.setValue(kLastPortKey, port);
}
