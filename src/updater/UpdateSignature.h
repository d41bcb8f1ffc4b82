#pragma once
// Stateless, callable from any thread; UpdateChecker runs it on each completed download.
// Proves a downloaded archive is the publisher's: its size and SHA-256 as the manifest gives them, and
// the publisher's Ed25519 signature over the whole file (libcrypto).

#include "updater/UpdateManifest.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class UpdateSignature {
public:
    enum class Result { Valid, SizeMismatch, Unreadable, ChecksumMismatch, BadKey, BadSignature };

    // publicKeyHex: the raw 32-byte Ed25519 key as hex. detail says what failed, for the log.
    static Result check(const QString& path, const UpdateManifest::Package& package, const QString& publicKeyHex,
                        QString* detail);

    static bool verifyEd25519(QByteArrayView data, const QByteArray& signature, const QByteArray& publicKey);
};
