#include "AudioTestServer.h"
#include "SystemAudioCapture.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace audiotest;

namespace {

const QString kUserSink = QStringLiteral("lu_test_speakers");
const QString kSavedKey = QStringLiteral("sources/savedDefaultSink");

QStringList sinkInputs()
{
    QStringList ids;
    for (const QString& line : pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ids.append(line.section(QLatin1Char('\t'), 0, 0));
    return ids;
}

QString nullSinkModule()
{
    for (const QString& line : pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.contains(QLatin1String("\tmodule-null-sink\t")) && line.contains(QLatin1String("sink_name=lumenor_out")))
            return line.section(QLatin1Char('\t'), 0, 0);
    }
    return {};
}

QString savedSink()
{
    return QSettings().value(kSavedKey, QString()).toString();
}

} // namespace

class TestSystemAudioCapture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sharedCaptureCutsTwentyMsChunks();
    void exclusiveRoutesEveryStreamAndRestoresOnStop();
    void recoversStaleRoutingAfterACrash_data();
    void recoversStaleRoutingAfterACrash();
    void stopWithoutStartIsHarmless();

private:
    // A stream playing a 440 Hz tone through the pulse layer; returns its sink-input index.
    QString startPlayer(const QString& file = QStringLiteral("tone.wav"));
    // Collects chunks for `ms`.
    QList<QByteArray> collect(SystemAudioCapture& capture, int ms);

    AudioTestServer m_server;
    std::shared_ptr<lutest::LogCapture> m_log;
    QTemporaryDir m_dir;
    QString m_userSinkModule;
    QList<QProcess*> m_players;
};

void TestSystemAudioCapture::initTestCase()
{
    m_log = lutest::captureLog(0);
    // A settings file of this test alone.
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("Quillon Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumenor"));
    // 20 s of tone: longer than any case here; the player is killed after each.
    quint64 phase = 0;
    QFile f(m_dir.filePath(QStringLiteral("tone.wav")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wav(tone(48000, 2, 48000 * 20, 440.0, 12000, &phase), 48000, 2));
    QFile quiet(m_dir.filePath(QStringLiteral("silence.wav")));
    QVERIFY(quiet.open(QIODevice::WriteOnly));
    quiet.write(wav(QByteArray(48000 * 4 * 20, 0), 48000, 2));
}

void TestSystemAudioCapture::cleanupTestCase()
{
    if (!m_userSinkModule.isEmpty())
        pactl({QStringLiteral("unload-module"), m_userSinkModule});
}

void TestSystemAudioCapture::init()
{
    LU_NEED_AUDIO_SERVER(m_server);
    // The user's loudspeakers: a sink of its own, so routing has a real previous default to restore.
    if (m_userSinkModule.isEmpty()) {
        m_userSinkModule = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                  QStringLiteral("sink_name=%1").arg(kUserSink)});
        QVERIFY(!m_userSinkModule.isEmpty());
    }
    pactl({QStringLiteral("set-default-sink"), kUserSink});
    QTRY_COMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
    m_log->clear();
}

void TestSystemAudioCapture::cleanup()
{
    for (QProcess* p : std::as_const(m_players)) {
        p->kill();
        p->waitForFinished(1000);
        delete p;
    }
    m_players.clear();
    const QString stale = nullSinkModule();
    if (!stale.isEmpty())
        pactl({QStringLiteral("unload-module"), stale});
}

QString TestSystemAudioCapture::startPlayer(const QString& file)
{
    const QStringList before = sinkInputs();
    auto* player = new QProcess;
    m_players.append(player);
    player->start(QStringLiteral("paplay"), {QStringLiteral("--latency-msec=20"), m_dir.filePath(file)});
    if (!player->waitForStarted(3000))
        return {};
    for (int i = 0; i < 200; ++i) {
        for (const QString& id : sinkInputs()) {
            if (!before.contains(id))
                return id;
        }
        QTest::qWait(10);
    }
    return {};
}

QList<QByteArray> TestSystemAudioCapture::collect(SystemAudioCapture& capture, int ms)
{
    QList<QByteArray> chunks;
    auto c = connect(&capture, &SystemAudioCapture::chunkReady, this, [&chunks](const QByteArray& pcm) { chunks.append(pcm); });
    QTest::qWait(ms);
    disconnect(c);
    return chunks;
}

void TestSystemAudioCapture::sharedCaptureCutsTwentyMsChunks()
{
    const QString stream = startPlayer();
    QVERIFY2(!stream.isEmpty(), "paplay did not start a stream");
    SystemAudioCapture capture(nullptr);
    QVERIFY(capture.start(48000, 2, false));
    QVERIFY(!capture.isExclusive());
    QCOMPARE(capture.chunkBytes(), 3840);
    QVERIFY(m_log->contains(QStringLiteral("[info] System audio capture started (48000 Hz, 2 ch, shared)")));
    // Running already: no second parec, whatever the arguments.
    QVERIFY(capture.start(44100, 1, true));
    QVERIFY(!capture.isExclusive());
    QCOMPARE(nullSinkModule(), QString());

    const QList<QByteArray> chunks = collect(capture, 700);
    QVERIFY2(chunks.size() >= 20, qPrintable(QStringLiteral("only %1 chunks in 700 ms").arg(chunks.size())));
    for (const QByteArray& c : chunks)
        QCOMPARE(c.size(), 3840);
    QCOMPARE(sinkOfInput(stream), kUserSink); // shared: the computer keeps playing
    const QByteArray tail = (chunks.mid(chunks.size() - 10)).join();
    QVERIFY2(toneShare(tail, 48000, 2, 440.0) > 0.8, "shared capture did not record the playing tone");

    capture.stop();
    QVERIFY(!capture.isRunning());
    QVERIFY(m_log->contains(QStringLiteral("[info] System audio capture stopped")));
    QTest::qWait(100);
    QVERIFY2(!m_log->contains(QStringLiteral("parec exited")), "the killed parec still reported its exit");
}

