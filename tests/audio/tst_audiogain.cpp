/*
 * Feeds small hand-built buffers of 16-bit samples to lu::applyGainPercent and compares the
 * results byte for byte, covering scaling, clipping, rounding, out-of-range percentages and the
 * 100 percent case that must not copy.
 */
#include "audio/AudioGain.h"

#include <QtEndian>
#include <QtTest>

namespace {
QByteArray samples(std::initializer_list<qint16> s)
{
    QByteArray out;
    for (qint16 v : s) {
        // The gain works on little-endian bytes, so expected values hold on a big-endian host too.
        const qint16 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 2);
    }
    return out;
}
} // namespace

class TestAudioGain : public QObject {
    Q_OBJECT

private slots:
    void saturatingGain_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("0 mutes") << 0 << samples({1234, -32768, 32767}) << samples({0, 0, 0});
        QTest::newRow("200 clips high") << 200 << samples({20000}) << samples({32767});
        QTest::newRow("200 clips low") << 200 << samples({-20000}) << samples({-32768});
        QTest::newRow("200 doubles") << 200 << samples({100}) << samples({200});
        // -3 * 150 / 100 is -4.5 and must give -4; an arithmetic shift or floor would give -5.
        QTest::newRow("150 truncates toward zero") << 150 << samples({-3, 3}) << samples({-4, 4});
        // 100 tells the clamp apart: it would become 250 without it.
        QTest::newRow("250 acts as 200") << 250 << samples({100, 20000}) << samples({200, 32767});
        QTest::newRow("negative acts as 0") << -5 << samples({100}) << samples({0});
        QTest::newRow("50 halves") << 50 << samples({-32768, 32767, 1}) << samples({-16384, 16383, 0});
        // Half a sample cannot be scaled, so the last byte passes through even when muted.
        QTest::newRow("odd trailing byte stays")
            << 0 << samples({1000}) + QByteArray(1, '\x7f') << samples({0}) + QByteArray(1, '\x7f');
    }
    void saturatingGain()
    {
        QFETCH(int, percent);
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        const QByteArray original = in;
        QCOMPARE(lu::applyGainPercent(in, percent), out);
        QCOMPARE(in, original); // the caller's buffer is never written
    }

    void unityGainSharesTheData()
    {
        const QByteArray in = samples({1, 2, 3});
        const QByteArray out = lu::applyGainPercent(in, 100);
        // Equal pointers prove sharing; constData() is needed because data() on a non-const array
        // would detach.
        QCOMPARE(out.constData(), in.constData());
        QVERIFY(lu::applyGainPercent(QByteArray(), 50).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAudioGain)
#include "tst_audiogain.moc"
