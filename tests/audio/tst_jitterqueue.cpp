#include "AudioTestServer.h"
#include "audio/JitterQueue.h"

#include <QtEndian>
#include <QtTest>

#include <cmath>

using audiotest::rms;
using audiotest::tone;

// The virtual microphone's queue as a black box on a simulated clock: chunks pushed with their
// arrival times, callbacks pulled in between, samples compared with what went in. The expected
// values follow from the queue's policy (priming level = largest chunk + jitter + callback + margin
// within 30..100 ms; the newest 250 ms kept; margin 40 ms at first, -2 ms per 2 s of playback down
// to 15 ms, +10 ms per run dry up to 60 ms), worked out by hand for each row.

namespace {

constexpr int kRate = 48000;
constexpr int kChunkFrames = 960; // 20 ms, as the phone sends

QByteArray bytes(int n, char fill)
{
    return QByteArray(n, fill);
}

// Frames numbered from `from` on, so that a test sees which ones were played: the first channel holds
// the number (modulo 2^16), a second one its complement, so that a frame split or a channel swap shows.
QByteArray countingFrames(int from, int frames, int channels = 1)
{
    QByteArray b(frames * channels * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const auto n = quint16(from + i);
        qToLittleEndian<quint16>(n, b.data() + (i * channels) * 2);
        if (channels == 2)
            qToLittleEndian<quint16>(quint16(~n), b.data() + (i * channels + 1) * 2);
    }
    return b;
}

// The number of frame `i` of `pcm` as countingFrames wrote it; -1 when its channels disagree.
int frameNumber(const QByteArray& pcm, int i, int channels)
{
    const quint16 n = qFromLittleEndian<quint16>(pcm.constData() + (i * channels) * 2);
    if (channels == 2 && qFromLittleEndian<quint16>(pcm.constData() + (i * channels + 1) * 2) != quint16(~n))
        return -1;
    return n;
}

// Where `pcm` (counting frames) stops counting up by one from `first`; -1 when it never does.
int firstBreak(const QByteArray& pcm, int channels, int first)
{
    const int frames = int(pcm.size() / (2 * channels));
    for (int i = 0; i < frames; ++i) {
        if (frameNumber(pcm, i, channels) != int(quint16(first + i)))
            return i;
    }
    return -1;
}

// Chunks of 20 ms, each filled with `fill`, pushed on time: chunk k at k * 20 ms.
void pushOnTime(JitterQueue& q, int chunks, char fill = 1, int from = 0)
{
    for (int k = from; k < from + chunks; ++k)
        q.push(bytes(kChunkFrames * 2, fill), qint64(k) * 20000000);
}

// 20 ms chunks of counting frames pushed on time, chunk k at k * 20 ms.
void pushCountingOnTime(JitterQueue& q, int from, int chunks)
{
    for (int k = from; k < from + chunks; ++k)
        q.push(countingFrames(k * kChunkFrames, kChunkFrames), qint64(k) * 20000000);
}

} // namespace

class TestJitterQueue : public QObject {
    Q_OBJECT

private slots:
    void sizesFollowTheFormat_data();
    void sizesFollowTheFormat();
    void primesAboveTheMeasuredJitter_data();
    void primesAboveTheMeasuredJitter();
    void playsWhatCameInOrder_data();
    void playsWhatCameInOrder();
    void keepsTheNewest250ms_data();
    void keepsTheNewest250ms();
    void countsOneUnderrunThenPrimesAgain();
    void marginFollowsThePlayback_data();
    void marginFollowsThePlayback();
    void resyncs_data();
    void resyncs();
    void holdsItsLevelWithoutDropouts_data();
    void holdsItsLevelWithoutDropouts();
};

void TestJitterQueue::sizesFollowTheFormat_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bytesPerFrame");
    QTest::addColumn<int>("limitBytes");   // 250 ms
    QTest::addColumn<int>("primingBytes"); // nothing measured yet: the starting margin of 40 ms
    QTest::newRow("48 kHz mono") << 48000 << 1 << 2 << 24000 << 3840;
    QTest::newRow("48 kHz stereo") << 48000 << 2 << 4 << 48000 << 7680;
    QTest::newRow("16 kHz mono") << 16000 << 1 << 2 << 8000 << 1280;
    QTest::newRow("32 kHz stereo") << 32000 << 2 << 4 << 32000 << 5120;
}

