#pragma once
// Makes text that came from the network safe to show and store: a pure function, any thread.

#include <QString>

class PhoneText {
public:
    // A phone has no reason for longer names, systems or lens labels; longer text is cut.
    static constexpr int MAX_CHARS = 256;

    // Trimmed text of at most `maxChars` UTF-16 units: line breaks and tabs become spaces, other control
    // characters, bidirectional embeddings/overrides/isolates and lone surrogates are dropped (an override
    // makes "\u202Egnp.exe" display as "exe.png"). Stops reading once the bound is reached, so a 16 MB
    // string costs no more than its first characters.
    static QString clean(const QString& text, int maxChars = MAX_CHARS);
};
