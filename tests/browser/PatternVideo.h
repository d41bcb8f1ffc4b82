#pragma once
// A y4m file of the phone simulator's test pattern for a browser's fake camera (or the bare I420
// planes, frame after frame, for a GStreamer camera): frame i carries its number i in the strip along
// the top. The luma planes stay in memory for comparisons. Any thread; owned by the test.

#include <QByteArray>
#include <QList>
#include <QString>

namespace browsertest {

class PatternVideo {
public:
    // BT.601 limited range, as the y4m header's colour space (C420jpeg is not used) says.
    static int lumaOf(int r, int g, int b) { return 16 + (16829 * r + 33039 * g + 6416 * b + 32768) / 65536; }

    enum class Container { Y4m, RawI420 };
    bool write(const QString& path, int width, int height, int frames, Container container = Container::Y4m);
    int width() const { return m_width; }
    int height() const { return m_height; }
    int frames() const { return int(m_luma.size()); }
    const QByteArray& luma(int index) const { return m_luma.at(index); }

private:
    int m_width = 0;
    int m_height = 0;
    QList<QByteArray> m_luma;
};

} // namespace browsertest
