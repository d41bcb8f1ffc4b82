// FFmpeg's own lines while the real decoder takes a damaged H.264 stream (made by the ffmpeg CLI): none
// reach standard error, and the process log has one line per kind of event rather than one per slice.

#include "base/LibavLog.h"
#include "base/Logger.h"
#include "network/FrameData.h"
#include "video/decode/FrameDecoder.h"

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Access units of a 1 s 320x240 stream, a key frame (with its parameter sets) every 10 pictures,
// access-unit delimiters between them.
QList<QByteArray> encodeStream(const QString& dir)
{
    const QString out = dir + QStringLiteral("/stream.h264");
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-loglevel",
                                       "error",
                                       "-y",
                                       "-f",
                                       "lavfi",
                                       "-i",
                                       "testsrc2=size=320x240:rate=30",
                                       "-t",
                                       "1",
                                       "-c:v",
                                       "libx264",
                                       "-tune",
                                       "zerolatency",
                                       "-g",
                                       "10",
                                       "-x264-params",
                                       "aud=1",
                                       "-bsf:v",
                                       "h264_mp4toannexb",
                                       "-f",
                                       "h264",
                                       out});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qFatal("ffmpeg could not make the test stream: %s", p.readAllStandardError().constData());
    QFile f(out);
    f.open(QIODevice::ReadOnly);
    const QByteArray s = f.readAll();
    QList<qsizetype> starts;
    for (qsizetype i = 0; i + 4 < s.size(); ++i)
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 0 && s[i + 3] == 1 && (s[i + 4] & 0x1f) == 9)
            starts.append(i);
    QList<QByteArray> aus;
    for (int k = 0; k < starts.size(); ++k)
        aus.append(s.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : s.size()) - starts[k]));
    return aus;
}

FrameData frameOf(const QByteArray& au)
{
    FrameData f;
    f.data = au;
    f.format = lu::FrameFormat::H264;
    f.width = 320;
    f.height = 240;
    return f;
}

// Standard error of this process, at the descriptor, while `run` runs.
QByteArray standardErrorOf(const std::function<void()>& run, const QString& file)
{
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
    run();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class TestLibavLog : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    QTemporaryDir dir;
    QList<QByteArray> aus;

private slots:
    void initTestCase()
    {
        log = lu::test::captureLog(Logger::Debug);
        LibavLog::install(); // as main does, once
        aus = encodeStream(dir.path());
        QVERIFY(aus.size() >= 20);
    }

    void damagedStream_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message"); // libav's text, as the log must show it once
        QTest::addColumn<QString>("level");
        // A hand-over to another phone: its pictures arrive before its parameter sets.
        QTest::newRow("pictures without parameter sets") << "noParameterSets"
                                                         << "non-existing PPS 0 referenced"
                                                         << "error";
        // Bytes lost inside each picture after a key frame: every one is concealed.
        QTest::newRow("damaged pictures") << "garbled"
                                          << "concealing"
                                          << "info";
    }

    // Bound: no libav line on standard error; the event's line once, plus one for each second the
    // decoding took beyond the first.
    void damagedStream()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        QFETCH(QString, level);
        log->clear();
        QList<FrameData> frames;
        if (damage == QLatin1String("garbled"))
            frames.append(frameOf(aus[0]));
        for (int i = 1; i < 10; ++i) {
            QByteArray au = aus[i];
            if (damage == QLatin1String("garbled"))
                for (qsizetype k = au.size() / 3; k < au.size() * 2 / 3; k += 7)
                    au[k] = char(au[k] ^ 0x5A);
            frames.append(frameOf(au));
        }
        QElapsedTimer clock;
        clock.start();
        const QByteArray err = standardErrorOf(
            [&] {
                FrameDecoder decoder(nullptr);
                for (const FrameData& f : frames)
                    decoder.decode(f);
            },
            dir.filePath(QStringLiteral("stderr.txt")));
        const qint64 seconds = clock.elapsed() / 1000 + 1;
        QVERIFY2(!err.contains("h264") && !err.contains(message.toUtf8()),
                 qPrintable(QStringLiteral("libav wrote to standard error:\n") + QString::fromUtf8(err)));
        const QStringList lines = log->lines().filter(QStringLiteral("libav: [h264] ") + message);
        QVERIFY2(!lines.isEmpty() && lines.size() <= seconds,
                 qPrintable(QStringLiteral("%1 lines in %2 s:\n%3")
                                .arg(lines.size())
                                .arg(seconds)
                                .arg(log->lines().join(QLatin1Char('\n')))));
        QVERIFY2(lines.first().startsWith(QLatin1Char('[') + level + QLatin1Char(']')), qPrintable(lines.first()));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestLibavLog t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_libavlog.moc"
