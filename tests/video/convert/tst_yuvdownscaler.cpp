// YuvDownscaler: planes somebody holds a reference to (a snapshot) stay as they were while later
// pictures are scaled.
#include "FlatPlanes.h"
#include "video/convert/YuvDownscaler.h"

#include <QTest>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

// The first luma value that is not `luma`, or -1.
int otherLuma(const AVFrame* f, uint8_t luma)
{
    for (int y = 0; y < f->height; ++y)
        for (int x = 0; x < f->width; ++x)
            if (f->data[0][y * f->linesize[0] + x] != luma)
                return f->data[0][y * f->linesize[0] + x];
    return -1;
}

} // namespace

class TestYuvDownscaler : public QObject {
    Q_OBJECT

private slots:
    void heldPlanesAreNotWrittenOver();
};

void TestYuvDownscaler::heldPlanesAreNotWrittenOver()
{
    YuvDownscaler scaler;
    const lu::test::FramePtr dark = lu::test::flatPlanes(128, 96, 40), light = lu::test::flatPlanes(128, 96, 210);
    QVERIFY(dark && light);
    lu::test::FramePtr held(av_frame_alloc(), [](AVFrame* p) { av_frame_free(&p); });
    for (int round = 0; round < 3; ++round) {
        const AVFrame* first = scaler.scalePlanes(dark.get(), 64, 48);
        QVERIFY(first);
        QCOMPARE(otherLuma(first, 40), -1);
        QCOMPARE(av_frame_ref(held.get(), first), 0);
        // The next picture while the first is held, then again once it is released: the pool's
        // buffers come back.
        const AVFrame* second = scaler.scalePlanes(light.get(), 64, 48);
        QVERIFY(second);
        QCOMPARE(otherLuma(second, 210), -1);
        QVERIFY2(otherLuma(held.get(), 40) == -1, "a held picture was written over by the next one");
        av_frame_unref(held.get());
    }
}

QTEST_GUILESS_MAIN(TestYuvDownscaler)
#include "tst_yuvdownscaler.moc"
