/*
 * Loads the server's key and certificate from a folder or, when they are absent or unreadable,
 * builds a self-signed pair with OpenSSL and writes it there. makePair() returns both as PEM text;
 * that same text goes to disk and into the Qt objects, so a fresh pair matches what the next start
 * reloads. A checked step that fails yields an empty pair, which loadOrCreate() turns into an
 * invalid object.
 */
#include "network/PhoneCertificate.h"

#include "base/Logger.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

// Ties an OpenSSL free function to unique_ptr, so that the early returns in makePair() release
// what was built so far.
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

QByteArray bioText(BIO* bio)
{
    // The BIO keeps ownership of this buffer, so the bytes are copied out before it is freed.
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(n));
}

// The names a phone may reach this computer by when the pair is made: loopback, the host name, and
// every address of the interfaces that are up. Browsers still warn (nobody vouches for the pair), but
// the names match.
QByteArray subjectAltNames()
{
    QStringList names{QStringLiteral("DNS:localhost"), QStringLiteral("IP:127.0.0.1")};
    const QString host = QSysInfo::machineHostName();
    // Commas separate the entries of the list, so a host name with one would break the extension.
    if (!host.isEmpty() && host.size() < 64 && !host.contains(QLatin1Char(',')))
        names.append(QStringLiteral("DNS:") + host);
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback())
            continue;
        names.append(QStringLiteral("IP:") + a.toString());
    }
    return names.join(QLatin1Char(',')).toLatin1();
}

bool addExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is its own issuer, and the "hash" key identifier is computed from the public
    // key in it, so that key must be set before this runs.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// PEM texts of a new key and certificate, or empty ones.
std::pair<QByteArray, QByteArray> makePair()
{
    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Owned<X509, X509_free> cert(X509_new());
    if (!key || !cert)
        return {};
    // X.509 counts versions from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(cert.get(), 2);
    Owned<BIGNUM, BN_free> bn(BN_new());
    // 127 bits keep the serial number positive and within the 20 bytes that X.509 allows.
    BN_rand(bn.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(bn.get(), X509_get_serialNumber(cert.get()));
    // Starting a day back lets in phones whose clock runs somewhat behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24 * 3600);
    // 3650 days make 315360000 seconds, which fits even a 32-bit long.
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), long(PhoneCertificate::VALID_DAYS) * 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Lumenor Studio"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Lumenor phone server"),
                               -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    const QByteArray san = subjectAltNames();
    if (!addExtension(cert.get(), NID_subject_alt_name, san.constData()) ||
        !addExtension(cert.get(), NID_basic_constraints, "critical,CA:FALSE") ||
        !addExtension(cert.get(), NID_key_usage, "critical,digitalSignature") ||
        !addExtension(cert.get(), NID_ext_key_usage, "serverAuth") ||
        !addExtension(cert.get(), NID_subject_key_identifier, "hash"))
        return {};
    // Signing comes last because the signature covers the fields and extensions set above.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0)
        return {};
    Owned<BIO, BIO_free_all> keyBio(BIO_new(BIO_s_mem()));
    Owned<BIO, BIO_free_all> certBio(BIO_new(BIO_s_mem()));
    if (PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
        PEM_write_bio_X509(certBio.get(), cert.get()) != 1)
        return {};
    return {bioText(keyBio.get()), bioText(certBio.get())};
}

bool writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions perms)
{
    QFile f(path);
    // NewOnly fails on an existing file, and a fresh file cannot keep the wider permissions of an
    // old one.
    QFile::remove(path);
    // The key is made unreadable to others before any byte of it is written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    f.setPermissions(perms);
    return f.write(bytes) == bytes.size() && f.flush();
}

} // namespace

PhoneCertificate PhoneCertificate::loadOrCreate(const QString& folder)
{
    PhoneCertificate pc;
    const QString keyPath = folder + QStringLiteral("/phone-server.key");
    pc.m_certificateFile = folder + QStringLiteral("/phone-server.crt");
    QFile keyFile(keyPath);
    QFile certFile(pc.m_certificateFile);
    if (keyFile.open(QIODevice::ReadOnly) && certFile.open(QIODevice::ReadOnly)) {
        pc.m_key = QSslKey(keyFile.read(64 * 1024), QSsl::Ec, QSsl::Pem);
        pc.m_certificate = QSslCertificate(certFile.read(64 * 1024), QSsl::Pem);
        // Both files must parse; otherwise control falls through and a new pair replaces them.
        if (pc.isValid())
            return pc;
        LU_WARN("The phone server's certificate in {} cannot be read: making a new one", folder);
    }
    // Closed before writeFile() removes and recreates the same paths, as some systems refuse to
    // delete an open file.
    keyFile.close();
    certFile.close();
    const auto [keyPem, certPem] = makePair();
    QDir().mkpath(folder);
    // The key goes first, and the checks short-circuit, so no certificate is written without its
    // key.
    if (keyPem.isEmpty() || !writeFile(keyPath, keyPem, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !writeFile(pc.m_certificateFile, certPem,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::ReadOther)) {
        LU_ERROR("Cannot make the phone server's certificate in {}", folder);
        return PhoneCertificate();
    }
    pc.m_key = QSslKey(keyPem, QSsl::Ec, QSsl::Pem);
    pc.m_certificate = QSslCertificate(certPem, QSsl::Pem);
    LU_INFO("Made the phone server's certificate {}", pc.fingerprint());
    return pc;
}

QString PhoneCertificate::fingerprint() const
{
    return QString::fromLatin1(m_certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}
