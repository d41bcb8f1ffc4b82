// The built Lumenor, streaming from the phone simulator with the microphone on and exclusive desktop
// audio, while its audio server is stopped and started again (a crash, a restart by the user or an
// update): the microphone and the routing must come back by themselves, and what Lumenor remembered from
// before the restart (module indices) must never touch what the user created since. And a Lumenor killed
// in exclusive mode before the server restarts (a log-out, a reboot): the next start gives the output back.

#include "AudioTestServer.h"
#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>

using namespace audiotest;

namespace {

constexpr double kPhoneToneHz = 660.0;
const QString kUserSink = QStringLiteral("user_speakers");

QStringList names(const QString& what)
{
    QStringList out;
    for (const QString& line :
         pactl({QStringLiteral("list"), QStringLiteral("short"), what}).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out.append(line.section(QLatin1Char('\t'), 1, 1));
    return out;
}

// The sources the parec processes record, by name.
QStringList recordedSources()
{
    QHash<int, QString> sources;
    for (const QJsonValue& v : pactlJson(QStringLiteral("sources")))
        sources.insert(v.toObject().value(QStringLiteral("index")).toInt(),
                       v.toObject().value(QStringLiteral("name")).toString());
    QStringList out;
    for (const QJsonValue& v : pactlJson(QStringLiteral("source-outputs"))) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("properties")).toObject().value(QStringLiteral("application.name")).toString() ==
            QLatin1String("parec"))
            out.append(sources.value(o.value(QStringLiteral("source")).toInt()));
    }
    return out;
}

// Every node's name, video ones included (pactl lists only audio).
QStringList nodeNames()
{
    QProcess p;
    p.start(QStringLiteral("pw-cli"), {QStringLiteral("ls"), QStringLiteral("Node")});
    p.waitForFinished(10000);
    QStringList out;
    static const QRegularExpression name(QStringLiteral("node\\.name = \"([^\"]*)\""));
    for (const QRegularExpressionMatch& m : name.globalMatch(QString::fromUtf8(p.readAllStandardOutput())))
        out.append(m.captured(1));
    return out;
}

// The session manager's configured default ("audio.sink", "audio.source") by node name, from the
// server's "default" metadata; empty when none is configured.
QString configuredDefault(const QString& what)
{
    QProcess p;
    p.start(QStringLiteral("pw-metadata"), {QStringLiteral("-n"), QStringLiteral("default"), QStringLiteral("0"),
                                            QStringLiteral("default.configured.") + what});
    p.waitForFinished(10000);
    static const QRegularExpression value(QStringLiteral("value:'\\{\\s*\"name\"\\s*:\\s*\"([^\"]*)\""));
    return value.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1);
}

} // namespace

class TestAudioServerRestart : public QObject {
    Q_OBJECT

    AudioTestServer server{true};
    QTemporaryDir home;
    QString musicPath;

