#pragma once
// The phone server's TLS identity: a self-signed P-256 certificate made on first use and kept in the
// configuration folder (phone-server.key, mode 0600, and phone-server.crt), so that the exception a
// phone's browser keeps for it stays valid. Any thread; owned by AppController.

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

class PhoneCertificate {
public:
    static constexpr int VALID_DAYS = 3650;

    // Reads the pair from `folder`, or makes and writes a new one there.
    static PhoneCertificate loadOrCreate(const QString& folder);

    bool isValid() const { return !m_certificate.isNull() && !m_key.isNull(); }
    QSslCertificate certificate() const { return m_certificate; }
    QSslKey key() const { return m_key; }
    // "AB:CD:…", the SHA-256 of the certificate as browsers show it.
    QString fingerprint() const;
    QString certificateFile() const { return m_certificateFile; }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
    QString m_certificateFile;
};
