#include "AudioTestServer.h"
#include "TestSupport.h"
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

QByteArray bytes(int n, char fill)
{
    return QByteArray(n, fill);
}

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
    void queueSizesFollowTheFormat();
    void queuePrimesAboveTheMeasuredJitter_data();
    void queuePrimesAboveTheMeasuredJitter();
    void queuePrimesBeforePlaying();
    void queueKeepsNewest250ms();
    void queueCountsOneUnderrunThenPrimesAgain();
    void queueShedsBacklogWhenStreamingStarts();
    void queueSkipsWhatTheGraphRanWithout();
    void queueHoldsItsLevelWithoutDropouts_data();
    void queueHoldsItsLevelWithoutDropouts();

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

void TestVirtualMicSink::queueSizesFollowTheFormat()
{
    VirtualMicSink::PlaybackQueue q;
    q.configure(48000, 1);
    QCOMPARE(q.bytesPerFrame(), 2);
    QCOMPARE(q.limit(), 24000);
    QCOMPARE(q.primingLevel(0), 3840); // nothing measured yet: the starting margin of 40 ms
    q.configure(48000, 2);
    QCOMPARE(q.bytesPerFrame(), 4);
    QCOMPARE(q.limit(), 48000);
    QCOMPARE(q.primingLevel(0), 7680);
}

// Chunks of 20 ms, each filled with `fill`, pushed on time: chunk k at k * 20 ms.
static void pushOnTime(VirtualMicSink::PlaybackQueue& q, int chunks, char fill = 1, int from = 0)
{
    for (int k = from; k < from + chunks; ++k)
        q.push(bytes(kChunkFrames * 2, fill), qint64(k) * 20000000);
}

void TestVirtualMicSink::queuePrimesAboveTheMeasuredJitter_data()
{
    QTest::addColumn<int>("chunkFrames");
    QTest::addColumn<QList<int>>("arrivalsMs"); // of consecutive chunks
    QTest::addColumn<int>("requestFrames");
    QTest::addColumn<int>("primingFrames");
    // The largest chunk + the jitter + the callback + 40 ms (1920) left over at first, within 30..100 ms.
    QTest::newRow("on time, 20 ms callbacks") << 960 << QList<int>{0, 20, 40, 60, 80} << 960 << 960 + 960 + 1920;
    QTest::newRow("on time, 5.3 ms callbacks") << 960 << QList<int>{0, 20, 40, 60, 80} << 256 << 960 + 256 + 1920;
    QTest::newRow("one chunk 30 ms late")
        << 960 << QList<int>{0, 20, 70, 70, 80, 100} << 256 << 960 + 1440 + 256 + 1920;
    QTest::newRow("late chunks: the longest wait counts")
        << 960 << QList<int>{0, 35, 40, 75, 80, 115} << 256 << 960 + 720 + 256 + 1920;
    QTest::newRow("a pause is not jitter") << 960 << QList<int>{0, 20, 40, 540, 560, 580} << 256 << 960 + 256 + 1920;
    QTest::newRow("a late chunk 4 s ago is forgotten")
        << 960 << QList<int>{0, 80, 2000, 2020, 4000, 4020, 5000, 5020} << 256 << 960 + 256 + 1920;
    QTest::newRow("a late chunk 2 s ago is not")
        << 960 << QList<int>{0, 50, 2000, 2020, 2040} << 256 << 960 + 1440 + 256 + 1920;
    QTest::newRow("a stalled feed: at most 100 ms") << 960 << QList<int>{0, 190, 200, 210} << 960 << 4800;
}

void TestVirtualMicSink::queuePrimesAboveTheMeasuredJitter()
{
    QFETCH(int, chunkFrames);
    QFETCH(QList<int>, arrivalsMs);
    QFETCH(int, requestFrames);
    QFETCH(int, primingFrames);
    VirtualMicSink::PlaybackQueue q;
    q.configure(48000, 1);
    for (int at : arrivalsMs)
        q.push(bytes(chunkFrames * 2, 1), qint64(at) * 1000000);
    QCOMPARE(q.primingLevel(requestFrames * 2), primingFrames * 2);
}

void TestVirtualMicSink::queuePrimesBeforePlaying()
{
    VirtualMicSink::PlaybackQueue q;
    q.configure(48000, 1);
    // On time and 20 ms callbacks: 20 + 20 + 40 ms, 7680 bytes.
    QByteArray out(1920, 'x');
    for (char k = 0; k < 3; ++k)
        q.push(bytes(1920, char(1 + k)), qint64(k) * 20000000);
    QCOMPARE(q.pull(out.data(), out.size()), 0);
    QVERIFY2(out.count('\0') == out.size(), "playback must be silent until 80 ms are queued");
    QCOMPARE(q.pendingBytes(), 5760);
    QCOMPARE(q.underruns(), 0);

    q.push(bytes(1920, 4), 60000000);
    q.push(bytes(1920, 5), 80000000);
    QCOMPARE(q.pull(out.data(), out.size()), 1920);
    // Playback starts from the newest 80 ms: the oldest chunk would only add latency.
    QCOMPARE(out, bytes(1920, 2));
    QVERIFY(!q.priming());
    QCOMPARE(q.pendingBytes(), 7680 - 1920);
    QCOMPARE(q.underruns(), 0);
}

