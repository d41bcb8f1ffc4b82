#include "base/LogText.h"

namespace {

bool needsEscape(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString hex(char16_t c, int digits)
{
    return QString::number(uint(c), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

} // namespace

QByteArray LogText::escaped(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && !needsEscape(text.at(i).unicode()))
        ++i;
    if (i == n)
        return text.toUtf8();
    QString out;
    out.reserve(n + 16);
    out.append(QStringView(text).left(i));
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (!needsEscape(c)) {
            out.append(QChar(c));
        } else if (c == u'\n') {
            out.append(QLatin1String("\\n"));
        } else if (c == u'\r') {
            out.append(QLatin1String("\\r"));
        } else if (c == u'\t') {
            out.append(QLatin1String("\\t"));
        } else if (c < 0x100) {
            out.append(QStringLiteral("\\x") + hex(c, 2));
        } else {
            out.append(QStringLiteral("\\u{") + hex(c, 4) + QLatin1Char('}'));
        }
    }
    return out.toUtf8();
}

QByteArray LogText::escaped(const QByteArray& utf8)
{
    return escaped(QString::fromUtf8(utf8));
}
