#pragma once
// Makes a string safe for one log line: pure functions, any thread.

#include <QByteArray>
#include <QString>

class LogText {
public:
    // A peer's text in a log line stops after this many bytes of UTF-8 and says how much was left out
    // ("… (N more bytes)"): a name or a field of hundreds of kilobytes would otherwise be written whole
    // into every line that mentions it.
    static constexpr int MAX_TEXT_BYTES = 1024;

    // UTF-8 with every control character escaped (\n, \r, \t, \xNN, \u{NNNN}): text from the network can
    // neither start a forged log line nor send escape sequences to a terminal. Bidirectional overrides and
    // isolates are escaped as well, so that a line reads in the order it was written. At most
    // MAX_TEXT_BYTES of it, cut between characters, then the count of the text's bytes left out.
    static QByteArray escaped(const QString& text);
    // The bytes as UTF-8 (invalid sequences become U+FFFD), escaped and bounded as above; the count left
    // out is of these bytes.
    static QByteArray escaped(const QByteArray& utf8);
};
