#pragma once
// Makes text that came from the network safe to show and store: pure functions, any thread.

#include <QString>

class PhoneText {
public:
    // A phone has no reason for longer names, systems or lens labels; longer text is cut.
    static constexpr int MAX_CHARS = 256;
    // No script stacks more marks on one letter (Vietnamese two, Indic scripts three); more only pile up
    // over the neighbouring lines.
    static constexpr int MAX_MARKS_PER_CHAR = 4;

    // Trimmed text of at most `maxChars` UTF-16 units: line breaks, tabs and other spaces become one
    // space; control characters, lone surrogates and invisible characters are dropped: format characters
    // (bidirectional overrides make "\u202Egnp.exe" display as "exe.png", zero-width ones make a name look
    // like another or like nothing) and the blank Hangul fillers. A zero-width joiner or non-joiner stays
    // between two letters (Indic and Arabic words need it), a joiner also between two symbols (emoji
    // sequences). Combining marks beyond MAX_MARKS_PER_CHAR on one character are dropped. Stops reading
    // once the bound is reached, so a 16 MB string costs no more than its first characters.
    static QString clean(const QString& text, int maxChars = MAX_CHARS);
    // A phone's name as listed: cleaned, or "Unnamed phone" (translated) when nothing visible is left.
    static QString name(const QString& text);
};
