// Lives on the GUI thread; owned by AppController (created first, destroyed last).
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

// The keyed store over the per-user settings file. Writes reach the disk at the next turn of the event
// loop (one write for a burst of changes); a file that cannot be written is reported once.
class Settings : public QObject {
    Q_OBJECT

public:
    explicit Settings(QObject* parent = nullptr);

    // Writes pending changes now; false when the file could not be written.
    bool sync();
    // The settings file when it cannot be written (read-only folder, full disk), otherwise empty.
    QString saveError() const { return m_saveError; }
    QString fileName() const { return m_settings.fileName(); }

    QVariant value(const QString& key, const QVariant& defaultValue) const;
    void setValue(const QString& key, const QVariant& value);

    // The last phone connected to ("connection/lastPort" is not the listen-port preference "connection/port").
    QString lastHost() const;
    void setLastHost(const QString& host);
    int port() const;
    void setPort(int port);

signals:
    // The first time the settings file could not be written.
    void saveFailed(const QString& fileName);

private:
    void reportSaveFailure();

    QSettings m_settings;
    QString m_saveError;
    bool m_syncQueued = false;
};
