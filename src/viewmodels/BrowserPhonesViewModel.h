#pragma once
// The phone server for browsers as the window sees it: the "Use a phone's browser" switch, the pairing
// address and its QR code, the LAN address it names, the paired phones and the certificate. Owns the
// tokens, the paired phones, the certificate and the server (which lives on "lu-net"). Lives on the GUI
// thread; owned by AppController.

#include "network/PhoneCertificate.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

class PairedDevices;
class PairingTokens;
class PhoneLink;
class PhoneServer;
class QThread;
class QTimer;
class Settings;

class BrowserPhonesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppController")
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QString error READ error NOTIFY runningChanged)
    Q_PROPERTY(int port READ port NOTIFY runningChanged)
    Q_PROPERTY(QStringList addresses READ addresses NOTIFY addressesChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY pairingChanged)
    Q_PROPERTY(QString pairingUrl READ pairingUrl NOTIFY pairingChanged)
    Q_PROPERTY(QString qrImage READ qrImage NOTIFY pairingChanged)
    Q_PROPERTY(QString fingerprint READ fingerprint CONSTANT)
    Q_PROPERTY(QVariantList pairedPhones READ pairedPhones NOTIFY pairedPhonesChanged)
    Q_PROPERTY(QString noticeName READ noticeName NOTIFY noticeChanged)
    Q_PROPERTY(QString noticeDeviceId READ noticeDeviceId NOTIFY noticeChanged)

public:
    static constexpr int QR_MODULE_PIXELS = 6;

    // `configFolder` keeps the certificate and the paired phones; the server moves to `netThread`.
    BrowserPhonesViewModel(Settings* settings, const QString& configFolder, QThread* netThread,
                           QObject* parent = nullptr);
    ~BrowserPhonesViewModel() override;

    // Runs on "lu-net" for each accepted phone: true when the session took the link.
    void setAdmitHook(std::function<bool(PhoneLink*)> admit, std::function<bool()> isFree);
    void setRestrictToLocalSubnet(bool on);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool running() const { return m_running; }
    QString error() const { return m_error; }
    int port() const { return m_port; }
    QStringList addresses() const { return m_addresses; }
    QString address() const { return m_address; }
    void setAddress(const QString& address);
    QString pairingUrl() const { return m_url; }
    QDateTime pairingExpires() const { return m_expires; }
    QString qrImage() const { return m_qrImage; }
    QString fingerprint() const { return m_certificate.fingerprint(); }
    QVariantList pairedPhones() const;
    QString noticeName() const { return m_noticeName; }
    QString noticeDeviceId() const { return m_noticeDeviceId; }

    // A fresh one-time pairing address (the old one stays valid until it expires or is used).
    Q_INVOKABLE void newPairing();
    Q_INVOKABLE void forget(const QString& deviceId);
    Q_INVOKABLE void dismissNotice();
    Q_INVOKABLE void refreshAddresses();
    // Turns the server on and answers {"url", "expires", "fingerprint"} once it listens (or {"error"}).
    void pairForCommandLine(std::function<void(const QJsonObject&)> answer);

    PairedDevices* devices() const { return m_devices.get(); }
    PairingTokens* tokens() const { return m_tokens.get(); }

signals:
    void enabledChanged();
    void runningChanged();
    void addressesChanged();
    void pairingChanged();
    void pairedPhonesChanged();
    void noticeChanged();
    // A browser phone's session is about to begin on "lu-net" (GUI thread, queued).
    void phoneArriving(const QString& deviceId, const QString& name, const QString& address);
    // The user forgot this phone: its key no longer works; a running session of it should end.
    void forgotten(const QString& deviceId);

private:
    void applyEnabled();
    void onStarted(bool ok, quint16 port, const QString& error);
    void rebuildPairing();

    Settings* m_settings;
    std::unique_ptr<PairingTokens> m_tokens;
    std::unique_ptr<PairedDevices> m_devices;
    PhoneCertificate m_certificate;
    PhoneServer* m_server; // on "lu-net"; deleted there
    QTimer* m_tokenTimer;
    bool m_enabled = false;
    bool m_running = false;
    QString m_error;
    int m_port = 0;
    QStringList m_addresses;
    QString m_address;
    QString m_token;
    QDateTime m_expires;
    QString m_url;
    QString m_qrImage;
    QString m_noticeName;
    QString m_noticeDeviceId;
    QList<std::function<void(const QJsonObject&)>> m_waiting;
};
