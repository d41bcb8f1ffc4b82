#include "AudioTestServer.h"
#include "audio/JitterQueue.h"

#include <QtEndian>
#include <QtTest>

#include <cmath>

using audiotest::rms;
using audiotest::tone;

namespace {

constexpr int kRate = 48000;
constexpr int kChunkFrames = 960; // 20 ms, as the phone sends

QByteArray bytes(int n, char fill)
{
    return QByteArray(n, fill);
}

} // namespace

class TestJitterQueue : public QObject {
    Q_OBJECT

private slots:
    void sizesFollowTheFormat();
    void primesAboveTheMeasuredJitter_data();
    void primesAboveTheMeasuredJitter();
    void primesBeforePlaying();
    void keepsNewest250ms();
    void countsOneUnderrunThenPrimesAgain();
    void shedsBacklogWhenStreamingStarts();
    void skipsWhatTheGraphRanWithout();
    void holdsItsLevelWithoutDropouts_data();
    void holdsItsLevelWithoutDropouts();
};

void TestJitterQueue::sizesFollowTheFormat()
{
    JitterQueue q;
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
static void pushOnTime(JitterQueue& q, int chunks, char fill = 1, int from = 0)
{
    for (int k = from; k < from + chunks; ++k)
        q.push(bytes(kChunkFrames * 2, fill), qint64(k) * 20000000);
}

void TestJitterQueue::primesAboveTheMeasuredJitter_data()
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

void TestJitterQueue::primesAboveTheMeasuredJitter()
{
    QFETCH(int, chunkFrames);
    QFETCH(QList<int>, arrivalsMs);
    QFETCH(int, requestFrames);
    QFETCH(int, primingFrames);
    JitterQueue q;
    q.configure(48000, 1);
    for (int at : arrivalsMs)
        q.push(bytes(chunkFrames * 2, 1), qint64(at) * 1000000);
    QCOMPARE(q.primingLevel(requestFrames * 2), primingFrames * 2);
}

void TestJitterQueue::primesBeforePlaying()
{
    JitterQueue q;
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

void TestJitterQueue::keepsNewest250ms()
{
    JitterQueue q;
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

void TestJitterQueue::countsOneUnderrunThenPrimesAgain()
{
    JitterQueue q;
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

void TestJitterQueue::shedsBacklogWhenStreamingStarts()
{
    JitterQueue q;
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

void TestJitterQueue::skipsWhatTheGraphRanWithout()
{
    JitterQueue q;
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

void TestJitterQueue::holdsItsLevelWithoutDropouts_data()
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
void TestJitterQueue::holdsItsLevelWithoutDropouts()
{
    QFETCH(double, graphSpeed);
    QFETCH(int, extraChunksAt1s);
    QFETCH(bool, jittery);
    constexpr int kAmplitude = 12000;
    constexpr int kCycleFrames = 256;
    constexpr qint64 kRunNs = 40'000'000'000;
    JitterQueue q;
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

QTEST_GUILESS_MAIN(TestJitterQueue)
#include "tst_jitterqueue.moc"
