#include "AudioTestServer.h"
#include "TestSupport.h"
#include "audio/MicPipeSource.h"
#include "audio/VirtualMicSink.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace audiotest;

namespace {

constexpr int kRate = 48000;
constexpr int kChunkFrames = 960; // 20 ms, as the phone sends

// Records `device` with parec for `ms` while `sink` is fed a continuous 440 Hz tone every 20 ms;
// with `gapAtMs` set the feed pauses for 150 ms from then on, as a stalled network would.
// Feeds 20 ms tone chunks in real time (catching up after a late timer tick, as a network feed
// would), `leadChunks` of them at once at the start, and records `device` meanwhile.
// With `enough` given, recording stops early once `enough` returns true for what came in so far.
QByteArray recordWhileFeeding(VirtualMicSink& sink, const QString& device, int ms, int gapAtMs = -1, int leadChunks = 0,
                              const std::function<bool(const QByteArray&)>& enough = {})
{
    QProcess parec;
    parec.start(QStringLiteral("parec"), {QStringLiteral("--device=%1").arg(device), QStringLiteral("--format=s16le"),
                                          QStringLiteral("--rate=48000"), QStringLiteral("--channels=1"),
                                          QStringLiteral("--latency-msec=20"), QStringLiteral("--raw")});
    if (!parec.waitForStarted(3000))
        return {};
    quint64 phase = 0;
    QTimer feed;
    feed.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    clock.start();
    qint64 written = 0;
    const auto feedDue = [&] {
        const qint64 due = clock.elapsed() / 20 + 1 + leadChunks;
        for (; written < due; ++written) {
            const QByteArray chunk = tone(kRate, 1, kChunkFrames, 440.0, 12000, &phase);
            const qint64 at = written * 20;
            if (gapAtMs < 0 || at < gapAtMs || at > gapAtMs + 150)
                sink.writeAudio(chunk);
        }
    };
    QObject::connect(&feed, &QTimer::timeout, &sink, feedDue);
    feedDue();
    feed.start(20);
    QByteArray recorded;
    QObject::connect(&parec, &QProcess::readyReadStandardOutput, &parec,
                     [&] { recorded += parec.readAllStandardOutput(); });
    if (enough) {
        QDeadlineTimer deadline(ms);
        while (!enough(recorded) && !deadline.hasExpired())
            QTest::qWait(10);
    } else {
        QTest::qWait(ms);
    }
    feed.stop();
    parec.kill();
    parec.waitForFinished(1000);
    return recorded;
}

// The longest run of 20 ms chunks, from the start of `pcm` (mono), that are the tone at its level;
// `*from` and `*current` carry the scan over between calls on a growing recording.
int toneRun(const QByteArray& pcm, qsizetype* from, int* current, int longest)
{
    constexpr qsizetype chunkBytes = kChunkFrames * 2;
    for (; *from + chunkBytes <= pcm.size(); *from += chunkBytes) {
        const QByteArray chunk = pcm.mid(*from, chunkBytes);
        *current = rms(chunk) > 4000 && toneShare(chunk, kRate, 1, 440.0) > 0.8 ? *current + 1 : 0;
        longest = std::max(longest, *current);
    }
    return longest;
}

QString moduleList()
{
    return pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")});
}

int ourPipeModules()
{
    int n = 0;
    for (const QString& line : moduleList().split(QLatin1Char('\n')))
        n += (line.contains(QLatin1String("\tmodule-pipe-source\t")) &&
              line.contains(QLatin1String("source_name=lumenor_mic")))
                 ? 1
                 : 0;
    return n;
}

} // namespace

class TestVirtualMicSink : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nativeNodeCarriesTheTone();
    void pipeFallbackCarriesTheToneAndKeepsDefaultInput();
    void unloadsOnlyOurStaleModules();
    void fifoPathMustBeAFifo();
    void goneSourceIsReportedAndItsIndexLeftAlone();
    void noAudioServerMeansNoSink();

private:
    AudioTestServer m_server;
    std::shared_ptr<lu::test::LogCapture> m_log;
};