void TestJitterQueue::sizesFollowTheFormat()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bytesPerFrame);
    QFETCH(int, limitBytes);
    QFETCH(int, primingBytes);
    JitterQueue q;
    q.configure(rate, channels);
    QCOMPARE(q.bytesPerFrame(), bytesPerFrame);
    QCOMPARE(q.limit(), limitBytes);
    QCOMPARE(q.primingLevel(0), primingBytes);
    QVERIFY(q.priming());
    QCOMPARE(q.pendingBytes(), 0);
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

void TestJitterQueue::playsWhatCameInOrder_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("chunkFrames");    // arriving on time, one after the other
    QTest::addColumn<int>("callbackFrames"); // pulled on time
    QTest::addColumn<int>("levelFrames");    // chunk + callback + 40 ms
    // What was queued at the first callback that finds the level met, less the level.
    QTest::addColumn<int>("firstFrame");
    // 4 chunks (3840) by the callback at 64 ms.
    QTest::newRow("48 kHz mono, 20 ms chunks, 5.3 ms callbacks") << 48000 << 1 << 960 << 256 << 3136 << 704;
    // 4 chunks (3840) short of the level at 64 ms; 5 (4800) at 85.3 ms.
    QTest::newRow("48 kHz stereo, 20 ms chunks, 21.3 ms callbacks") << 48000 << 2 << 960 << 1024 << 3904 << 896;
    // 6 chunks (2646) short of the level; 7 (3087) by the callback at 69.7 ms.
    QTest::newRow("44.1 kHz stereo, 10 ms chunks, 11.6 ms callbacks") << 44100 << 2 << 441 << 512 << 2717 << 370;
    // 4 chunks (1280) by the callback at 64 ms.
    QTest::newRow("16 kHz mono, 20 ms chunks, 8 ms callbacks") << 16000 << 1 << 320 << 128 << 1088 << 192;
}

// On time and for less than one 2 s window of playback (so at real-time speed): silence until the
// level is met, then every frame once, in order, from the newest `levelFrames` on.
void TestJitterQueue::playsWhatCameInOrder()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, chunkFrames);
    QFETCH(int, callbackFrames);
    QFETCH(int, levelFrames);
    QFETCH(int, firstFrame);
    const int bpf = 2 * channels;
    JitterQueue q;
    q.configure(rate, channels);
    const auto chunkDue = [&](qint64 k) { return k * chunkFrames * 1'000'000'000 / rate; };
    const auto cycleDue = [&](qint64 c) { return c * callbackFrames * 1'000'000'000 / rate; };
    QByteArray played;
    QByteArray out(callbackFrames * bpf, 'x');
    qint64 chunk = 0;
    qint64 cycle = 0;
    while (cycleDue(cycle) < 1'500'000'000) {
        if (chunkDue(chunk) <= cycleDue(cycle)) {
            q.push(countingFrames(int(chunk * chunkFrames), chunkFrames, channels), chunkDue(chunk));
            ++chunk;
            continue;
        }
        out.fill('x');
        const int got = q.pull(out.data(), out.size());
        const qint64 atMs = cycleDue(cycle) / 1'000'000;
        ++cycle;
        if (played.isEmpty() && got == 0) {
            QVERIFY2(out.count('\0') == out.size(),
                     qPrintable(QStringLiteral("the callback at %1 ms, while priming, was not silent").arg(atMs)));
            continue;
        }
        QVERIFY2(
            got == out.size(),
            qPrintable(QStringLiteral("the callback at %1 ms got %2 of %3 bytes").arg(atMs).arg(got).arg(out.size())));
        if (played.isEmpty()) {
            QCOMPARE(frameNumber(out, 0, channels), firstFrame);
            QCOMPARE(q.pendingBytes(), (levelFrames - callbackFrames) * bpf);
            QVERIFY(!q.priming());
        }
        played += out;
    }
    QCOMPARE(q.underruns(), 0);
    QVERIFY2(played.size() >= rate * bpf, "less than a second was played");
    const int at = firstBreak(played, channels, firstFrame);
    QVERIFY2(at < 0, qPrintable(QStringLiteral("frame %1 of the playback is frame %2 of the feed, want %3")
                                    .arg(at)
                                    .arg(frameNumber(played, at, channels))
                                    .arg(quint16(firstFrame + at))));
}

void TestJitterQueue::keepsTheNewest250ms_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<int>>("chunkFrames"); // all arriving at once
    QTest::addColumn<int>("callbackFrames");
    QTest::addColumn<int>("limitBytes");   // 250 ms
    QTest::addColumn<int>("playedFrames"); // the priming level: chunk + callback + 40 ms, at most 100 ms
    QTest::newRow("48 kHz mono, 400 ms in 20 ms chunks")
        << 48000 << 1 << QList<int>(20, 960) << 960 << 24000 << 960 + 960 + 1920;
    QTest::newRow("48 kHz stereo, 1 s in 20 ms chunks")
        << 48000 << 2 << QList<int>(50, 960) << 256 << 48000 << 960 + 256 + 1920;
    QTest::newRow("16 kHz mono, 300 ms in 10 ms chunks")
        << 16000 << 1 << QList<int>(30, 160) << 160 << 8000 << 160 + 160 + 640;
    QTest::newRow("a 250 ms chunk, then a 20 ms one") << 48000 << 1 << QList<int>{12000, 960} << 960 << 24000 << 4800;
    QTest::newRow("one 300 ms chunk") << 48000 << 1 << QList<int>{14400} << 960 << 24000 << 4800;
    QTest::newRow("one 500 ms stereo chunk") << 48000 << 2 << QList<int>{24000} << 256 << 48000 << 4800;
}

