// Vp8Decoder against a key frame made by the ffmpeg CLI (libvpx), and that frame with its header
// declaring other sizes: a hostile size is refused before libavcodec sees the frame.
#include "video/decode/Vp8Decoder.h"

#include "TestSupport.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace lu::test;

class TestVp8Decoder : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_keyFrame; // 64x48, the first frame of the IVF file
    std::shared_ptr<LogCapture> m_log;

    static QByteArray declaring(QByteArray frame, int width, int height)
    {
        frame[6] = char(width & 0xff);
        frame[7] = char((width >> 8) & 0x3f);
        frame[8] = char(height & 0xff);
        frame[9] = char((height >> 8) & 0x3f);
        return frame;
    }

private slots:
    void initTestCase()
    {
        m_log = captureLog();
        QVERIFY(m_dir.isValid());
        const QString ivf = m_dir.filePath("key.ivf");
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=64x48:rate=30",
                                "-frames:v", "1", "-c:v", "libvpx", "-f", "ivf", ivf});
        QVERIFY2(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0, ffmpeg.readAllStandardError().constData());
        QFile f(ivf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray file = f.readAll();
        // IVF: a 32-byte file header, then per frame a 4-byte little-endian size and an 8-byte time stamp.
        QVERIFY(file.size() > 44 && file.startsWith("DKIF"));
        const auto* b = reinterpret_cast<const unsigned char*>(file.constData()) + 32;
        const int size = b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24;
        QVERIFY(44 + size <= file.size());
        m_keyFrame = file.mid(44, size);
    }

    // The picture comes out as the planes the ffmpeg CLI decodes from the same frame, flagged limited
    // range (the CLI's yuv420p of a VP8 stream is limited range), rows at their own strides.
    void pictureIsTheDecodedPlanes()
    {
        QProcess cli;
        cli.start("ffmpeg", {"-loglevel", "error", "-y", "-i", m_dir.filePath("key.ivf"), "-f", "rawvideo", "-pix_fmt",
                             "yuv420p", m_dir.filePath("key.yuv")});
        QVERIFY(cli.waitForFinished(60000) && cli.exitCode() == 0);
        QFile f(m_dir.filePath("key.yuv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray want = f.readAll();
        QCOMPARE(want.size(), 64 * 48 * 3 / 2);
        Vp8Decoder decoder;
        const AVFrame* picture = decoder.decode(m_keyFrame);
        QVERIFY(picture);
        QCOMPARE(picture->format, int(AV_PIX_FMT_YUV420P));
        QCOMPARE(picture->color_range, AVCOL_RANGE_MPEG);
        QByteArray got;
        for (int plane = 0; plane < 3; ++plane) {
            const int w = plane ? 32 : 64, h = plane ? 24 : 48;
            for (int y = 0; y < h; ++y)
                got.append(
                    reinterpret_cast<const char*>(picture->data[plane]) + qsizetype(y) * picture->linesize[plane], w);
        }
        QVERIFY2(got == want, "the planes are not the ffmpeg CLI's decode of the frame");
        // An inter frame before any key frame does not decode and asks for one.
        Vp8Decoder fresh;
        QByteArray inter = m_keyFrame;
        inter[0] = char(inter[0] | 1);
        QVERIFY(!fresh.decode(inter));
        QVERIFY(fresh.needKeyframe);
    }

    void keyFrameHeaderGivesTheEncodedSize()
    {
        int w = 0, h = 0;
        QVERIFY(Vp8Decoder::keyFrameSize(m_keyFrame, w, h));
        QCOMPARE(w, 64);
        QCOMPARE(h, 48);
        QByteArray inter = m_keyFrame;
        inter[0] = char(inter[0] | 1);
        QVERIFY(!Vp8Decoder::keyFrameSize(inter, w, h));
        QVERIFY(!Vp8Decoder::keyFrameSize(m_keyFrame.left(9), w, h));
    }

    // Each row: the size the key frame declares, and whether the size bound refuses it before decoding.
    void declaredSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("refused");
        QTest::newRow("as encoded") << 64 << 48 << false;
        QTest::newRow("2160p") << 3840 << 2160 << false;
        QTest::newRow("portrait 2160p") << 2160 << 3840 << false;
        QTest::newRow("8192x8192") << 8192 << 8192 << true;
        QTest::newRow("16383x16383, the largest VP8 declares") << 16383 << 16383 << true;
        QTest::newRow("a side over 4096") << 4097 << 1000 << true;
        QTest::newRow("4096x4096, over the pixel bound") << 4096 << 4096 << true;
        QTest::newRow("zero width") << 0 << 48 << true;
    }
    void declaredSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, refused);
        Vp8Decoder decoder;
        m_log->clear();
        const bool decoded = decoder.decode(declaring(m_keyFrame, width, height)) != nullptr;
        const QString line = QString("VP8 key frame of %1x%2 refused").arg(width).arg(height);
        QCOMPARE(m_log->contains(line), refused);
        if (refused) {
            QVERIFY(!decoded);
            QVERIFY(decoder.needKeyframe);
            // The refused frame left the decoder able to take the real one.
            const AVFrame* picture = decoder.decode(m_keyFrame);
            QVERIFY(picture);
            QCOMPARE(QSize(picture->width, picture->height), QSize(64, 48));
        } else if (width == 64) {
            QVERIFY(decoded);
        }
    }
};

QTEST_GUILESS_MAIN(TestVp8Decoder)
#include "tst_vp8decoder.moc"
