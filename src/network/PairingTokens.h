#pragma once
// One-time pairing tokens of the phone server: 128 random bits, valid TOKEN_LIFETIME_MS, each accepted
// once. Shared by the GUI thread (issue) and "lu-net" (consume): every call is thread-safe; owned by
// AppController.

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>
#include <functional>

class PairingTokens {
public:
    static constexpr qint64 TOKEN_LIFETIME_MS = 10 * 60 * 1000;
    // Tokens issued and not yet used or expired; the oldest goes when another is issued.
    static constexpr int MAX_LIVE_TOKENS = 8;

    PairingTokens();

    struct Token {
        QString text;      // 22 characters, base64url without padding
        QDateTime expires; // UTC
    };
    Token issue();
    // True (and the token spent) for a live token issued here.
    bool consume(const QString& text);
    // Every live token stops working.
    void clear();

    // The wall clock in milliseconds since the epoch (tests move it).
    void setClock(std::function<qint64()> clock);

private:
    void dropExpired(qint64 now);

    mutable QMutex m_mutex;
    QHash<QString, qint64> m_expiry; // token -> expiry, ms since the epoch
    std::function<qint64()> m_now;
};