void TestVirtualMicSink::initTestCase()
{
    m_log = lu::test::captureLog(0);
}

void TestVirtualMicSink::nativeNodeCarriesTheTone()
{
    LU_NEED_AUDIO_SERVER(m_server);
    m_log->clear();
    VirtualMicSink sink;
    QVERIFY2(sink.open(48000, 1), "the virtual microphone did not open");
    QVERIFY2(sink.isNative(), "the native PipeWire node did not come up; the pipe fallback was used");
    QVERIFY(m_log->contains(QStringLiteral("[info] Virtual microphone active: native PipeWire node 'lumenor_mic'")));
    QCOMPARE(describe(QStringLiteral("sources"), QStringLiteral("lumenor_mic")), QStringLiteral("Lumenor Microphone"));
    QCOMPARE(ourPipeModules(), 0);
    // A second open is a no-op that reports success.
    QVERIFY(sink.open(44100, 2));
    QVERIFY(sink.isNative());

    const QByteArray rec = recordWhileFeeding(sink, QStringLiteral("lumenor_mic"), 1200, 300);
    QVERIFY2(rec.size() > 48000, qPrintable(QStringLiteral("recorded only %1 bytes").arg(rec.size())));
    const QByteArray tail = rec.right(48000); // the last 500 ms
    const double share = toneShare(tail, kRate, 1, 440.0);
    QVERIFY2(rms(tail) > 4000, qPrintable(QStringLiteral("recording of lumenor_mic is too quiet (rms %1, want the "
                                                         "tone's ~8485)")
                                              .arg(rms(tail))));
    QVERIFY2(share > 0.8, qPrintable(QStringLiteral("recording is not the 440 Hz tone (440 Hz share %1)").arg(share)));
    // The stall ran the queue dry; the next written chunk reported it, once per new count.
    QVERIFY2(sink.queue().underruns() >= 1, "a 150 ms stall of the feed counted no underrun");
    QVERIFY(m_log->contains(QStringLiteral("[info] Virtual microphone underruns so far: ")));
    QVERIFY(m_log->count(QStringLiteral("Virtual microphone underruns so far")) <= sink.queue().underruns());

    sink.close();
    QVERIFY(!sink.isOpen());
    QVERIFY2(describe(QStringLiteral("sources"), QStringLiteral("lumenor_mic")).isEmpty(),
             "the node is still there after close");
    sink.writeAudio(QByteArray(1920, 1)); // closed: dropped without harm
}

