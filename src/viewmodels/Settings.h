// Lives on the GUI thread; owned by AppController (created first, destroyed last).
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

#include "viewmodels/SettingsSchema.h"

class QTimer;

// The keyed store over the per-user settings file. Every value is read and written through SettingsSchema:
// a stored value that does not fit its entry is reported once, replaced by the nearest valid value (or the
// default) and written back, at start and whenever it is read. Writes reach the disk at the next turn of the
// event loop (one write for a burst of changes). A write that fails (read-only folder, full disk) is tried
// again on the next change, every RETRY_INTERVAL_MS while changes are unsaved, and at quit; the failure is
// reported once until a write succeeds again.
// The file is readable and writable by its owner only (mode 0600).
class Settings : public QObject {
    Q_OBJECT

public:
    static constexpr int RETRY_INTERVAL_MS = 3000;

    explicit Settings(QObject* parent = nullptr);
    // The last chance to save unsaved changes (the folder may be writable again by now); also writes what
    // is still queued, which the toolkit would otherwise write with the umask's mode.
    ~Settings() override;

    // Writes pending changes now; false when the file could not be written.
    bool sync();
    // The settings file when it cannot be written (read-only folder, full disk), otherwise empty.
    QString saveError() const { return m_saveError; }
    // Changes that are only in memory because the last write failed.
    bool hasUnsavedChanges() const { return m_unsaved; }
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
    // The settings file could not be written: the first time, or the first time after a write succeeded.
    void saveFailed(const QString& fileName);
    // saveError() or hasUnsavedChanges() changed.
    void saveStateChanged();

private:
    // Warns unless the failure is known already; true when it warned.
    bool reportSaveFailure();
    void restrictFileMode();
    void reportUnfit(const QString& key, const SettingsSchema::Checked& checked);
    void store(const QString& key, const QVariant& value);

    QSettings m_settings;
    QString m_saveError;
    bool m_syncQueued = false;
    bool m_unsaved = false;
    QTimer* m_retryTimer;
};
