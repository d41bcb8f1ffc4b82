// Tests of JpegFrameThreads: whole MJPEG pictures decoded side by side come back in their order, none lost,
// each with the planes ffmpeg's own decoder gives for it.
#include "network/FrameData.h"
#include "video/pipeline/JpegFrameThreads.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

// Kinds of picture, by what the threads are to make of them.
enum Kind {
    Noisy2160, // slow: camera-like noise at 3840x2160
    Flat2160,  // fast: one colour at 3840x2160
    Noisy720,
    Damaged, // a header and garbage after it
    Subsampled444,
};

} // namespace

class TestJpegFrameThreads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void picturesComeBackInTheirOrder_data();
    void picturesComeBackInTheirOrder();

private:
    QByteArray make(const QString& name, const QStringList& args);
    // ffmpeg's decode of `jpeg`'s luma plane (full range, as the file codes it).
    QByteArray referenceLuma(const QByteArray& jpeg, const QString& name);

    QTemporaryDir m_dir;
    QHash<int, QByteArray> m_jpeg;
    QHash<int, QByteArray> m_luma;
};

QByteArray TestJpegFrameThreads::make(const QString& name, const QStringList& args)
{
    const QString out = m_dir.filePath(name + ".jpg");
    QProcess p;
    p.start("ffmpeg",
            QStringList{"-loglevel", "error", "-y", "-f", "lavfi"} + args + QStringList{"-frames:v", "1", out});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("ffmpeg could not make %s: %s", qPrintable(name), p.readAllStandardError().constData());
    QFile f(out);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray TestJpegFrameThreads::referenceLuma(const QByteArray& jpeg, const QString& name)
{
    QFile in(m_dir.filePath(name + ".ref.jpg"));
    in.open(QIODevice::WriteOnly);
    in.write(jpeg);
    in.close();
    QProcess p;
    p.start("ffmpeg", QStringList{"-loglevel", "error", "-y", "-i", in.fileName(), "-f", "rawvideo", "-pix_fmt", "gray",
                                  m_dir.filePath(name + ".y")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("ffmpeg could not decode %s", qPrintable(name));
    QFile f(m_dir.filePath(name + ".y"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void TestJpegFrameThreads::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString noise = "testsrc2=size=%1:rate=30,noise=alls=10:allf=t";
    m_jpeg[Noisy2160] = make("noisy2160", {"-i", noise.arg("3840x2160"), "-pix_fmt", "yuvj420p", "-q:v", "3"});
    m_jpeg[Flat2160] = make("flat2160", {"-i", "color=c=0x3060a0:size=3840x2160", "-pix_fmt", "yuvj420p", "-q:v", "3"});
    m_jpeg[Noisy720] = make("noisy720", {"-i", noise.arg("1280x720"), "-pix_fmt", "yuvj420p", "-q:v", "3"});
    m_jpeg[Subsampled444] = make("sub444", {"-i", noise.arg("640x480"), "-pix_fmt", "yuvj444p", "-q:v", "3"});
    // The flat picture's headers, cut before its scan: libjpeg cannot make a picture of it.
    QByteArray damaged = m_jpeg[Flat2160];
    const qsizetype scan = damaged.indexOf("\xff\xda");
    QVERIFY(scan > 0);
    damaged.truncate(scan);
    m_jpeg[Damaged] = damaged;
    for (int kind : {Noisy2160, Flat2160, Noisy720})
        m_luma[kind] = referenceLuma(m_jpeg[kind], QString::number(kind));
}

void TestJpegFrameThreads::picturesComeBackInTheirOrder_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<QList<int>>("kinds");
    // A slow picture, then a fast one that finishes first: it still comes back second.
    QTest::newRow("slow then fast, 2 threads") << 2 << QList<int>{Noisy2160, Flat2160, Noisy2160, Flat2160, Flat2160};
    // More pictures than threads, with pictures the raw route cannot take at their place in the order.
    QTest::newRow("damaged and declined between, 2 threads")
        << 2 << QList<int>{Noisy2160, Damaged, Flat2160, Subsampled444, Noisy720, Noisy2160};
    QTest::newRow("one thread") << 1 << QList<int>{Flat2160, Noisy2160, Damaged, Noisy720};
    QTest::newRow("three threads") << 3 << QList<int>{Noisy2160, Noisy2160, Flat2160, Noisy720,
                                                      Flat2160,  Noisy2160, Flat2160};
}

void TestJpegFrameThreads::picturesComeBackInTheirOrder()
{
    QFETCH(int, threads);
    QFETCH(QList<int>, kinds);
    std::atomic<int> signalled{0};
    JpegFrameThreads frameThreads(threads, [&] { ++signalled; });
    QCOMPARE(frameThreads.threadCount(), threads);
    AVFrame* planes = av_frame_alloc();
    QVERIFY(planes);
    const auto freePlanes = qScopeGuard([&] { av_frame_free(&planes); });

    int started = 0;
    int taken = 0;
    while (taken < kinds.size()) {
        // Every free thread gets the next picture, as the pipeline hands them out.
        while (started < kinds.size() && frameThreads.hasFreeThread()) {
            FrameData f;
            f.data = m_jpeg[kinds[started]];
            f.timestampUs = started;
            frameThreads.start(f);
            ++started;
        }
        QCOMPARE(frameThreads.pending(), started - taken);
        FrameData frame;
        bool decoded = false;
        QVERIFY(frameThreads.takeOldest(frame, planes, decoded, true));
        QCOMPARE(frame.timestampUs, qint64(taken));
        const int kind = kinds[taken];
        QCOMPARE(frame.data, m_jpeg[kind]);
        const bool wanted = kind != Damaged && kind != Subsampled444;
        QCOMPARE(decoded, wanted);
        if (wanted) {
            const QByteArray& ref = m_luma[kind];
            const int w = planes->width, h = planes->height;
            QCOMPARE(qsizetype(w) * h, ref.size());
            double sum = 0;
            int worst = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int d = qAbs(int(planes->data[0][ptrdiff_t(y) * planes->linesize[0] + x]) -
                                       int(uint8_t(ref[qsizetype(y) * w + x])));
                    sum += d;
                    worst = qMax(worst, d);
                }
            // Two IDCTs of the same coefficients round apart by a step here and there.
            QVERIFY2(sum / (double(w) * h) < 0.25 && worst <= 2,
                     qPrintable(QString("picture %1: luma off ffmpeg's by %2 on average, at most %3")
                                    .arg(taken)
                                    .arg(sum / (double(w) * h))
                                    .arg(worst)));
        } else {
            QVERIFY(!planes->buf[0]);
        }
        ++taken;
    }
    FrameData none;
    bool decoded = false;
    QVERIFY(!frameThreads.takeOldest(none, planes, decoded, false));
    QCOMPARE(frameThreads.pending(), 0);
    // One call back per picture, each after it was done (the last may still be on its way).
    QTRY_COMPARE_WITH_TIMEOUT(signalled.load(), int(kinds.size()), 10000);
}

QTEST_GUILESS_MAIN(TestJpegFrameThreads)
#include "tst_jpegframethreads.moc"
