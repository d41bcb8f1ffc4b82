#include "AudioTestServer.h"
#include "TestSupport.h"
#include "audio/SystemAudioCapture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace audiotest;

namespace {

const QString kUserSink = QStringLiteral("lu_test_speakers");
// A second output of the user's; also where the default input is taken from in the fallback case.
const QString kOtherSink = QStringLiteral("lu_test_headphones");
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
        if (line.contains(QLatin1String("\tmodule-null-sink\t")) &&
            line.contains(QLatin1String("sink_name=lumenor_out")))
            return line.section(QLatin1Char('\t'), 0, 0);
    }
    return {};
}

QString savedSink()
{
    return QSettings().value(kSavedKey, QString()).toString();
}

QStringList sinkNames()
{
    QStringList names;
    for (const QString& line : pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names.append(line.section(QLatin1Char('\t'), 1, 1));
    return names;
}

QString loadNullSink(const QString& name)
{
    return pactl(
        {QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=%1").arg(name)});
}

// Tone chunks as the capture delivers them: enough level, and the tone is what the chunk holds.
bool isToneChunk(const QByteArray& chunk)
{
    return rms(chunk) > 2000 && toneShare(chunk, 48000, 2, 440.0) > 0.8;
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
    void sharedFallbackRecordsTheDefaultOutput();
    void neverUnloadsAModuleThatIsNoLongerOurs();
    void keepsTheDefaultOutputWhenTheRepairKeyCannotBeSaved();

private:
    // A stream playing a 440 Hz tone through the pulse layer; returns its sink-input index.
    QString startPlayer(const QString& file = QStringLiteral("tone.wav"));
    // Collects chunks until `run` tone chunks came in a row, or the deadline; all chunks so far.
    QList<QByteArray> collectUntilTone(SystemAudioCapture& capture, int run, int timeoutMs, int* longestRun);

    AudioTestServer m_server;
    std::shared_ptr<lu::test::LogCapture> m_log;
    QTemporaryDir m_dir;
    QString m_userSinkModule;
    QString m_otherSinkModule;
    QList<QProcess*> m_players;
};

void TestSystemAudioCapture::initTestCase()
{
    m_log = lu::test::captureLog(0);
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
    for (const QString& m : {m_userSinkModule, m_otherSinkModule}) {
        if (!m.isEmpty())
            pactl({QStringLiteral("unload-module"), m});
    }
}

void TestSystemAudioCapture::init()
{
    LU_NEED_AUDIO_SERVER(m_server);
    // The user's loudspeakers: a sink of its own, so routing has a real previous default to restore.
    if (m_userSinkModule.isEmpty()) {
        m_userSinkModule = loadNullSink(kUserSink);
        m_otherSinkModule = loadNullSink(kOtherSink);
        QVERIFY(!m_userSinkModule.isEmpty() && !m_otherSinkModule.isEmpty());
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
    // A player with room to spare: an audio server without real-time scheduling (an unprivileged user)
    // on a loaded machine starves a 20 ms player, and its gaps are not what these tests look at.
    player->start(QStringLiteral("paplay"), {QStringLiteral("--latency-msec=200"), m_dir.filePath(file)});
    if (!player->waitForStarted(3000))
        return {};
    // The stream is listed before the session manager has linked it to an output.
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        for (const QString& id : sinkInputs()) {
            if (!before.contains(id) && !sinkOfInput(id).isEmpty())
                return id;
        }
        QTest::qWait(10);
    }
    return {};
}

QList<QByteArray> TestSystemAudioCapture::collectUntilTone(SystemAudioCapture& capture, int run, int timeoutMs,
                                                           int* longestRun)
{
    QList<QByteArray> chunks;
    int current = 0;
    *longestRun = 0;
    auto c = connect(&capture, &SystemAudioCapture::chunkReady, this, [&](const QByteArray& pcm) {
        chunks.append(pcm);
        current = isToneChunk(pcm) ? current + 1 : 0;
        *longestRun = std::max(*longestRun, current);
    });
    QDeadlineTimer deadline(timeoutMs);
    while (*longestRun < run && !deadline.hasExpired())
        QTest::qWait(10);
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

    // Five tone chunks in a row (100 ms): the tone is what is recorded, whatever the gaps of a busy server.
    int run = 0;
    const QList<QByteArray> chunks = collectUntilTone(capture, 5, 10000, &run);
    QVERIFY2(run >= 5,
             qPrintable(QStringLiteral("shared capture did not record the playing tone (%1 chunks, at most %2 "
                                       "in a row with the tone)")
                            .arg(chunks.size())
                            .arg(run)));
    for (const QByteArray& c : chunks)
        QCOMPARE(c.size(), 3840);
    QCOMPARE(sinkOfInput(stream), kUserSink); // shared: the computer keeps playing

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
        QTRY_COMPARE(sinkOfInput(streams.last()), kUserSink);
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
        QVERIFY(m_log->contains(
            QStringLiteral("Exclusive output: default sink '%1' -> lumenor_out (module ").arg(kUserSink)));
        QCOMPARE(describe(QStringLiteral("sinks"), QStringLiteral("lumenor_out")), QStringLiteral("Lumenor Output"));
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}), QStringLiteral("lumenor_out"));
        const QStringList audible = streamsOn(QStringLiteral("lumenor_out"));
        QVERIFY2(audible.isEmpty(),
                 qPrintable(QStringLiteral("streams %1 still reach the loudspeakers in exclusive mode")
                                .arg(audible.join(QStringLiteral(", ")))));
        QCOMPARE(savedSink(), kUserSink);

        int run = 0;
        collectUntilTone(capture, 5, 10000, &run);
        QVERIFY2(run >= 5, "the moved streams did not reach the capture of Lumenor Output");
        // The destructor stops and restores.
    }
    QCOMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
    const QStringList lost = streamsOn(kUserSink);
    QVERIFY2(
        lost.isEmpty(),
        qPrintable(
            QStringLiteral("streams %1 did not come back to the loudspeakers").arg(lost.join(QStringLiteral(", ")))));
    QCOMPARE(nullSinkModule(), QString());
    QCOMPARE(savedSink(), QString());
    QVERIFY(m_log->contains(QStringLiteral("[info] Exclusive output restored to '%1'").arg(kUserSink)));
}

