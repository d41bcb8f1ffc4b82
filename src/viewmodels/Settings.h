// Lives on the GUI thread; owned by AppController (created first, destroyed last).
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

#include "viewmodels/SettingsSchema.h"

// The keyed store over the per-user settings file. Every value is read and written through SettingsSchema:
// a stored value that does not fit its entry is reported once, replaced by the nearest valid value (or the
// default) and written back, at start and whenever it is read. Writes reach the disk at the next turn of the
// event loop (one write for a burst of changes); a file that cannot be written is reported once. The file
// is readable and writable by its owner only (mode 0600).
class Settings : public QObject {
    Q_OBJECT

public:
    explicit Settings(QObject* parent = nullptr);
    // Writes what is still queued (the toolkit would write it with the umask's mode).
    ~Settings() override;

    // Writes pending changes now; false when the file could not be written.
    bool sync();
    // The settings file when it cannot be written (read-only folder, full disk), otherwise empty.
    QString saveError() const { return m_saveError; }
    QString fileName() const { return m_settings.fileName(); }

    // The stored value of a key of SettingsSchema, or its default: always of the entry's type and range.
    QVariant value(const QString& key);
    // Stores `value` brought into its entry's range; true when that changed what is stored.
    bool setValue(const QString& key, const QVariant& value);

    // The last phone connected to ("connection/lastPort" is not the listen-port preference "connection/port").
    QString lastHost();
    void setLastHost(const QString& host);
    int port();
    void setPort(int port);

signals:
    // The first time the settings file could not be written.
    void saveFailed(const QString& fileName);

private:
    void reportSaveFailure();
    void restrictFileMode();
    void reportUnfit(const QString& key, const SettingsSchema::Checked& checked);
    void store(const QString& key, const QVariant& value);

    QSettings m_settings;
    QString m_saveError;
    bool m_syncQueued = false;
};