void TestVirtualMicSink::queueKeepsNewest250ms()
{
    VirtualMicSink::PlaybackQueue q;
    q.configure(48000, 1);
    q.push(bytes(24000, 1), 0);
    q.push(bytes(1920, 2), 20000000); // arrives with 250 ms already queued
    QCOMPARE(q.pendingBytes(), 24000);
    // Playback starts from the newest 100 ms (the most a 250 ms chunk primes to); the newest chunk
    // plays last.
    QByteArray played;
    QByteArray out(1920, 'x');
    int got = 0;
    while ((got = q.pull(out.data(), out.size())) > 0)
        played += out.left(got);
    QCOMPARE(played.size(), 9600);
    QVERIFY2(played.right(1920) == bytes(1920, 2), "the newest chunk must survive an overflow");
    QVERIFY2(played.left(9600 - 1920).count('\1') == 9600 - 1920, "older audio must precede it");
}

void TestVirtualMicSink::queueCountsOneUnderrunThenPrimesAgain()
{
    VirtualMicSink::PlaybackQueue q;
    q.configure(48000, 1);
    QByteArray out(1920, 'x');
    pushOnTime(q, 4); // 80 ms: exactly the priming level
    for (int i = 0; i < 3; ++i)
        QCOMPARE(q.pull(out.data(), out.size()), 1920);
    // 1920 bytes left: a larger callback runs dry.
    QByteArray big(2560, 'x');
    QCOMPARE(q.pull(big.data(), big.size()), 1920);
    QCOMPARE(big.left(1920), bytes(1920, 1));
    QVERIFY2(big.mid(1920).count('\0') == 2560 - 1920, "the unfilled rest of the buffer must be silence");
    QCOMPARE(q.underruns(), 1);
    QVERIFY(q.priming());
    // Silent callbacks while priming again count nothing; running dry widened the margin to 50 ms, so
    // the 80 ms that started playback before are not enough now: 20 + 20 + 50 ms are.
    pushOnTime(q, 4, 1, 4);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(q.pull(out.data(), out.size()), 0);
    QCOMPARE(q.underruns(), 1);
    pushOnTime(q, 1, 1, 8);
    QCOMPARE(q.pull(out.data(), out.size()), 1920);
    QCOMPARE(q.pendingBytes(), 8640 - 1920);
    QCOMPARE(q.underruns(), 1);
}

void TestVirtualMicSink::queueShedsBacklogWhenStreamingStarts()
{
    VirtualMicSink::PlaybackQueue q;
    q.configure(48000, 1);
    pushOnTime(q, 10, 1);    // 200 ms that nobody recorded
    pushOnTime(q, 4, 2, 10); // the newest 80 ms
    q.streamStarted();
    QVERIFY(q.priming());
    QByteArray out(1920, 'x');
    QCOMPARE(q.pull(out.data(), out.size()), 1920); // level already met
    QCOMPARE(out, bytes(1920, 2));
    QCOMPARE(q.pendingBytes(), 7680 - 1920);
}

