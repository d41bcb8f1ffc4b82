#pragma once
// A QR code of a short text (the pairing address) as a square of modules, made by libqrencode. A value
// type, any thread.

#include <QByteArray>
#include <QString>

class QrCode {
public:
    // Quiet modules around the code, as readers expect.
    static constexpr int QUIET_ZONE = 4;

    // An empty code (size() 0) when the text does not fit or encoding fails.
    static QrCode encode(const QString& text);

    int size() const { return m_size; }
    bool isDark(int x, int y) const { return m_modules.at(y * m_size + x) != 0; }
    // The code for a terminal: two rows of modules per line in half blocks, dark on light, quiet zone
    // included.
    QString toTerminalText() const;

private:
    int m_size = 0;
    QByteArray m_modules; // one byte per module, row by row
};
