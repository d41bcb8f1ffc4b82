// The hand-written 4:2:0 -> BGRA conversion must give swscale's bytes for the decoder's flags, for every
// supported size, both source ranges, padded strides and content that drives the sums into clipping.
#include "video/convert/Yuv420ToBgra.h"

#include <QTest>
#include <random>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

// Each row fills one YUV420P frame with a computed pattern, converts it with swscale and with
// Yuv420ToBgra, and compares the visible bytes row by row, once for full and once for limited
// source range. There is no tolerance: a single differing byte fails.
class TestYuv420ToBgra : public QObject {
    Q_OBJECT
private slots:
    void matchesSwscale_data();
    void matchesSwscale();
};

void TestYuv420ToBgra::matchesSwscale_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pattern");
    // 0: noise over the whole byte range; 1: gradients; 2: saturated colours (clipping both ways).
    QTest::newRow("smallest, noise") << 16 << 16 << 0;
    // Halving 18x22 gives chroma planes of 9x11, so the last chroma sample of a row has no partner
    // to form a pair.
    QTest::newRow("odd chroma width, noise") << 18 << 22 << 0;
    // Chroma is 161x121 here, again odd both ways but across a much longer row.
    QTest::newRow("odd chroma width and height, saturated") << 322 << 242 << 2;
    QTest::newRow("640x480 gradients") << 640 << 480 << 1;
    QTest::newRow("720p noise") << 1280 << 720 << 0;
    QTest::newRow("1080p saturated") << 1920 << 1080 << 2;
    QTest::newRow("portrait 1080x1920 gradients") << 1080 << 1920 << 1;
}

void TestYuv420ToBgra::matchesSwscale()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pattern);
    // Guards the table: a size the converter does not claim to support would say nothing about its
    // output.
    QVERIFY(Yuv420ToBgra::supports(width, height));

    AVFrame* src = av_frame_alloc();
    // av_frame_get_buffer() works out the planes from width, height and format, so these must be
    // set first.
    src->width = width;
    src->height = height;
    src->format = AV_PIX_FMT_YUV420P;
    // Alignment 64 pads the strides past the row widths, as a decoder's frames are padded.
    QCOMPARE(av_frame_get_buffer(src, 64), 0);
    // The seed depends only on the size, so noise that fails once is the same on the next run.
    std::mt19937 rng(uint32_t(width * 31 + height));
    for (int p = 0; p < 3; ++p) {
        // In 4:2:0 both chroma planes have half the width and half the height of luma.
        const int w = p ? width / 2 : width;
        const int h = p ? height / 2 : height;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int v = 0;
                switch (pattern) {
                case 0:
                    v = int(rng() & 0xff);
                    break;
                case 1:
                    // A ramp across the row, shifted by 3 per line and 60 per plane, wrapping at
                    // 256. In a chroma plane 320 wide, x = 160, y = 10, p = 1 gives 127 + 30 + 60
                    // = 217.
                    v = (x * 255 / w + y * 3 + p * 60) & 0xff;
                    break;
                default:
                    // Tiles of 7 by 5 samples hold only 0 or 255, so extreme luma meets extreme
                    // chroma with hard edges between them.
                    v = ((x / 7 + y / 5 + p) % 3 == 0) ? 0 : 255;
                    break;
                }
                // Rows are stepped by linesize, not by w, because the planes are padded.
                src->data[p][y * src->linesize[p] + x] = uint8_t(v);
            }
    }

    Yuv420ToBgra ours;
    SwsContext* sws = sws_getContext(width, height, AV_PIX_FMT_YUV420P, width, height, AV_PIX_FMT_BGRA,
                                     SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    QVERIFY(sws);
    const int* table = sws_getCoefficients(SWS_CS_DEFAULT);
    for (bool fullRange : {true, false}) {
        // Only the source range changes between the passes; the output stays full range.
        // Brightness 0 and contrast and saturation of 1 << 16, which is 1.0 in 16.16 fixed point,
        // leave the picture unadjusted.
        sws_setColorspaceDetails(sws, table, fullRange ? 1 : 0, table, 1, 0, 1 << 16, 1 << 16);
        // The 32 extra bytes make a converter that steps by width * 4 put its second row in the
        // wrong place. A 16-pixel row has 64 bytes of picture in a stride of 96.
        const int stride = width * 4 + 32;
        std::vector<uint8_t> expected(size_t(stride) * size_t(height), 0);
        std::vector<uint8_t> got(expected.size(), 0);
        // BGRA is packed into one plane, so the other three pointers and strides stay zero.
        uint8_t* dst[4] = {expected.data()};
        int dstStride[4] = {stride};
        sws_scale(sws, src->data, src->linesize, 0, height, dst, dstStride);
        const uint8_t* const planes[3] = {src->data[0], src->data[1], src->data[2]};
        const int strides[3] = {src->linesize[0], src->linesize[1], src->linesize[2]};
        QVERIFY(ours.convert(planes, strides, width, height, fullRange, got.data(), stride));
        for (int y = 0; y < height; ++y) {
            // Only the picture bytes are compared; the padding at the end of each row is left out.
            const int row = memcmp(expected.data() + y * stride, got.data() + y * stride, size_t(width) * 4);
            if (row != 0) {
                int x = 0;
                // The row is known to differ, so this search for the first differing pixel stops
                // inside it.
                while (memcmp(expected.data() + y * stride + x * 4, got.data() + y * stride + x * 4, 4) == 0)
                    ++x;
                QFAIL(qPrintable(
                    QString("%1 range: pixel (%2, %3) is %4, swscale gives %5")
                        .arg(fullRange ? "full" : "limited")
                        .arg(x)
                        .arg(y)
                        .arg(QByteArray(reinterpret_cast<const char*>(got.data() + y * stride + x * 4), 4).toHex())
                        .arg(QByteArray(reinterpret_cast<const char*>(expected.data() + y * stride + x * 4), 4)
                                 .toHex())));
            }
        }
    }
    sws_freeContext(sws);
    av_frame_free(&src);
}

QTEST_GUILESS_MAIN(TestYuv420ToBgra)
#include "tst_yuv420tobgra.moc"