// A burst longer than the queue holds (the network gave back what it held up): only the newest 250 ms
// stay, in whole frames, and emptying the queue plays the newest of them, the last one last.
void TestJitterQueue::keepsTheNewest250ms()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(QList<int>, chunkFrames);
    QFETCH(int, callbackFrames);
    QFETCH(int, limitBytes);
    QFETCH(int, playedFrames);
    const int bpf = 2 * channels;
    JitterQueue q;
    q.configure(rate, channels);
    int total = 0;
    for (int frames : chunkFrames) {
        q.push(countingFrames(total, frames, channels), 0);
        total += frames;
    }
    QCOMPARE(q.pendingBytes(), limitBytes);
    QByteArray played;
    QByteArray out(callbackFrames * bpf, 'x');
    for (int got = out.size(); got == out.size();) {
        got = q.pull(out.data(), out.size());
        played += out.left(got);
    }
    QCOMPARE(int(played.size() / bpf), playedFrames);
    const int first = total - playedFrames;
    const int at = firstBreak(played, channels, first);
    QVERIFY2(at < 0, qPrintable(QStringLiteral("frame %1 of the playback is frame %2 of the feed, want %3 (the "
                                               "newest %4 frames in order)")
                                    .arg(at)
                                    .arg(frameNumber(played, at, channels))
                                    .arg(quint16(first + at))
                                    .arg(playedFrames)));
    QCOMPARE(q.underruns(), 1); // the callback that found it empty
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

void TestJitterQueue::marginFollowsThePlayback_data()
{
    QTest::addColumn<QString>("events"); // W: 2 s of steady playback; D: a callback runs dry
    QTest::addColumn<int>("requestFrames");
    QTest::addColumn<int>("levelFrames"); // 5 ms chunk + the callback + the margin, within 30..100 ms
    const QString windows13 = QString(13, QLatin1Char('W'));
    QTest::newRow("at first: 40 ms") << QString() << 240 << 240 + 240 + 1920;
    QTest::newRow("one window: 38 ms") << QStringLiteral("W") << 240 << 240 + 240 + 1824;
    QTest::newRow("five windows: 30 ms") << QStringLiteral("WWWWW") << 240 << 240 + 240 + 1440;
    QTest::newRow("thirteen windows: 15 ms, not 14") << windows13 << 960 << 240 + 960 + 720;
    QTest::newRow("twenty windows: still 15 ms") << QString(20, QLatin1Char('W')) << 960 << 240 + 960 + 720;
    QTest::newRow("15 ms and no callback: 30 ms in all") << windows13 << 0 << 1440;
    QTest::newRow("dry once: 50 ms") << QStringLiteral("D") << 240 << 240 + 240 + 2400;
    QTest::newRow("dry three times: 60 ms, not 70") << QStringLiteral("DDD") << 240 << 240 + 240 + 2880;
    QTest::newRow("dry, then a window: 48 ms") << QStringLiteral("DW") << 240 << 240 + 240 + 2304;
    QTest::newRow("at 60 ms, two windows: 56 ms") << QStringLiteral("DDDWW") << 240 << 240 + 240 + 2688;
    QTest::newRow("at 15 ms, dry: 25 ms") << windows13 + QLatin1Char('D') << 240 << 240 + 240 + 1200;
}