void TestSystemAudioCapture::recoversStaleRoutingAfterACrash_data()
{
    QTest::addColumn<bool>("savedKnown");
    // The saved output is one the server would not fall back to: its own fallback is the output
    // chosen last before the null sink (the loudspeakers here), so only the repair brings back the
    // headphones.
    QTest::newRow("saved default sink") << true;
    // Nothing saved, and the user has chosen an output since: the repair must leave it alone.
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
    pactl({QStringLiteral("set-default-sink"), savedKnown ? QStringLiteral("lumenor_out") : kOtherSink});
    QTRY_COMPARE(pactl({QStringLiteral("get-default-sink")}), savedKnown ? QStringLiteral("lumenor_out") : kOtherSink);
    // The session manager may still be linking the new stream and put it back where it wanted it:
    // the move is repeated until it holds.
    QDeadlineTimer moved(15000);
    while (sinkOfInput(stream) != QLatin1String("lumenor_out") && !moved.hasExpired()) {
        pactl({QStringLiteral("move-sink-input"), stream, QStringLiteral("lumenor_out")});
        QDeadlineTimer settle(500);
        while (sinkOfInput(stream) != QLatin1String("lumenor_out") && !settle.hasExpired())
            QTest::qWait(20);
    }
    QVERIFY2(sinkOfInput(stream) == QLatin1String("lumenor_out"),
             qPrintable("the player's stream cannot be moved to the null sink:\n" +
                        pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")}) + "\n" +
                        pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")})));
    {
        QSettings s;
        s.setValue(kSavedKey, savedKnown ? kOtherSink : QString());
    }

    SystemAudioCapture::recoverStaleRouting(nullptr);

    QVERIFY(m_log->contains(
        QStringLiteral("[warning] Stale Lumenor Output null sink from a previous run — restoring routing")));
    QCOMPARE(nullSinkModule(), QString());
    QCOMPARE(savedSink(), QString());
    // Either the saved output, or the one the user chose after the crash, untouched.
    // Generous: the session manager relinks the orphaned stream on its own schedule.
    QTRY_COMPARE_WITH_TIMEOUT(pactl({QStringLiteral("get-default-sink")}), kOtherSink, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(sinkOfInput(stream), kOtherSink, 15000);
    // Still so a moment later: no late fallback of the server undoes the repair.
    QTest::qWait(300);
    QCOMPARE(pactl({QStringLiteral("get-default-sink")}), kOtherSink);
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

void TestSystemAudioCapture::sharedFallbackRecordsTheDefaultOutput()
{
    // The default input is the silent monitor of the other output: "@DEFAULT_MONITOR@" resolves to it
    // on this server, so recording it would send silence (a real microphone, on a desktop) to the phone.
    pactl({QStringLiteral("set-default-source"), kOtherSink + QStringLiteral(".monitor")});
    QTRY_COMPARE(pactl({QStringLiteral("get-default-source")}), kOtherSink + QStringLiteral(".monitor"));
    // A pactl that cannot load the null sink; every other command reaches the real server.
    QTemporaryDir bin;
    QFile wrapper(bin.filePath(QStringLiteral("pactl")));
    QVERIFY(wrapper.open(QIODevice::WriteOnly));
    wrapper.write("#!/bin/sh\n"
                  "[ \"$1 $2\" = \"load-module module-null-sink\" ] && { echo 'Failure: Module initialization failed' "
                  ">&2; exit 1; }\n"
                  "exec " +
                  QStandardPaths::findExecutable(QStringLiteral("pactl")).toUtf8() + " \"$@\"\n");
    wrapper.close();
    wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

    QVERIFY(!startPlayer().isEmpty());
    SystemAudioCapture capture(nullptr);
    QVERIFY(capture.start(48000, 2, true));
    QVERIFY(!capture.isExclusive());
    QVERIFY(m_log->contains(
        QStringLiteral("Exclusive output unavailable (null-sink load failed) — falling back to shared")));
    QCOMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
    int run = 0;
    collectUntilTone(capture, 5, 10000, &run);
    QVERIFY2(run >= 5, "the fallback did not record what this computer plays (it recorded the default input?)");
}

void TestSystemAudioCapture::neverUnloadsAModuleThatIsNoLongerOurs()
{
    QString extraModule;
    const auto unloadExtra = qScopeGuard([&] {
        if (!extraModule.isEmpty())
            pactl({QStringLiteral("unload-module"), extraModule});
    });
    {
        SystemAudioCapture capture(nullptr);
        QVERIFY(capture.start(48000, 2, true));
        QVERIFY(capture.isExclusive());
        // The null sink goes away behind Lumenor's back (an audio-server restart does this), and the
        // user's next sink gets its index: the server hands out a freed index at once.
        const QString ours = nullSinkModule();
        QVERIFY(!ours.isEmpty());
        pactl({QStringLiteral("unload-module"), ours});
        QTRY_VERIFY(!sinkNames().contains(QStringLiteral("lumenor_out")));
        extraModule = loadNullSink(QStringLiteral("lu_test_extra"));
        QVERIFY(!extraModule.isEmpty());
        if (extraModule != ours)
            qWarning("the server did not reuse module index %s (got %s)", qPrintable(ours), qPrintable(extraModule));
    }
    QVERIFY2(sinkNames().contains(QStringLiteral("lu_test_extra")), "stopping capture removed somebody else's sink");
    QCOMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
    QCOMPARE(savedSink(), QString());
}

void TestSystemAudioCapture::keepsTheDefaultOutputWhenTheRepairKeyCannotBeSaved()
{
    // The settings folder becomes unwritable (even for root): its path is now a plain file.
    const QString folder = QFileInfo(QSettings().fileName()).absolutePath();
    const QString aside = folder + QStringLiteral("-aside");
    QDir().mkpath(folder);
    QVERIFY(QDir().rename(folder, aside));
    const auto restore = qScopeGuard([&] {
        QFile::remove(folder);
        QDir().rename(aside, folder);
    });
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QVERIFY(!startPlayer().isEmpty());
    SystemAudioCapture capture(nullptr);
    QVERIFY(capture.start(48000, 2, true));
    QVERIFY2(!capture.isExclusive(), "exclusive routing began although a crash could not be repaired");
    QCOMPARE(nullSinkModule(), QString());
    QCOMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
    QVERIFY(m_log->contains(
        QStringLiteral("[warning] Exclusive output unavailable (settings cannot be saved) — capturing shared")));
    int run = 0;
    collectUntilTone(capture, 5, 10000, &run);
    QVERIFY2(run >= 5, "capture did not fall back to recording the default output");
}

QTEST_GUILESS_MAIN(TestSystemAudioCapture)
#include "tst_systemaudiocapture.moc"
