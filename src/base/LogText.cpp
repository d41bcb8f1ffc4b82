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

// UTF-8 bytes of one UTF-16 unit as written (a surrogate counts half of its pair's four).
int utf8Bytes(char16_t c)
{
    if (c < 0x80)
        return 1;
    if (c < 0x800 || QChar::isSurrogate(c))
        return 2;
    return 3;
}

// The escaped form of `text` within `budget` bytes; `shown` is set to the UTF-16 units it covers.
QString escapeWithin(QStringView text, qsizetype budget, qsizetype& shown)
{
    QString out;
    qsizetype bytes = 0;
    qsizetype i = 0;
    for (const qsizetype n = text.size(); i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        QString piece;
        if (!needsEscape(c)) {
            // A surrogate pair is taken whole or not at all.
            const bool pair = QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode());
            const int len = pair ? 4 : utf8Bytes(c);
            if (bytes + len > budget)
                break;
            out.append(QChar(c));
            if (pair)
                out.append(text.at(++i));
            bytes += len;
            continue;
        }
        if (c == u'\n')
            piece = QStringLiteral("\\n");
        else if (c == u'\r')
            piece = QStringLiteral("\\r");
        else if (c == u'\t')
            piece = QStringLiteral("\\t");
        else if (c < 0x100)
            piece = QStringLiteral("\\x") + hex(c, 2);
        else
            piece = QStringLiteral("\\u{") + hex(c, 4) + QLatin1Char('}');
        if (bytes + piece.size() > budget)
            break;
        out.append(piece);
        bytes += piece.size();
    }
    shown = i;
    return out;
}

qsizetype utf8Size(QStringView text)
{
    qsizetype n = 0;
    for (const QChar c : text)
        n += utf8Bytes(c.unicode());
    return n;
}

QByteArray withRest(const QString& shown, qsizetype restBytes)
{
    QByteArray out = shown.toUtf8();
    if (restBytes > 0)
        out += QByteArrayLiteral("… (") + QByteArray::number(restBytes) + QByteArrayLiteral(" more bytes)");
    return out;
}

} // namespace

QByteArray LogText::escaped(const QString& text)
{
    qsizetype shown = 0;
    const QString out = escapeWithin(text, MAX_TEXT_BYTES, shown);
    return withRest(out, utf8Size(QStringView(text).mid(shown)));
}

QByteArray LogText::escaped(const QByteArray& utf8)
{
    // Only a prefix is decoded: each byte shows as at least one byte, so MAX_TEXT_BYTES of them fill the
    // line. The prefix ends before a sequence that it would cut.
    qsizetype cut = std::min<qsizetype>(utf8.size(), MAX_TEXT_BYTES);
    if (cut < utf8.size()) {
        qsizetype lead = cut;
        while (lead > 0 && cut - lead < 3 && (uchar(utf8.at(lead)) & 0xC0) == 0x80)
            --lead;
        if ((uchar(utf8.at(lead)) & 0xC0) != 0x80)
            cut = lead;
    }
    const QString prefix = QString::fromUtf8(utf8.constData(), cut);
    qsizetype shown = 0;
    const QString out = escapeWithin(prefix, MAX_TEXT_BYTES, shown);
    return withRest(out, utf8.size() - cut + utf8Size(QStringView(prefix).mid(shown)));
}