void TestVirtualMicSink::pipeFallbackCarriesTheToneAndKeepsDefaultInput()
{
    LU_NEED_AUDIO_SERVER(m_server);
    // The previous test's node may still be leaving the server's default.
    QTRY_VERIFY(pactl({QStringLiteral("get-default-source")}) != QLatin1String("lumenor_mic"));
    const QString defaultInput = pactl({QStringLiteral("get-default-source")});
    QVERIFY(!defaultInput.isEmpty());
    m_log->clear();
    VirtualMicSink sink;
    sink.setNativeEnabled(false);
    QVERIFY2(sink.open(48000, 1), "the pipe source did not open");
    QVERIFY(!sink.isNative());
    QCOMPARE(ourPipeModules(), 1);
    QCOMPARE(describe(QStringLiteral("sources"), QStringLiteral("lumenor_mic")), QStringLiteral("Lumenor Microphone"));
    QCOMPARE(sink.fifoPath(), qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/lumenor-mic.pipe"));
    QVERIFY(m_log->contains(QStringLiteral("[info] Virtual microphone active: pipe source 'lumenor_mic' (module ")));
    // The session manager may move the default to the new source a while after loading; by the sink's
    // last look the user's default input must be back.
    QTest::qWait(MicPipeSource::DEFAULT_INPUT_RECHECK_MS[2] + 200);
    QVERIFY2(pactl({QStringLiteral("get-default-source")}) == defaultInput,
             "loading the pipe source changed the user's default input");

    // The pipe source has no queue of its own in front of the FIFO: a 100 ms lead absorbs the
    // feed's scheduling jitter, as the FIFO does for a real phone stream. A feed later than that on a
    // loaded machine leaves a gap and a jump in the tone's phase wherever it happens, so the recording
    // goes on until it holds 400 ms of the tone in a row (or a generous deadline).
    qsizetype scanned = 0;
    int current = 0;
    int longest = 0;
    const QByteArray rec =
        recordWhileFeeding(sink, QStringLiteral("lumenor_mic"), 15000, -1, 5, [&](const QByteArray& r) {
            longest = toneRun(r, &scanned, &current, longest);
            return longest >= 20;
        });
    longest = toneRun(rec, &scanned, &current, longest);
    QVERIFY2(longest >= 20,
             qPrintable(QStringLiteral("the pipe source never carried 400 ms of the 440 Hz tone in a row "
                                       "(longest %1 ms of %2 ms recorded; rms %3, 440 Hz share %4)")
                            .arg(longest * 20)
                            .arg(rec.size() / 96)
                            .arg(rms(rec))
                            .arg(toneShare(rec, kRate, 1, 440.0))));

    sink.close();
    QCOMPARE(ourPipeModules(), 0);
}

void TestVirtualMicSink::unloadsOnlyOurStaleModules()
{
    LU_NEED_AUDIO_SERVER(m_server);
    QTemporaryDir dir(QStringLiteral("/tmp/lu-fifo-XXXXXX"));
    // A stale source of a crashed run, someone else's pipe source, and a module whose arguments run
    // over several lines and mention our module on a continuation line.
    const QString stale =
        pactl({QStringLiteral("load-module"), QStringLiteral("module-pipe-source"),
               QStringLiteral("source_name=lumenor_mic"), QStringLiteral("file=%1/a.pipe").arg(dir.path())});
    const QString other =
        pactl({QStringLiteral("load-module"), QStringLiteral("module-pipe-source"),
               QStringLiteral("source_name=other_pipe"), QStringLiteral("file=%1/b.pipe").arg(dir.path())});
    const QString multi = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                 QStringLiteral("sink_name=lu_multiline"),
                                 QStringLiteral("sink_properties='device.description=\"first\n  module-pipe-source "
                                                "source_name=lumenor_mic\"'")});
    QVERIFY(!stale.isEmpty() && !other.isEmpty() && !multi.isEmpty());
    QVERIFY2(moduleList().contains(QStringLiteral("\n  module-pipe-source source_name=lumenor_mic")),
             "the server no longer prints multi-line module arguments; the case below proves nothing");

    m_log->clear();
    VirtualMicSink sink;
    sink.unloadOurModules();
    const QString after = moduleList();
    const auto hasModule = [&after](const QString& index) {
        return after.startsWith(index + QLatin1Char('\t')) ||
               after.contains(QLatin1Char('\n') + index + QLatin1Char('\t'));
    };
    QVERIFY2(!hasModule(stale), "the stale lumenor_mic pipe source was not unloaded");
    QVERIFY2(hasModule(other), "someone else's pipe source was unloaded");
    QVERIFY2(hasModule(multi), "a module mentioning lumenor_mic on a continuation line was unloaded");
    QCOMPARE(m_log->count(QStringLiteral("Unloading stale lumenor_mic module")), 1);
    QVERIFY(m_log->contains(QStringLiteral("[info] Unloading stale lumenor_mic module %1").arg(stale)));
    pactl({QStringLiteral("unload-module"), other});
    pactl({QStringLiteral("unload-module"), multi});
}