// 48 kHz mono in 5 ms chunks, pulled in 5 ms callbacks on the same simulated clock: no jitter, so the
// priming level shows the margin.
void TestJitterQueue::marginFollowsThePlayback()
{
    QFETCH(QString, events);
    QFETCH(int, requestFrames);
    QFETCH(int, levelFrames);
    constexpr int kFrames = 240;
    JitterQueue q;
    q.configure(kRate, 1);
    qint64 step = 0;
    QByteArray out(kFrames * 2, 'x');
    const auto tick = [&] {
        q.push(bytes(kFrames * 2, 1), step * 5'000'000);
        ++step;
        return q.pull(out.data(), out.size()) / 2;
    };
    tick(); // the feed has begun: its chunk size is known
    for (const QChar event : events) {
        const int underruns = q.underruns();
        if (event == QLatin1Char('W')) {
            int played = 0;
            for (int i = 0; i < 1000 && played < 2 * kRate; ++i)
                played += tick();
            QVERIFY2(played == 2 * kRate && q.underruns() == underruns,
                     qPrintable(QStringLiteral("a steady feed played %1 frames with %2 runs dry, want %3 and none")
                                    .arg(played)
                                    .arg(q.underruns() - underruns)
                                    .arg(2 * kRate)));
        } else {
            for (int i = 0; i < 100 && q.priming(); ++i)
                tick();
            QVERIFY(!q.priming());
            QByteArray big(q.limit(), 'x');
            q.pull(big.data(), big.size());
            QCOMPARE(q.underruns(), underruns + 1);
        }
    }
    const int level = q.primingLevel(requestFrames * 2) / 2;
    QVERIFY2(level == levelFrames, qPrintable(QStringLiteral("after \"%1\" the queue primes to %2 ms, want %3 ms")
                                                  .arg(events)
                                                  .arg(level / 48.0)
                                                  .arg(levelFrames / 48.0)));
}

void TestJitterQueue::resyncs_data()
{
    QTest::addColumn<int>("chunksBefore"); // 20 ms of counting frames each, on time
    QTest::addColumn<int>("pullsBefore");  // 256-frame callbacks
    QTest::addColumn<int>("chunksAfter");  // pushed after those callbacks
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("skipFrames");
    QTest::addColumn<bool>("primingAfter");
    QTest::addColumn<int>("firstFrame");   // of the next callback
    QTest::addColumn<int>("pendingAfter"); // frames, after that callback
    QTest::addColumn<int>("skippedFrames");
    // Priming level: 20 ms chunk + 256 frames + 40 ms = 3136 frames.
    QTest::newRow("skip while priming: nothing plays yet, nothing to skip")
        << 4 << 0 << 0 << QStringLiteral("skip") << 256 << true << 3840 - 3136 << 3136 - 256 << 0;
    QTest::newRow("skip while playing drops the oldest")
        << 4 << 1 << 0 << QStringLiteral("skip") << 256 << false << 3840 - 3136 + 256 + 256 << 3136 - 3 * 256 << 256;
    QTest::newRow("streaming starts with a backlog: from the newest")
        << 14 << 0 << 0 << QStringLiteral("streamStarted") << 0 << true << 13440 - 3136 << 3136 - 256 << 0;
    QTest::newRow("streaming starts again while playing")
        << 4 << 1 << 8 << QStringLiteral("streamStarted") << 0 << true << 11520 - 3136 << 3136 - 256 << 0;
}

// The node's own events: the graph ran cycles without it (skip), or it started streaming again.
void TestJitterQueue::resyncs()
{
    QFETCH(int, chunksBefore);
    QFETCH(int, pullsBefore);
    QFETCH(int, chunksAfter);
    QFETCH(QString, event);
    QFETCH(int, skipFrames);
    QFETCH(bool, primingAfter);
    QFETCH(int, firstFrame);
    QFETCH(int, pendingAfter);
    QFETCH(int, skippedFrames);
    JitterQueue q;
    q.configure(kRate, 1);
    pushCountingOnTime(q, 0, chunksBefore);
    QByteArray out(512, 'x');
    for (int i = 0; i < pullsBefore; ++i)
        QCOMPARE(q.pull(out.data(), out.size()), 512);
    pushCountingOnTime(q, chunksBefore, chunksAfter);
    if (event == QLatin1String("skip"))
        q.skip(skipFrames);
    else
        q.streamStarted();
    QCOMPARE(q.priming(), primingAfter);
    QCOMPARE(q.pull(out.data(), out.size()), 512);
    QCOMPARE(frameNumber(out, 0, 1), firstFrame);
    QCOMPARE(firstBreak(out, 1, firstFrame), -1);
    QCOMPARE(q.pendingBytes(), pendingAfter * 2);
    QCOMPARE(q.skippedFrames(), skippedFrames);
    QCOMPARE(q.underruns(), 0);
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