void TestSystemAudioCapture::exclusiveRoutesEveryStreamAndRestoresOnStop()
{
    // Several streams: a move the server reports as done without doing it shows up in a few percent
    // of moves, so more streams give the check-and-retry more to do.
    QStringList streams;
    for (int i = 0; i < 4; ++i) {
        // One tone to recognise in the capture; the others play silence.
        streams.append(startPlayer(i == 0 ? QStringLiteral("tone.wav") : QStringLiteral("silence.wav")));
        QVERIFY2(!streams.last().isEmpty(), "paplay did not start a stream");
        QCOMPARE(sinkOfInput(streams.last()), kUserSink);
    }
    const auto streamsOn = [&streams](const QString& sink) {
        QStringList elsewhere;
        for (const QString& s : streams) {
            if (sinkOfInput(s) != sink)
                elsewhere.append(s);
        }
        return elsewhere;
    };

    {
        SystemAudioCapture capture(nullptr);
        QVERIFY(capture.start(48000, 2, true));
        QVERIFY(capture.isExclusive());
        QVERIFY(m_log->contains(QStringLiteral("[info] System audio capture started (48000 Hz, 2 ch, exclusive)")));
        QVERIFY(m_log->contains(QStringLiteral("Exclusive output: default sink '%1' -> lumenor_out (module ").arg(kUserSink)));
        QCOMPARE(describe(QStringLiteral("sinks"), QStringLiteral("lumenor_out")), QStringLiteral("Lumenor Output"));
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}), QStringLiteral("lumenor_out"));
        const QStringList audible = streamsOn(QStringLiteral("lumenor_out"));
        QVERIFY2(audible.isEmpty(), qPrintable(QStringLiteral("streams %1 still reach the loudspeakers in exclusive mode")
                                                   .arg(audible.join(QStringLiteral(", ")))));
        QCOMPARE(savedSink(), kUserSink);

        const QList<QByteArray> chunks = collect(capture, 600);
        QVERIFY2(chunks.size() >= 15, qPrintable(QStringLiteral("only %1 chunks in 600 ms").arg(chunks.size())));
        const QByteArray tail = chunks.mid(chunks.size() - 10).join();
        QVERIFY2(rms(tail) > 4000 && toneShare(tail, 48000, 2, 440.0) > 0.8,
                 "the moved streams did not reach the capture of Lumenor Output");
        // The destructor stops and restores.
    }
    QCOMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
    const QStringList lost = streamsOn(kUserSink);
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("streams %1 did not come back to the loudspeakers")
                                            .arg(lost.join(QStringLiteral(", ")))));
    QCOMPARE(nullSinkModule(), QString());
    QCOMPARE(savedSink(), QString());
    QVERIFY(m_log->contains(QStringLiteral("[info] Exclusive output restored to '%1'").arg(kUserSink)));
}

void TestSystemAudioCapture::recoversStaleRoutingAfterACrash_data()
{
    QTest::addColumn<bool>("savedKnown");
    QTest::newRow("saved default sink") << true;
    QTest::newRow("nothing saved") << false;
}

void TestSystemAudioCapture::recoversStaleRoutingAfterACrash()
{
    QFETCH(bool, savedKnown);
    const QString stream = startPlayer();
    QVERIFY(!stream.isEmpty());
    // What a run that crashed in exclusive mode leaves behind.
    const QString module = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                  QStringLiteral("sink_name=lumenor_out"), QStringLiteral("rate=48000"),
                                  QStringLiteral("sink_properties='device.description=\"Lumenor Output\"'")});
    QVERIFY(!module.isEmpty());
    pactl({QStringLiteral("set-default-sink"), QStringLiteral("lumenor_out")});
    pactl({QStringLiteral("move-sink-input"), stream, QStringLiteral("lumenor_out")});
    QTRY_COMPARE(sinkOfInput(stream), QStringLiteral("lumenor_out"));
    {
        QSettings s;
        s.setValue(kSavedKey, savedKnown ? kUserSink : QString());
    }

    SystemAudioCapture::recoverStaleRouting(nullptr);

    QVERIFY(m_log->contains(QStringLiteral("[warning] Stale Lumenor Output null sink from a previous run — restoring routing")));
    QCOMPARE(nullSinkModule(), QString());
    QCOMPARE(savedSink(), QString());
    // Without a saved value the server's own fallback applies once the null sink is gone.
    QTRY_COMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
    QTRY_COMPARE(sinkOfInput(stream), kUserSink);
}

void TestSystemAudioCapture::stopWithoutStartIsHarmless()
{
    SystemAudioCapture capture(nullptr);
    QVERIFY(!capture.isRunning());
    capture.stop();
    QVERIFY(!capture.isRunning());
    QCOMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
    QVERIFY(!m_log->contains(QStringLiteral("Exclusive output restored")));
}

QTEST_GUILESS_MAIN(TestSystemAudioCapture)
#include "tst_systemaudiocapture.moc"
