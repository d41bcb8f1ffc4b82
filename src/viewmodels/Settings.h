// Lives on the GUI thread; owned by AppController (created first, destroyed last).
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

// The keyed store over the per-user settings file. Writes reach the disk on the toolkit's own flush schedule.
class Settings : public QObject {
    Q_OBJECT

public:
    explicit Settings(QObject* parent = nullptr);

    QVariant value(const QString& key, const QVariant& defaultValue) const;
    void setValue(const QString& key, const QVariant& value);

    // The last phone connected to ("connection/lastPort" is not the listen-port preference "connection/port").
    QString lastHost() const;
    void setLastHost(const QString& host);
    int port() const;
    void setPort(int port);

private:
    QSettings m_settings;
};
