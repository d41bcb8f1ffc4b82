#include "updater/UpdateSignature.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/evp.h>

namespace {

// Hashing walks the mapping in slices, so that it never asks for more than this at once.
constexpr qint64 kHashSliceBytes = 1024 * 1024;

} // namespace

UpdateSignature::Result UpdateSignature::check(const QString& path, const UpdateManifest::Package& package,
                                               const QString& publicKeyHex, QString* detail)
{
    auto failWith = [detail](Result result, const QString& text) {
        if (detail)
            *detail = text;
        return result;
    };
    // One open file for the size, the hash and the signature: all three are about the same bytes.
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (!opened && file.exists())
        return failWith(Result::Unreadable, QStringLiteral("could not read staged file for hashing"));
    const qint64 size = opened ? file.size() : 0;
    if (size != package.size)
        return failWith(Result::SizeMismatch,
                        QStringLiteral("size mismatch: got %1, expected %2").arg(size).arg(package.size));
    // Mapped rather than read: Ed25519 signs the whole message (no digest of it), and a mapping
    // gives it the archive without a copy on the heap.
    const uchar* data = size > 0 ? file.map(0, size) : nullptr;
    if (!data)
        return failWith(Result::Unreadable, QStringLiteral("could not read staged file for hashing"));
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), size);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qint64 at = 0; at < size; at += kHashSliceBytes)
        hash.addData(bytes.sliced(at, qMin(kHashSliceBytes, size - at)));
    const QString hex = QString::fromLatin1(hash.result().toHex());
    if (hex != package.sha256)
        return failWith(Result::ChecksumMismatch,
                        QStringLiteral("SHA-256 mismatch: got ") + hex + QStringLiteral(" expected ") + package.sha256);
    const QByteArray publicKey = QByteArray::fromHex(publicKeyHex.toLatin1());
    if (publicKey.size() != 32)
        return failWith(Result::BadKey, QStringLiteral("embedded pubkey is not 32 bytes — build misconfigured"));
    if (!verifyEd25519(bytes, package.signature, publicKey))
        return failWith(Result::BadSignature, QStringLiteral("Ed25519 signature verification FAILED"));
    return Result::Valid;
}

bool UpdateSignature::verifyEd25519(QByteArrayView data, const QByteArray& signature, const QByteArray& publicKey)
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