    // Lumenor's environment: the test's home and its settings, no display, no kernel module tools.
    QProcessEnvironment desktopEnv() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("DISPLAY")); // offscreen needs no X display for OpenGL here
        env.insert(QStringLiteral("PATH"), home.path() + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
        env.remove(QStringLiteral("LUMENOR_MIC_TEST"));
        return env;
    }

    // The configured default output as WirePlumber's state file (in the server's $XDG_STATE_HOME) holds
    // it, i.e. what a restarted server starts from.
    QString storedConfiguredSink()
    {
        QFile state(server.configDir() + QStringLiteral("/../state/wireplumber/default-nodes"));
        if (!state.open(QIODevice::ReadOnly))
            return QString();
        static const QRegularExpression key(QStringLiteral("^default\\.configured\\.audio\\.sink=(.*)$"),
                                            QRegularExpression::MultilineOption);
        return key.match(QString::fromUtf8(state.readAll())).captured(1).trimmed();
    }

    // "sources/savedDefaultSink" as the settings file holds it now.
    QString savedDefaultSinkInFile() const
    {
        QFile conf(home.path() + QStringLiteral("/config/Quillon Software/Lumenor.conf"));
        if (!conf.open(QIODevice::ReadOnly))
            return QStringLiteral("(no settings file)");
        static const QRegularExpression key(QStringLiteral("^savedDefaultSink=(.*)$"),
                                            QRegularExpression::MultilineOption);
        return key.match(QString::fromUtf8(conf.readAll())).captured(1).trimmed();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // The user's loudspeakers are a device of the server, back at once after each restart, as a
        // sound card would be.
        const QString conf = server.configDir() + QStringLiteral("/pipewire/pipewire.conf.d");
        QVERIFY(QDir().mkpath(conf));
        QFile speakers(conf + QStringLiteral("/user-speakers.conf"));
        QVERIFY(speakers.open(QIODevice::WriteOnly));
        speakers.write("context.objects = [\n"
                       "  { factory = adapter\n"
                       "    args = { factory.name = support.null-audio-sink node.name = \"user_speakers\"\n"
                       "             node.description = \"User Speakers\" media.class = \"Audio/Sink\"\n"
                       "             audio.position = [ FL FR ] priority.session = 2000 } }\n"
                       "]\n");
        speakers.close();
        LU_NEED_AUDIO_SERVER(server);
        QVERIFY(QFile::exists(lu::test::binDir() + QStringLiteral("/Lumenor")));
        QTRY_COMPARE_WITH_TIMEOUT(pactl({QStringLiteral("get-default-sink")}), kUserSink, 10000);

        QDir().mkpath(home.path() + QStringLiteral("/bin"));
        for (const char* tool : {"modinfo", "pkexec"}) {
            QFile f(home.path() + QStringLiteral("/bin/") + QLatin1String(tool));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nexit 1\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        quint64 phase = 0;
        musicPath = home.path() + QStringLiteral("/music.wav");
        QFile w(musicPath);
        QVERIFY(w.open(QIODevice::WriteOnly));
        w.write(wav(tone(48000, 2, 48000 * 30, 1000.0, 8000, &phase), 48000, 2));
        const QString dir = home.path() + QStringLiteral("/config/Quillon Software");
        QDir().mkpath(dir);
        QFile settings(dir + QStringLiteral("/Lumenor.conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[network]\nautoDiscovery=false\n[updates]\nautoDownload=false\n"
                       "[sources]\nmicEnabled=true\ncaptureSystemAudio=true\nlocalPlayback=false\n");
    }

    void microphoneAndRoutingComeBackAfterTheServerRestarts()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        Child phone;
        QString why;
        QVERIFY2(phone.start(lu::test::binDir() + QStringLiteral("/lumenor-phone-sim"),
                             {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--no-beacon"),
                              QStringLiteral("--no-video"), QStringLiteral("--tone-hz"), QString::number(kPhoneToneHz)},
                             env, &why),
                 qPrintable(why));
        const auto listening = phone.waitFor(QRegularExpression(QStringLiteral("listening on port (\\d+)")), 5000);
        QVERIFY2(listening.hasMatch(), qPrintable("the phone simulator did not come up:\n" + phone.text()));

        Child desktop;
        QVERIFY2(desktop.start(lu::test::binDir() + QStringLiteral("/Lumenor"),
                               {QStringLiteral("--connect"), QStringLiteral("127.0.0.1:") + listening.captured(1)},
                               desktopEnv(), &why),
                 qPrintable(why));
        QVERIFY2(
            desktop.waitForLine(QStringLiteral("[info] Virtual microphone active: native PipeWire node 'lumenor_mic'")),
            qPrintable("Lumenor never opened the virtual microphone:\n" + desktop.text()));
        QVERIFY2(desktop.waitForLine(QStringLiteral("[info] System audio capture started (48000 Hz, 2 ch, exclusive)")),
                 qPrintable("Lumenor never routed this computer's sound to the phone:\n" + desktop.text()));
        QTRY_VERIFY_WITH_TIMEOUT(nodeNames().contains(QStringLiteral("lumenor_camera")), 5000);

        // The server goes away under the stream and comes back.
        QVERIFY2(server.stop().isEmpty(), "the audio server did not stop");
        QVERIFY2(
            desktop.waitForLine(QStringLiteral("[warning] Virtual microphone lost")),
            qPrintable("Lumenor did not notice that the microphone node went away:\n" + desktop.text().right(3000)));
        const QString started = server.start();
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QElapsedTimer sinceReturn;
        sinceReturn.start();
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && !names(QStringLiteral("sources")).contains(QStringLiteral("lumenor_mic")))
            QTest::qWait(20);
        const qint64 backMs = sinceReturn.elapsed();
        QVERIFY2(names(QStringLiteral("sources")).contains(QStringLiteral("lumenor_mic")),
                 qPrintable("lumenor_mic did not come back after the audio server restarted:\n" +
                            desktop.text().right(3000)));
        qInfo("lumenor_mic was back %lld ms after the audio server's return", backMs);

        // The PipeWire camera is published again on the new server.
        QVERIFY2(
            desktop
                .waitFor(QRegularExpression(QStringLiteral("(PipeWire camera published[^\\n]*\\n[\\s\\S]*){2}")), 10000)
                .hasMatch(),
            qPrintable("the PipeWire camera did not come back after the restart:\n" + desktop.text().right(3000)));
        QTRY_VERIFY_WITH_TIMEOUT(nodeNames().contains(QStringLiteral("lumenor_camera")), 5000);

        // The microphone carries the phone again.
        QTRY_VERIFY_WITH_TIMEOUT(
            desktop.count(QStringLiteral("[info] Virtual microphone active: native PipeWire node")) >= 2, 5000);
        // The phone's tone flows again: 100 ms blocks of a two-second recording that are that tone. (How
        // clean the microphone is on a loaded machine is the end-to-end test's business, not this one's.)
        int toneBlocks = 0;
        for (int attempt = 0; attempt < 3 && toneBlocks < 3; ++attempt) {
            const QByteArray got = record(QStringLiteral("lumenor_mic"), 2000);
            toneBlocks = 0;
            for (qsizetype at = 0; at + 9600 <= got.size(); at += 9600)
                toneBlocks += toneShare(got.mid(at, 9600), 48000, 1, kPhoneToneHz) > 0.8 ? 1 : 0;
        }
        QVERIFY2(toneBlocks >= 3, qPrintable(QStringLiteral("after the restart lumenor_mic does not carry the phone's "
                                                            "microphone (%1 blocks of 100 ms with its tone)")
                                                 .arg(toneBlocks)));

        // Exclusive routing is set up again, on a null sink that exists, and recorded from its monitor.
        QVERIFY2(
            desktop
                .waitFor(QRegularExpression(QStringLiteral(
                             "(System audio capture started \\(48000 Hz, 2 ch, exclusive\\)[^\\n]*\\n[\\s\\S]*){2}")),
                         10000)
                .hasMatch(),
            qPrintable("capture did not start again after the restart:\n" + desktop.text().right(3000)));
        QTRY_VERIFY_WITH_TIMEOUT(names(QStringLiteral("sinks")).contains(QStringLiteral("lumenor_out")), 5000);
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}), QStringLiteral("lumenor_out"));
        QTRY_COMPARE_WITH_TIMEOUT(recordedSources(), QStringList{QStringLiteral("lumenor_out.monitor")}, 5000);
        // What plays now is silent here and goes to the phone.
        QProcess music;
        music.start(QStringLiteral("paplay"), {musicPath});
        QVERIFY(music.waitForStarted(3000));
        const auto stopMusic = qScopeGuard([&] {
            music.kill();
            music.waitForFinished(1000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(!pactlJson(QStringLiteral("sink-inputs")).isEmpty(), 5000);
        const QString stream = QString::number(
            pactlJson(QStringLiteral("sink-inputs")).first().toObject().value(QStringLiteral("index")).toInt());
        QTRY_COMPARE_WITH_TIMEOUT(sinkOfInput(stream), QStringLiteral("lumenor_out"), 5000);

        // A sink the user creates now may get the index Lumenor held before the restart: quitting must
        // remove Lumenor's sink only, and give the loudspeakers back.
        const QString extra = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                     QStringLiteral("sink_name=user_extra")});
        QVERIFY(!extra.isEmpty());
        ::kill(pid_t(desktop.proc.processId()), SIGTERM);
        QVERIFY(desktop.proc.waitForFinished(15000));
        QVERIFY2(names(QStringLiteral("sinks")).contains(QStringLiteral("user_extra")),
                 qPrintable("quitting Lumenor removed the user's own sink:\n" + desktop.text().right(2000)));
        QVERIFY2(!names(QStringLiteral("sinks")).contains(QStringLiteral("lumenor_out")),
                 "Lumenor Output stayed behind");
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
        QTRY_COMPARE_WITH_TIMEOUT(sinkOfInput(stream), kUserSink, 5000);
    }

    // The log-out or reboot path: Lumenor is killed while it routes this computer's sound exclusively,
    // then the audio server restarts. The null sink is gone with the old server, yet the session
    // manager still has it as the configured default output and the settings file still holds the
    // user's output: the next start must give that back and forget it.
    void killedExclusiveRunIsRepairedAfterTheServerRestarts()
    {
        Child phone;
        QString why;
        QVERIFY2(phone.start(lu::test::binDir() + QStringLiteral("/lumenor-phone-sim"),
                             {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--no-beacon"),
                              QStringLiteral("--no-video")},
                             QProcessEnvironment::systemEnvironment(), &why),
                 qPrintable(why));
        const auto listening = phone.waitFor(QRegularExpression(QStringLiteral("listening on port (\\d+)")), 5000);
        QVERIFY2(listening.hasMatch(), qPrintable("the phone simulator did not come up:\n" + phone.text()));
        Child desktop;
        QVERIFY2(desktop.start(lu::test::binDir() + QStringLiteral("/Lumenor"),
                               {QStringLiteral("--connect"), QStringLiteral("127.0.0.1:") + listening.captured(1)},
                               desktopEnv(), &why),
                 qPrintable(why));
        QVERIFY2(desktop.waitForLine(QStringLiteral("[info] System audio capture started (48000 Hz, 2 ch, exclusive)")),
                 qPrintable("Lumenor never routed this computer's sound to the phone:\n" + desktop.text()));
        QTRY_COMPARE_WITH_TIMEOUT(configuredDefault(QStringLiteral("audio.sink")), QStringLiteral("lumenor_out"), 5000);
        QCOMPARE(savedDefaultSinkInFile(), kUserSink);
        // The session manager writes its state a moment after a change; a session ends later than that.
        QTRY_COMPARE_WITH_TIMEOUT(storedConfiguredSink(), QStringLiteral("lumenor_out"), 10000);
        desktop.stop(); // a kill: nothing of Lumenor's teardown runs
        phone.stop();

        QVERIFY2(server.stop().isEmpty(), "the audio server did not stop");
        const QString started = server.start();
        QVERIFY2(started.isEmpty(), qPrintable(started));
        // What the new server and the settings file hold now.
        QVERIFY(!names(QStringLiteral("sinks")).contains(QStringLiteral("lumenor_out")));
        QCOMPARE(configuredDefault(QStringLiteral("audio.sink")), QStringLiteral("lumenor_out"));
        QCOMPARE(savedDefaultSinkInFile(), kUserSink);

        Child next; // no phone this time: only the start-up repair runs
        QVERIFY2(next.start(lu::test::binDir() + QStringLiteral("/Lumenor"), {}, desktopEnv(), &why), qPrintable(why));
        QTRY_VERIFY2_WITH_TIMEOUT(configuredDefault(QStringLiteral("audio.sink")) == kUserSink,
                                  qPrintable("the configured default output is still " +
                                             configuredDefault(QStringLiteral("audio.sink")) + ":\n" + next.text()),
                                  20000);
        QTRY_COMPARE_WITH_TIMEOUT(savedDefaultSinkInFile(), QString(), 5000);
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
        ::kill(pid_t(next.proc.processId()), SIGTERM);
        QVERIFY(next.proc.waitForFinished(15000));
        QCOMPARE(configuredDefault(QStringLiteral("audio.sink")), kUserSink);
    }
};

QTEST_GUILESS_MAIN(TestAudioServerRestart)
#include "tst_audioserverrestart.moc"
