/*
 * Turns text into a square of one-byte dark or light flags through libqrencode, then prints those
 * flags as Unicode half blocks.
 */
#include "network/QrCode.h"

#include <qrencode.h>

QrCode QrCode::encode(const QString& text)
{
    QrCode code;
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that holds the text.
    QRcode* qr = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M);
    if (!qr)
        return code;
    code.m_size = qr->width;
    code.m_modules.resize(qsizetype(qr->width) * qr->width);
    // Only bit 0 of a libqrencode byte says dark; the others describe the module's role.
    for (int i = 0; i < qr->width * qr->width; ++i)
        code.m_modules[i] = char(qr->data[i] & 1);
    QRcode_free(qr);
    return code;
}

QString QrCode::toTerminalText() const
{
    if (m_size == 0)
        return QString();
    // Light modules are drawn (full blocks on a dark terminal read as light), dark ones left blank.
    const int n = m_size + 2 * QUIET_ZONE;
    const auto dark = [&](int x, int y) {
        x -= QUIET_ZONE;
        y -= QUIET_ZONE;
        return x >= 0 && y >= 0 && x < m_size && y < m_size && isDark(x, y);
    };
    QString out;
    for (int y = 0; y < n; y += 2) {
        for (int x = 0; x < n; ++x) {
            const bool top = !dark(x, y);
            // n is odd, so the last row has no partner below and its lower half stays blank.
            const bool bottom = y + 1 < n ? !dark(x, y + 1) : false;
            out += top && bottom ? QChar(0x2588) : top ? QChar(0x2580) : bottom ? QChar(0x2584) : QChar(' ');
        }
        out += QLatin1Char('\n');
    }
    return out;
}
