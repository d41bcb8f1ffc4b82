#include "network/PhoneText.h"

#include <algorithm>

namespace {

bool isBidiControl(char16_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\t' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString PhoneText::clean(const QString& text, int maxChars)
{
    QString out;
    out.reserve(std::min<qsizetype>(text.size(), maxChars));
    const qsizetype n = text.size();
    bool pendingSpace = false;
    for (qsizetype i = 0; i < n && out.size() < maxChars; ++i) {
        const char16_t c = text.at(i).unicode();
        if (isBreak(c) || c == u' ') {
            pendingSpace = !out.isEmpty(); // leading blanks are trimmed
            continue;
        }
        if (isControl(c) || isBidiControl(c) || c == 0xFEFF)
            continue;
        const bool high = QChar::isHighSurrogate(c);
        if (QChar::isLowSurrogate(c) || (high && (i + 1 >= n || !QChar::isLowSurrogate(text.at(i + 1).unicode()))))
            continue;
        const int needed = (pendingSpace ? 1 : 0) + (high ? 2 : 1);
        if (out.size() + needed > maxChars)
            break;
        if (pendingSpace)
            out.append(QLatin1Char(' '));
        pendingSpace = false;
        out.append(QChar(c));
        if (high)
            out.append(text.at(++i));
    }
    return out;
}
