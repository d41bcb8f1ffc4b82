#include "updater/UpdateSignature.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>

UpdateSignature::Result UpdateSignature::check(const QString& path, const UpdateManifest::Package& package,
                                               const QString& publicKeyHex, QString* detail)
{
    auto failWith = [detail](Result result, const QString& text) {
        if (detail)
            *detail = text;
        return result;
    };
    const qint64 size = QFileInfo(path).size();
    if (size != package.size)
        return failWith(Result::SizeMismatch,
                        QStringLiteral("size mismatch: got %1, expected %2").arg(size).arg(package.size));
    bool readOk = false;
    const QByteArray digest = sha256File(path, &readOk);
    if (!readOk)
        return failWith(Result::Unreadable, QStringLiteral("could not read staged file for hashing"));
    const QString hex = QString::fromLatin1(digest.toHex());
    if (hex != package.sha256)
        return failWith(Result::ChecksumMismatch,
                        QStringLiteral("SHA-256 mismatch: got ") + hex + QStringLiteral(" expected ") + package.sha256);
    // Ed25519 signs the message itself, not a digest of it: the whole archive is read.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(Result::Unreadable, QStringLiteral("could not reopen staged file for signature check"));
    const QByteArray bytes = file.readAll();
    file.close();
    const QByteArray publicKey = QByteArray::fromHex(publicKeyHex.toLatin1());
    if (publicKey.size() != 32)
        return failWith(Result::BadKey, QStringLiteral("embedded pubkey is not 32 bytes — build misconfigured"));
    if (!verifyEd25519(bytes, package.signature, publicKey))
        return failWith(Result::BadSignature, QStringLiteral("Ed25519 signature verification FAILED"));
    return Result::Valid;
}

QByteArray UpdateSignature::sha256File(const QString& path, bool* ok)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const bool good = file.open(QIODevice::ReadOnly) && hash.addData(&file) && file.error() == QFileDevice::NoError;
    if (ok)
        *ok = good;
    return good ? hash.result() : QByteArray();
}

bool UpdateSignature::verifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey)
{
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char*>(publicKey.constData()), 32);
    EVP_MD_CTX* ctx = key ? EVP_MD_CTX_new() : nullptr;
    bool ok = false;
    if (key && ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1) {
        ok = EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.constData()), 64,
                              reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size())) == 1;
    }
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}
