// Picture: which pixels are the published picture and what size it is, for every output alike.
#include "video/Picture.h"

#include "FlatPlanes.h"

#include <QTest>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
}

// Feeds Picture a preview image with or without decoder planes and checks which of the two gives
// the size and which planes it carries on. The table test builds its inputs afresh for every row,
// while the lifetime test copies a Picture, lets the first one die and releases the source frame
// before it reads pixels back.
class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void sizeComesFromWhatIsThePicture_data();
    void sizeComesFromWhatIsThePicture();
    void planesOutliveTheirSource();
};

void TestPicture::sizeComesFromWhatIsThePicture_data()
{
    QTest::addColumn<QSize>("preview");
    QTest::addColumn<QSize>("planes"); // empty: none
    QTest::addColumn<bool>("withBuffers");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("planesArePicture");
    QTest::addColumn<bool>("carriesPlanes");
    QTest::newRow("planes larger than the preview")
        << QSize(480, 270) << QSize(1920, 1080) << true << QSize(1920, 1080) << true << true;
    // Equal size is the boundary: the planes are still carried, but only larger ones replace the
    // preview as the picture.
    QTest::newRow("planes as large as the preview")
        << QSize(320, 240) << QSize(320, 240) << true << QSize(320, 240) << false << true;
    QTest::newRow("no planes") << QSize(320, 240) << QSize() << true << QSize(320, 240) << false << false;
    // Not reference-counted: a reference would copy every pixel, so they count as none.
    QTest::newRow("planes without buffers")
        << QSize(480, 270) << QSize(1920, 1080) << false << QSize(480, 270) << false << false;
}

void TestPicture::sizeComesFromWhatIsThePicture()
{
    QFETCH(QSize, preview);
    QFETCH(QSize, planes);
    QFETCH(bool, withBuffers);
    QFETCH(QSize, size);
    QFETCH(bool, planesArePicture);
    QFETCH(bool, carriesPlanes);
    QImage image(preview, QImage::Format_RGB32);
    image.fill(Qt::gray);
    // Declared outside the branch because it owns the pixels that the borrowed frame points into;
    // they must stay alive until the last check.
    lu::test::FramePtr frame(nullptr, [](AVFrame*) {});
    // Zeroed, so its buf entries stay null, which is what marks the planes as not
    // reference-counted.
    AVFrame borrowed{};
    const AVFrame* source = nullptr;
    if (!planes.isEmpty()) {
        frame = lu::test::flatPlanes(planes.width(), planes.height(), 100);
        QVERIFY(frame);
        source = frame.get();
        if (!withBuffers) {
            // The same pixels, borrowed without a buffer reference.
            borrowed.format = frame->format;
            borrowed.width = frame->width;
            borrowed.height = frame->height;
            for (int i = 0; i < 3; ++i) {
                borrowed.data[i] = frame->data[i];
                borrowed.linesize[i] = frame->linesize[i];
            }
            source = &borrowed;
        }
    }
    const Picture picture(image, source);
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.planesArePicture(), planesArePicture);
    QCOMPARE(picture.planes() != nullptr, carriesPlanes);
    // constBits() does not detach a shared QImage, so equal addresses prove that no pixels were
    // copied.
    QVERIFY(picture.preview().constBits() == image.constBits()); // shared, not copied
    if (carriesPlanes)
        QCOMPARE(QSize(picture.planes()->width, picture.planes()->height), planes);
}

void TestPicture::planesOutliveTheirSource()
{
    auto frame = lu::test::flatPlanes(64, 48, 77);
    QVERIFY(frame);
    QImage preview(32, 24, QImage::Format_RGB32);
    Picture kept;
    {
        const Picture published(preview, frame.get());
        kept = published;
    }
    // The two are the source frame's reference and the kept copy's, as the inner Picture is gone
    // by now. This has to be checked before the unref below clears buf[0].
    QVERIFY2(av_buffer_get_ref_count(frame->buf[0]) == 2, "a kept picture must hold a reference of its own");
    // The decoder reuses its frame for the next picture: the kept one must still show this one.
    av_frame_unref(frame.get());
    frame.reset();
    QVERIFY(kept.planes());
    QCOMPARE(kept.size(), QSize(64, 48));
    QCOMPARE(int(kept.planes()->data[0][0]), 77);
    // The last pixel of the 64x48 plane: column 63 of row 47. Rows are linesize apart, which may
    // be more than 64 because of padding.
    QCOMPARE(int(kept.planes()->data[0][63 + 47 * kept.planes()->linesize[0]]), 77);
}

QTEST_GUILESS_MAIN(TestPicture)
#include "tst_picture.moc"
