/*
 * Issues and redeems short-lived random tokens, kept in a hash from text to expiry time. Issuing
 * and redeeming both take the mutex, read the clock and drop expired tokens before they touch the
 * rest, so the size limit counts live ones alone.
 */
#include "network/PairingTokens.h"

#include <QRandomGenerator>

#include <algorithm>

PairingTokens::PairingTokens()
    : m_now([] { return QDateTime::currentMSecsSinceEpoch(); })
{}

void PairingTokens::setClock(std::function<qint64()> clock)
{
    const QMutexLocker lock(&m_mutex);
    m_now = std::move(clock);
}

void PairingTokens::dropExpired(qint64 now)
{
    // The limit is exact: a token issued at 0 is gone at 600000. erase() already returns the next
    // iterator.
    for (auto it = m_expiry.begin(); it != m_expiry.end();)
        it = it.value() <= now ? m_expiry.erase(it) : std::next(it);
}

PairingTokens::Token PairingTokens::issue()
{
    const QMutexLocker lock(&m_mutex);
    const qint64 now = m_now();
    dropExpired(now);
    if (m_expiry.size() >= MAX_LIVE_TOKENS) {
        const auto oldest = std::min_element(m_expiry.begin(), m_expiry.end());
        m_expiry.erase(oldest);
    }
    quint32 bits[4];
    QRandomGenerator::system()->fillRange(bits);
    const QByteArray raw(reinterpret_cast<const char*>(bits), sizeof bits);
    const QString text =
        QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const qint64 expiry = now + TOKEN_LIFETIME_MS;
    m_expiry.insert(text, expiry);
    return Token{text, QDateTime::fromMSecsSinceEpoch(expiry, Qt::UTC)};
}

bool PairingTokens::consume(const QString& text)
{
    const QMutexLocker lock(&m_mutex);
    const qint64 now = m_now();
    dropExpired(now);
    // Lookup and removal are one step under the lock, so two calls with one token cannot both
    // succeed.
    return m_expiry.remove(text) > 0;
}

void PairingTokens::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_expiry.clear();
}
