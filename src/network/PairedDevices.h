#pragma once
// The browser phones paired with this computer: an id, a name and the SHA-256 of the long-lived key the
// phone's page keeps. Kept in a JSON file (mode 0600) in the configuration folder. Shared by the GUI
// thread (list, forget) and "lu-net" (add, verify): every call is thread-safe; owned by AppController.

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class PairedDevices : public QObject {
    Q_OBJECT
public:
    // More paired phones than this: pairing another forgets the one paired longest ago.
    static constexpr int MAX_DEVICES = 32;

    struct Device {
        QString id;
        QString name;
        qint64 pairedAtMs = 0;
    };
    struct NewDevice {
        QString id;
        QString key; // given to the phone once; only its hash is kept
    };

    explicit PairedDevices(const QString& fileName, QObject* parent = nullptr);

    NewDevice add(const QString& name);
    // The device's name when `key` is its key, otherwise an empty string.
    QString verify(const QString& id, const QString& key) const;
    bool forget(const QString& id);
    QList<Device> devices() const;

signals:
    // Emitted on the thread that made the change.
    void changed();

private:
    struct Entry {
        Device device;
        QByteArray keyHash;
    };
    void load();
    void save() const;

    QString m_fileName;
    mutable QMutex m_mutex;
    QList<Entry> m_entries;
};