void TestVirtualMicSink::fifoPathMustBeAFifo()
{
    LU_NEED_AUDIO_SERVER(m_server);
    // A runtime directory where the FIFO path is a link planted by someone else: refuse it.
    QTemporaryDir dir(QStringLiteral("/tmp/lu-rt-XXXXXX"));
    QFile target(dir.path() + QStringLiteral("/target"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    QVERIFY(QFile::link(target.fileName(), dir.path() + QStringLiteral("/lumenor-mic.pipe")));
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    // pactl must still find the server while the FIFO directory differs.
    qputenv("PULSE_RUNTIME_PATH", qgetenv("PULSE_RUNTIME_PATH"));
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    m_log->clear();
    VirtualMicSink sink;
    sink.setNativeEnabled(false);
    const bool opened = sink.open(48000, 1);
    qputenv("XDG_RUNTIME_DIR", saved);
    QVERIFY2(!opened, "the sink wrote into a link instead of the pipe source's FIFO");
    QVERIFY(
        m_log->contains(
            QStringLiteral("[warning] Virtual microphone FIFO open failed: %1/lumenor-mic.pipe (").arg(dir.path())) ||
        m_log->contains(QStringLiteral("Virtual microphone unavailable (pactl load-module failed)")));
    QCOMPARE(ourPipeModules(), 0);
    QFile t(target.fileName());
    QVERIFY(t.open(QIODevice::ReadOnly));
    QCOMPARE(t.size(), 0);
}

void TestVirtualMicSink::goneSourceIsReportedAndItsIndexLeftAlone()
{
    LU_NEED_AUDIO_SERVER(m_server);
    VirtualMicSink sink;
    sink.setNativeEnabled(false);
    QVERIFY2(sink.open(48000, 1), "the pipe source did not open");
    QSignalSpy lost(&sink, &VirtualMicSink::lost);
    // The pipe source goes away behind the sink's back, as it does when the audio server ends.
    QString index;
    for (const QString& line : moduleList().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.contains(QLatin1String("module-pipe-source")) &&
            line.contains(QLatin1String("source_name=lumenor_mic")))
            index = line.section(QLatin1Char('\t'), 0, 0).trimmed();
    }
    QVERIFY(!index.isEmpty());
    pactl({QStringLiteral("unload-module"), index});
    QCOMPARE(ourPipeModules(), 0);
    for (int i = 0; i < 50 && lost.isEmpty(); ++i) {
        sink.writeAudio(QByteArray(1920, 0));
        QTest::qWait(20);
    }
    QVERIFY2(!lost.isEmpty(), "writing into a pipe source that is gone was not reported");
    QVERIFY(sink.isOpen());
    // The user's next module may get the freed index; closing must not unload it.
    const QString theirs = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                  QStringLiteral("sink_name=lu_test_theirs")});
    QVERIFY(!theirs.isEmpty());
    const auto unloadTheirs = qScopeGuard([&] { pactl({QStringLiteral("unload-module"), theirs}); });
    sink.close();
    QVERIFY2(moduleList().contains(QLatin1String("sink_name=lu_test_theirs")),
             "closing the sink unloaded somebody else's module");
    QCOMPARE(lost.count(), 1);
}

void TestVirtualMicSink::noAudioServerMeansNoSink()
{
    QTemporaryDir nowhere(QStringLiteral("/tmp/lu-none-XXXXXX"));
    const QByteArray pwDir = qgetenv("PIPEWIRE_RUNTIME_DIR");
    const QByteArray pulse = qgetenv("PULSE_SERVER");
    qputenv("PIPEWIRE_RUNTIME_DIR", nowhere.path().toLocal8Bit());
    qputenv("PULSE_SERVER", QByteArray("unix:") + nowhere.path().toLocal8Bit() + "/none");
    m_log->clear();
    QElapsedTimer t;
    t.start();
    bool opened;
    {
        VirtualMicSink sink;
        opened = sink.open(48000, 1);
        sink.writeAudio(QByteArray(1920, 1)); // dropped: nothing to write to
        QVERIFY(!sink.isOpen());
    }
    const qint64 ms = t.elapsed();
    qputenv("PIPEWIRE_RUNTIME_DIR", pwDir);
    if (pulse.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", pulse);
    QVERIFY2(!opened, "open reported a microphone without any audio server");
    QVERIFY(m_log->contains(QStringLiteral("[warning] Virtual microphone unavailable (pactl load-module failed)")));
    QVERIFY2(ms < 3000, qPrintable(QStringLiteral("giving up took %1 ms").arg(ms)));
}

QTEST_GUILESS_MAIN(TestVirtualMicSink)
#include "tst_virtualmicsink.moc"
