/*
 * Renders the numbered test pattern, converts each picture to 4:2:0 planes and writes them either
 * as y4m or as bare frames, keeping every luma plane in m_luma.
 */
#include "PatternVideo.h"

#include "TestPattern.h"

#include <QFile>

#include <algorithm>

namespace browsertest {

bool PatternVideo::write(const QString& path, int width, int height, int frames, Container container)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    m_width = width;
    m_height = height;
    m_luma.clear();
    if (container == Container::Y4m)
        f.write(QStringLiteral("YUV4MPEG2 W%1 H%2 F30:1 Ip A1:1 C420mpeg2 XYSCSS=420MPEG2\n")
                    .arg(width)
                    .arg(height)
                    .toLatin1());
    TestPattern pattern;
    pattern.setSize(width, height);
    QByteArray y(qsizetype(width) * height, Qt::Uninitialized);
    // Width and height must be even for the planes to add up to width * height * 3 / 2 bytes: at
    // 1280x720, 921600 + 2 * 230400 = 1382400.
    QByteArray u(qsizetype(width / 2) * (height / 2), Qt::Uninitialized);
    QByteArray v(u.size(), Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const QImage& img = pattern.render(i);
        for (int row = 0; row < height; ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(row));
            for (int x = 0; x < width; ++x)
                y[qsizetype(row) * width + x] = char(lumaOf(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
        }
        for (int row = 0; row < height / 2; ++row) {
            // Each chroma sample averages a 2x2 block of pixels, so chroma row 1 draws on image
            // rows 2 and 3.
            const auto* a = reinterpret_cast<const QRgb*>(img.constScanLine(2 * row));
            const auto* b = reinterpret_cast<const QRgb*>(img.constScanLine(2 * row + 1));
            for (int x = 0; x < width / 2; ++x) {
                int r = 0, g = 0, bl = 0;
                for (QRgb p : {a[2 * x], a[2 * x + 1], b[2 * x], b[2 * x + 1]}) {
                    r += qRed(p);
                    g += qGreen(p);
                    bl += qBlue(p);
                }
                r /= 4;
                g /= 4;
                bl /= 4;
                const qsizetype at = qsizetype(row) * (width / 2) + x;
                // The weights are scaled by 65536: pure blue (0, 0, 255) gives u = 128 + 111 = 239
                // and v = 128 - 18 = 110, while any grey gives 128 in both.
                u[at] = char(std::clamp(128 + (-9713 * r - 19070 * g + 28784 * bl) / 65536, 16, 240));
                v[at] = char(std::clamp(128 + (28784 * r - 24103 * g - 4681 * bl) / 65536, 16, 240));
            }
        }
        if (container == Container::Y4m)
            f.write("FRAME\n");
        f.write(y);
        f.write(u);
        f.write(v);
        // The list shares y's data until the next frame's first write detaches y, so stored planes
        // keep their own pixels.
        m_luma.append(y);
    }
    return f.flush();
}

} // namespace browsertest
