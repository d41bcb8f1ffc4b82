#include "network/PhoneText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr char32_t kZwnj = 0x200C;
constexpr char32_t kZwj = 0x200D;

bool isBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\t' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isSpace(char32_t c)
{
    return isBreak(c) || QChar::category(c) == QChar::Separator_Space;
}

bool isMark(char32_t c)
{
    const QChar::Category k = QChar::category(c);
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing;
}

bool isLetter(char32_t c)
{
    const QChar::Category k = QChar::category(c);
    return k >= QChar::Letter_Uppercase && k <= QChar::Letter_Other;
}

// Nothing to see: controls, format characters (Cf: bidirectional controls, zero-width spaces and joiners,
// the byte-order mark, tags) and the Hangul fillers, which are letters that draw as blanks.
bool isInvisible(char32_t c)
{
    const QChar::Category k = QChar::category(c);
    return k == QChar::Other_Control || k == QChar::Other_Format || c == 0x115F || c == 0x1160 || c == 0x3164 ||
           c == 0xFFA0;
}

// The code point at `i` and its length in UTF-16 units; a lone surrogate reads as 0xFFFF.
char32_t codePointAt(const QString& text, qsizetype i, int& units)
{
    const char16_t c = text.at(i).unicode();
    units = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
        units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
    }
    return QChar::isSurrogate(c) ? 0xFFFF : c;
}

} // namespace

QString PhoneText::clean(const QString& text, int maxChars)
{
    QString out;
    out.reserve(std::min<qsizetype>(text.size(), maxChars));
    const qsizetype n = text.size();
    bool pendingSpace = false;
    char32_t previous = 0; // the last character kept, 0 after a space
    int marks = 0;         // marks kept on `previous`
    int units = 1;
    for (qsizetype i = 0; i < n && out.size() < maxChars; i += units) {
        const char32_t c = codePointAt(text, i, units);
        if (isSpace(c)) {
            pendingSpace = !out.isEmpty(); // leading blanks are trimmed
            previous = 0;
            continue;
        }
        if (c == 0xFFFF && QChar::isSurrogate(text.at(i).unicode()))
            continue;
        if (c == kZwj || c == kZwnj) {
            // Kept only inside a word: a letter (or its marks) before, a letter after; a joiner also
            // between two symbols.
            int nextUnits = 1;
            const char32_t next = i + 1 < n ? codePointAt(text, i + 1, nextUnits) : 0;
            const bool inWord =
                !pendingSpace && previous != 0 && (isLetter(previous) || isMark(previous)) && isLetter(next);
            const bool inSymbols = c == kZwj && !pendingSpace && QChar::category(previous) == QChar::Symbol_Other &&
                                   QChar::category(next) == QChar::Symbol_Other;
            if (!(inWord || inSymbols) || out.size() + 1 > maxChars)
                continue;
            out.append(QChar(char16_t(c)));
            continue;
        }
        if (isInvisible(c))
            continue;
        const bool mark = isMark(c);
        if (mark && (previous == 0 || marks >= MAX_MARKS_PER_CHAR))
            continue; // nothing to carry it, or enough on this character already
        const int needed = (pendingSpace && !mark ? 1 : 0) + units;
        if (out.size() + needed > maxChars)
            break;
        if (pendingSpace && !mark)
            out.append(QLatin1Char(' '));
        pendingSpace = false;
        out.append(QStringView(text).mid(i, units));
        if (mark) {
            ++marks;
        } else {
            previous = c;
            marks = 0;
        }
    }
    return out;
}

QString PhoneText::name(const QString& text)
{
    const QString cleaned = clean(text);
    return cleaned.isEmpty() ? QCoreApplication::translate("PhoneText", "Unnamed phone") : cleaned;
}
