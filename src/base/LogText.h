#pragma once
// Makes a string safe for one log line: pure functions, any thread.

#include <QByteArray>
#include <QString>

class LogText {
public:
    // UTF-8 with every control character escaped (\n, \r, \t, \xNN, \u{NNNN}): text from the network can
    // neither start a forged log line nor send escape sequences to a terminal. Bidirectional overrides and
    // isolates are escaped as well, so that a line reads in the order it was written.
    static QByteArray escaped(const QString& text);
    // The bytes as UTF-8 (invalid sequences become U+FFFD), escaped as above.
    static QByteArray escaped(const QByteArray& utf8);
};