// Samples 0, 1, 2, ... as 16-bit frames, so that a test sees which ones were played.
static QByteArray countingFrames(int from, int frames)
{
    QByteArray b(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
        qToLittleEndian<int16_t>(int16_t(from + i), b.data() + 2 * i);
    return b;
}

void TestVirtualMicSink::queueSkipsWhatTheGraphRanWithout()
{
    VirtualMicSink::PlaybackQueue q;
    q.configure(48000, 1);
    q.skip(256); // priming: nothing plays yet, nothing to skip
    for (int k = 0; k < 4; ++k)
        q.push(countingFrames(k * 960, 960), qint64(k) * 20000000);
    QByteArray out(512, 'x');
    QCOMPARE(q.pull(out.data(), out.size()), 512);
    // Primed at 20 + 5.3 + 40 ms (3136 frames) of the 3840 queued: frame 704 plays first.
    QCOMPARE(qFromLittleEndian<int16_t>(out.constData()), int16_t(3840 - 3136));
    q.skip(256);
    QCOMPARE(q.pull(out.data(), out.size()), 512);
    QCOMPARE(qFromLittleEndian<int16_t>(out.constData()), int16_t(3840 - 3136 + 512));
    QCOMPARE(q.skippedFrames(), 256);
}

void TestVirtualMicSink::queueHoldsItsLevelWithoutDropouts_data()
{
    QTest::addColumn<double>("graphSpeed");   // the graph's clock against the phone's
    QTest::addColumn<int>("extraChunksAt1s"); // a burst of 20 ms chunks ahead of time
    QTest::addColumn<bool>("jittery");        // every fifth chunk 15 ms late, as beside video
    QTest::newRow("steady") << 1.0 << 0 << false;
    QTest::newRow("100 ms backlog drains") << 1.0 << 5 << false;
    QTest::newRow("100 ms backlog drains, jittery feed") << 1.0 << 5 << true;
    QTest::newRow("graph 0.5 % slow") << 0.995 << 0 << false;
    QTest::newRow("graph 0.1 % fast, jittery feed") << 1.001 << 0 << true;
}

// A phone's 440 Hz tone in 20 ms chunks against a graph pulling 256 frames per cycle, 40 s of it on
// a simulated clock. Whatever the queue does to keep its level, the tone must go on: no run dry, no
// block of 100 ms louder or quieter than the tone, no jump between samples steeper than the tone's.
void TestVirtualMicSink::queueHoldsItsLevelWithoutDropouts()
{
    QFETCH(double, graphSpeed);
    QFETCH(int, extraChunksAt1s);
    QFETCH(bool, jittery);
    constexpr int kAmplitude = 12000;
    constexpr int kCycleFrames = 256;
    constexpr qint64 kRunNs = 40'000'000'000;
    VirtualMicSink::PlaybackQueue q;
    q.configure(kRate, 1);
    quint64 phase = 0;
    qint64 chunk = 0;
    qint64 cycle = 0;
    bool burstSent = extraChunksAt1s == 0;
    QByteArray played;
    QByteArray out(kCycleFrames * 2, 'x');
    int highestMs = 0;
    int lowestLateMs = 1000; // the least left after a callback in the last 2 s
    const auto chunkDue = [&](qint64 k) { return k * 20'000'000 + ((jittery && k % 5 == 2) ? 15'000'000 : 0); };
    const auto cycleDue = [&](qint64 c) { return qint64(double(c) * kCycleFrames * 1e9 / kRate / graphSpeed); };
    while (cycleDue(cycle) < kRunNs) {
        if (chunkDue(chunk) <= cycleDue(cycle)) {
            const qint64 at = chunkDue(chunk);
            q.push(tone(kRate, 1, kChunkFrames, 440.0, kAmplitude, &phase), at);
            ++chunk;
            if (!burstSent && at >= 1'000'000'000) {
                for (int i = 0; i < extraChunksAt1s; ++i)
                    q.push(tone(kRate, 1, kChunkFrames, 440.0, kAmplitude, &phase), at);
                burstSent = true;
                highestMs = q.pendingBytes() / 96;
            }
            continue;
        }
        const int got = q.pull(out.data(), out.size());
        if (got > 0 || !played.isEmpty())
            played += out;
        if (cycleDue(cycle) > kRunNs - 2'000'000'000)
            lowestLateMs = std::min(lowestLateMs, q.pendingBytes() / 96);
        ++cycle;
    }
    QVERIFY2(played.size() > kRate * 2 * 39, "playback never started");
    QVERIFY2(q.underruns() == 0, qPrintable(QStringLiteral("the queue ran dry %1 times").arg(q.underruns())));
    const double toneRms = kAmplitude / std::sqrt(2.0);
    double worstLevel = toneRms;
    qsizetype worstBlock = 0;
    for (qsizetype at = 0; at + 9600 <= played.size(); at += 9600) {
        const double level = rms(played.mid(at, 9600));
        if (qAbs(level - toneRms) > qAbs(worstLevel - toneRms)) {
            worstLevel = level;
            worstBlock = at;
        }
    }
    QVERIFY2(qAbs(worstLevel - toneRms) < toneRms * 0.02,
             qPrintable(QStringLiteral("at %1 ms the tone's level is %2, want %3 (a dropout or a cut)")
                            .arg(worstBlock / 96)
                            .arg(worstLevel)
                            .arg(toneRms)));
    // The steepest step of the tone, played 1 % fast, plus rounding; a dropped frame doubles it.
    const double steepest = kAmplitude * 2 * M_PI * 440.0 / kRate * 1.01 + 2;
    const auto* p = reinterpret_cast<const int16_t*>(played.constData());
    int worstStep = 0;
    qsizetype worstAt = 0;
    for (qsizetype i = 1; i < played.size() / 2; ++i) {
        const int step = std::abs(int(qFromLittleEndian(p[i])) - int(qFromLittleEndian(p[i - 1])));
        if (step > worstStep) {
            worstStep = step;
            worstAt = i;
        }
    }
    QVERIFY2(worstStep <= steepest, qPrintable(QStringLiteral("a jump of %1 between samples at %2 ms, the tone moves "
                                                              "at most %3: frames were dropped")
                                                   .arg(worstStep)
                                                   .arg(worstAt / 48)
                                                   .arg(steepest)));
    if (extraChunksAt1s > 0)
        QVERIFY2(highestMs >= 100, qPrintable(QStringLiteral("the burst left only %1 ms queued").arg(highestMs)));
    // Drained to (or held at) the target: 15 ms left after the emptiest callback, once the margin has
    // narrowed from 40 ms, give or take.
    QVERIFY2(lowestLateMs >= 5 && lowestLateMs <= 35,
             qPrintable(QStringLiteral("at the end the queue's low point is %1 ms, want 5..35 ms").arg(lowestLateMs)));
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
    QTest::qWait(VirtualMicSink::DEFAULT_INPUT_RECHECK_MS[2] + 200);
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
