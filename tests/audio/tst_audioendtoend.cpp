// Audio end to end: the built Lumenor, connected with --connect to the phone simulator, against the
// test audio server. The phone's microphone tone must be recordable from "lumenor_mic" at the gain of
// the micVolume setting; a tone played on this computer must reach the phone as Opus when it asks for
// "opus" and as PCM otherwise, in shared and in exclusive routing, and the routing a killed Lumenor
// leaves behind must be repaired by the next start.

#include "AudioTestServer.h"
#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <unistd.h>

using namespace audiotest;

namespace {

constexpr double kPhoneToneHz = 660.0;    // the simulated microphone
constexpr double kDesktopToneHz = 1000.0; // what this computer plays
constexpr int kPhoneToneRms = 5793;       // the simulator's amplitude 0.25 of full scale, as RMS
// The user's loudspeakers, and another output of theirs.
const QString kUserSink = QStringLiteral("e2e_speakers");
const QString kOtherSink = QStringLiteral("e2e_headphones");

QStringList listNames(const QString& what)
{
    QStringList out;
    for (const QString& line :
         pactl({QStringLiteral("list"), QStringLiteral("short"), what}).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out.append(line.section(QLatin1Char('\t'), 1, 1));
    return out;
}

} // namespace

class TestAudioEndToEnd : public QObject {
    Q_OBJECT

    AudioTestServer server;
    QTemporaryDir home;
    QString wavPath;
    QString longWavPath;
    QStringList userSinkModules;

    void writeSettings(const QString& sources)
    {
        const QString dir = home.path() + QStringLiteral("/config/Quillon Software");
        QDir().mkpath(dir);
        QFile f(dir + QStringLiteral("/Lumenor.conf"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // No discovery socket and no update checks: only the stream and the audio server matter here.
        f.write("[network]\nautoDiscovery=false\n[updates]\nautoDownload=false\n[sources]\n" + sources.toUtf8());
    }

    QProcessEnvironment desktopEnv() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The offscreen platform would open the test run's X display for OpenGL: these cases need none,
        // and must not wait on a display that another test keeps busy.
        env.remove(QStringLiteral("DISPLAY"));
        // modinfo and pkexec that fail: no kernel module is ever looked up or loaded.
        env.insert(QStringLiteral("PATH"), home.path() + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
        env.remove(QStringLiteral("LUMENOR_MIC_TEST"));
        return env;
    }

    // Starts the simulator with `args` and returns its port (0 on failure).
    int startPhone(Child& phone, const QStringList& args)
    {
        QString why;
        if (!phone.start(lu::test::binDir() + QStringLiteral("/lumenor-phone-sim"),
                         QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--no-beacon"),
                                     QStringLiteral("--no-video")} +
                             args,
                         QProcessEnvironment::systemEnvironment(), &why)) {
            qWarning("%s", qPrintable(why));
            return 0;
        }
        const auto m = phone.waitFor(QRegularExpression(QStringLiteral("listening on port (\\d+)")), 5000);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }

    bool startDesktop(Child& desktop, int port, QString* why, const QProcessEnvironment& env = {})
    {
        QStringList args;
        if (port > 0)
            args << QStringLiteral("--connect") << QStringLiteral("127.0.0.1:%1").arg(port);
        return desktop.start(lu::test::binDir() + QStringLiteral("/Lumenor"), args, env.isEmpty() ? desktopEnv() : env,
                             why);
    }

    // A stream playing on this computer; its sink-input index once the server has placed it.
    QString play(QProcess& player, const QString& file)
    {
        QStringList before;
        for (const QJsonValue& v : pactlJson(QStringLiteral("sink-inputs")))
            before << QString::number(v.toObject().value(QStringLiteral("index")).toInt());
        player.start(QStringLiteral("paplay"), {QStringLiteral("--latency-msec=200"), file});
        if (!player.waitForStarted(3000))
            return {};
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            for (const QJsonValue& v : pactlJson(QStringLiteral("sink-inputs"))) {
                const QString id = QString::number(v.toObject().value(QStringLiteral("index")).toInt());
                if (!before.contains(id) && !sinkOfInput(id).isEmpty())
                    return id;
            }
            QTest::qWait(10);
        }
        return {};
    }

    static QString moduleLines(const QString& kind, const QString& name)
    {
        QStringList hits;
        for (const QString& line : pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (line.contains(kind) && line.contains(name))
                hits << line;
        return hits.join(QLatin1Char('\n'));
    }

    // What a killed Lumenor may leave: the null sink of exclusive routing.
    static void unloadLeftovers()
    {
        for (const QString& line : moduleLines(QStringLiteral("module-null-sink"), QStringLiteral("lumenor_out"))
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            pactl({QStringLiteral("unload-module"), line.section(QLatin1Char('\t'), 0, 0).trimmed()});
    }

private slots:
    void initTestCase()
    {
        LU_NEED_AUDIO_SERVER(server);
        QVERIFY(home.isValid());
        QVERIFY(QFile::exists(lu::test::binDir() + QStringLiteral("/Lumenor")));
        QVERIFY(QFile::exists(lu::test::binDir() + QStringLiteral("/lumenor.rcc")));
        QDir().mkpath(home.path() + QStringLiteral("/bin"));
        for (const char* tool : {"modinfo", "pkexec"}) {
            QFile f(home.path() + QStringLiteral("/bin/") + QLatin1String(tool));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nexit 1\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // 200 ms of silence, then 600 ms of the desktop tone: the phone reports the onset after silence.
        quint64 phase = 0;
        QByteArray pcm(48000 / 5 * 4, '\0');
        pcm += tone(48000, 2, 48000 * 6 / 10, kDesktopToneHz, 12000, &phase);
        wavPath = home.path() + QStringLiteral("/tone.wav");
        QFile w(wavPath);
        QVERIFY(w.open(QIODevice::WriteOnly));
        w.write(wav(pcm, 48000, 2));
        longWavPath = home.path() + QStringLiteral("/music.wav");
        QFile music(longWavPath);
        QVERIFY(music.open(QIODevice::WriteOnly));
        music.write(wav(tone(48000, 2, 48000 * 20, kDesktopToneHz, 8000, &phase), 48000, 2));

        for (const QString& sink : {kUserSink, kOtherSink}) {
            userSinkModules << pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                      QStringLiteral("sink_name=%1").arg(sink)});
            QVERIFY(!userSinkModules.last().isEmpty());
        }
    }

    void cleanupTestCase()
    {
        for (const QString& m : std::as_const(userSinkModules))
            pactl({QStringLiteral("unload-module"), m});
    }

    void init()
    {
        pactl({QStringLiteral("set-default-sink"), kUserSink});
        QTRY_COMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
    }

    void cleanup() { unloadLeftovers(); }

    void phoneMicrophoneReachesTheVirtualMicrophone_data()
    {
        QTest::addColumn<int>("micVolume");
        QTest::newRow("volume 100") << 100;
        QTest::newRow("volume 50 halves it") << 50;
        QTest::newRow("volume 200 doubles it") << 200;
    }
    void phoneMicrophoneReachesTheVirtualMicrophone()
    {
        QFETCH(int, micVolume);
        writeSettings(QStringLiteral("micEnabled=true\ncaptureSystemAudio=false\nmicVolume=%1\n").arg(micVolume));
        Child phone;
        const int port = startPhone(phone, {QStringLiteral("--tone-hz"), QString::number(kPhoneToneHz)});
        QVERIFY2(port > 0, qPrintable("the phone simulator did not come up:\n" + phone.text()));
        Child desktop;
        QString why;
        QVERIFY2(startDesktop(desktop, port, &why), qPrintable(why));
        QVERIFY2(
            desktop.waitForLine(QStringLiteral("[info] Virtual microphone active: native PipeWire node 'lumenor_mic'")),
            qPrintable("Lumenor never opened the virtual microphone:\n" + desktop.text()));
        QVERIFY2(phone.waitForLine(QStringLiteral("microphone streaming"), 5000),
                 "Lumenor never asked the phone for its microphone");
        QCOMPARE(describe(QStringLiteral("sources"), QStringLiteral("lumenor_mic")),
                 QStringLiteral("Lumenor Microphone"));

        // Past the recorder's start and the queue's priming, the phone's tone must be all there is, at
        // the volume's level, for a whole second. On a loaded machine the test server itself loses a cycle
        // now and then, which leaves a gap in one 100 ms block: a second's recording is taken again (up
        // to four), and a path that garbles or mis-scales the tone fails every one of them.
        const double expected = kPhoneToneRms * micVolume / 100.0;
        double share = 0, level = 0;
        for (int attempt = 0; attempt < 4; ++attempt) {
            const QByteArray got = record(QStringLiteral("lumenor_mic"), 1300);
            QVERIFY2(got.size() > 48000 * 2, "the recording of lumenor_mic is shorter than a second");
            const QByteArray steady = got.mid(48000 * 2 * 3 / 10);
            // In 100 ms blocks: the queue's rate correction shifts the phase slowly, which a one-second
            // window would count against the tone.
            share = 1.0;
            for (qsizetype at = 0; at + 9600 <= steady.size(); at += 9600)
                share = std::min(share, toneShare(steady.mid(at, 9600), 48000, 1, kPhoneToneHz));
            level = rms(steady);
            if (share > 0.9 && qAbs(level - expected) < expected * 0.1)
                break;
            qInfo("recording %d: tone share %.3f, level %.0f (want > 0.9, about %.0f)", attempt + 1, share, level,
                  expected);
        }
        QVERIFY2(share > 0.9,
                 qPrintable(QStringLiteral("the %1 Hz phone tone is only %2 of the recorded power in some 100 ms")
                                .arg(kPhoneToneHz)
                                .arg(share)));
        QVERIFY2(qAbs(level - expected) < expected * 0.1,
                 qPrintable(QStringLiteral("at micVolume %1 the microphone's level is %2, expected about %3")
                                .arg(micVolume)
                                .arg(level)
                                .arg(expected)));
    }

    void desktopSoundReachesThePhone_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("localPlayback");
        QTest::addColumn<int>("format");
        QTest::newRow("opus, shared") << "opus" << true << 6;
        QTest::newRow("pcm, shared") << "pcm" << true << 5;
        QTest::newRow("opus, exclusive") << "opus" << false << 6;
    }
    void desktopSoundReachesThePhone()
    {
        QFETCH(QString, codec);
        QFETCH(bool, localPlayback);
        QFETCH(int, format);
        const QString defaultSinkBefore = pactl({QStringLiteral("get-default-sink")});
        // The microphone is on too: its node then is the default input, which must not be what is captured.
        writeSettings(QStringLiteral("micEnabled=true\ncaptureSystemAudio=true\nlocalPlayback=%1\n")
                          .arg(localPlayback ? "true" : "false"));
        Child phone;
        const int port = startPhone(phone, {QStringLiteral("--tone-hz"), QString::number(kPhoneToneHz),
                                            QStringLiteral("--speaker-codec"), codec, QStringLiteral("--audio-onset")});
        QVERIFY2(port > 0, qPrintable("the phone simulator did not come up:\n" + phone.text()));
        Child desktop;
        QString why;
        QVERIFY2(startDesktop(desktop, port, &why), qPrintable(why));
        const QString mode = localPlayback ? QStringLiteral("shared") : QStringLiteral("exclusive");
        QVERIFY2(
            desktop.waitForLine(QStringLiteral("[info] System audio capture started (48000 Hz, 2 ch, %1)").arg(mode)),
            qPrintable("Lumenor never started capturing this computer's sound:\n" + desktop.text()));
        QVERIFY2(desktop.waitForLine(QStringLiteral("[info] Virtual microphone active")),
                 qPrintable("Lumenor never opened the virtual microphone:\n" + desktop.text()));
        QVERIFY2(phone.waitForLine(QStringLiteral("AUDIO received: format=%1").arg(format), 5000),
                 qPrintable("no desktop audio of format " + QString::number(format) + " reached the phone:\n" +
                            phone.text().right(2000)));

        // The phone reports a sound only after 200 ms of silence: let 300 ms of it arrive first.
        QDeadlineTimer quiet(5000);
        while (!quiet.hasExpired() && phone.text().count(QStringLiteral("AUDIO received:")) < 15)
            QTest::qWait(10);
        QProcess player;
        player.start(QStringLiteral("paplay"), {wavPath});
        QVERIFY2(player.waitForStarted(3000), "paplay did not start");
        const auto onset = phone.waitFor(
            QRegularExpression(QStringLiteral("AUDIO onset: format=(\\d+) at \\d+ us, (\\d+) Hz, level (\\d+)")), 5000);
        player.waitForFinished(5000);
        QVERIFY2(onset.hasMatch(),
                 qPrintable("the tone played on this computer never reached the phone:\n" + phone.text().right(2000)));
        QCOMPARE(onset.captured(1).toInt(), format);
        QVERIFY2(qAbs(onset.captured(2).toInt() - kDesktopToneHz) <= 30,
                 qPrintable("the phone heard " + onset.captured(2) + " Hz instead of the 1000 Hz played here"));
        QVERIFY2(onset.captured(3).toInt() > 4000,
                 qPrintable("the tone reached the phone at level " + onset.captured(3)));

        const QString heard = phone.text();
        if (format == 6) {
            QVERIFY2(heard.contains(QRegularExpression(QStringLiteral(
                         "AUDIO received: format=6 rate=48000 channels=2 bytes=\\d+, opus decode ok, 960 samples"))),
                     "the phone could not decode the Opus packets");
            QVERIFY2(!heard.contains(QStringLiteral("opus decode FAILED")), "the phone got a broken Opus packet");
            QVERIFY2(!heard.contains(QStringLiteral("format=5")), "PCM went out although the phone asked for Opus");
        } else {
            QVERIFY2(heard.contains(QStringLiteral("AUDIO received: format=5 rate=48000 channels=2 bytes=3840\n")),
                     "the PCM chunks are not 20 ms of 48 kHz stereo");
            QVERIFY2(!heard.contains(QStringLiteral("format=6")), "Opus went out although the phone asked for PCM");
        }

        if (localPlayback)
            return;
        // Exclusive routing made the null sink the default output. A killed Lumenor leaves it so; the
        // next start must give the user's output back.
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}), QStringLiteral("lumenor_out"));
        desktop.stop();
        phone.stop();
        QVERIFY(!moduleLines(QStringLiteral("module-null-sink"), QStringLiteral("lumenor_out")).isEmpty());
        QFile conf(home.path() + QStringLiteral("/config/Quillon Software/Lumenor.conf"));
        QVERIFY(conf.open(QIODevice::ReadOnly));
        QVERIFY2(conf.readAll().contains("savedDefaultSink=" + defaultSinkBefore.toUtf8()),
                 "the killed run did not keep the previous output in its settings file");
        conf.close();
        // The server would fall back to the output chosen last before the null sink, which is the saved
        // one; with another output chosen in between only the repair can bring back the saved one.
        pactl({QStringLiteral("set-default-sink"), kOtherSink});
        QTRY_COMPARE(pactl({QStringLiteral("get-default-sink")}), kOtherSink);
        pactl({QStringLiteral("set-default-sink"), QStringLiteral("lumenor_out")});
        QTRY_COMPARE(pactl({QStringLiteral("get-default-sink")}), QStringLiteral("lumenor_out"));
        Child next; // no phone this time: only the start-up repair runs
        QVERIFY2(startDesktop(next, 0, &why), qPrintable(why));
        QVERIFY2(next.waitForLine(QStringLiteral(
                     "[warning] Stale Lumenor Output null sink from a previous run — restoring routing")),
                 qPrintable("the next start did not notice the stale routing:\n" + next.text()));
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() &&
               !moduleLines(QStringLiteral("module-null-sink"), QStringLiteral("lumenor_out")).isEmpty())
            QTest::qWait(20);
        QVERIFY2(moduleLines(QStringLiteral("module-null-sink"), QStringLiteral("lumenor_out")).isEmpty(),
                 "the stale null sink is still loaded");
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}), defaultSinkBefore);
        QTest::qWait(300);
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}), defaultSinkBefore);
    }

    // Launch at login plus a start from the menu: the second start must leave the first one's routing,
    // microphone and connection alone, hand its request over and end.
    void aSecondStartHandsOverToTheFirst()
    {
        writeSettings(QStringLiteral("micEnabled=true\ncaptureSystemAudio=true\nlocalPlayback=false\n"));
        Child phone;
        const int port = startPhone(phone, {QStringLiteral("--tone-hz"), QString::number(kPhoneToneHz)});
        QVERIFY2(port > 0, qPrintable("the phone simulator did not come up:\n" + phone.text()));
        Child other;
        const int otherPort = startPhone(other, {});
        QVERIFY2(otherPort > 0, qPrintable("the second phone simulator did not come up:\n" + other.text()));
        Child first;
        QString why;
        QVERIFY2(startDesktop(first, port, &why), qPrintable(why));
        QVERIFY2(first.waitForLine(QStringLiteral("[info] System audio capture started (48000 Hz, 2 ch, exclusive)")),
                 qPrintable("the first Lumenor never routed this computer's sound:\n" + first.text()));
        QVERIFY2(
            first.waitForLine(QStringLiteral("[info] Virtual microphone active: native PipeWire node 'lumenor_mic'")),
            qPrintable("the first Lumenor never opened the microphone:\n" + first.text()));
        const QString nullSink = moduleLines(QStringLiteral("module-null-sink"), QStringLiteral("lumenor_out"));

        QProcess second;
        second.setProcessEnvironment(desktopEnv());
        second.start(lu::test::binDir() + QStringLiteral("/Lumenor"),
                     {QStringLiteral("--connect"), QStringLiteral("127.0.0.1:%1").arg(otherPort)});
        QVERIFY(second.waitForStarted(5000));
        QVERIFY2(second.waitForFinished(15000), "the second start did not end");
        const QString said = QString::fromUtf8(second.readAllStandardOutput());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(said, QStringLiteral("Lumenor is already running: its window was brought to the front\n"));
        // The second start repaired nothing: the first one's null sink is the same module, untouched.
        QCOMPARE(moduleLines(QStringLiteral("module-null-sink"), QStringLiteral("lumenor_out")), nullSink);
        QCOMPARE(listNames(QStringLiteral("sources")).count(QStringLiteral("lumenor_mic")), 1);

        QVERIFY2(first.waitForLine(QStringLiteral("[info] Window raised")),
                 qPrintable("the running Lumenor did not raise its window:\n" + first.text().right(2000)));
        QVERIFY2(
            first.waitForLine(QStringLiteral("Connecting to 127.0.0.1:%1 at 127.0.0.1:%1").arg(otherPort)),
            qPrintable("the running Lumenor did not take the second start's --connect:\n" + first.text().right(2000)));
        QVERIFY2(other.waitForLine(QStringLiteral("desktop connected from")), "the second phone never saw the desktop");
        // Once it streams from the other phone: one null sink, one microphone node, still exclusive.
        QVERIFY2(first
                     .waitFor(QRegularExpression(
                         QStringLiteral("(System audio capture started \\(48000 Hz, 2 ch, exclusive\\)[\\s\\S]*){2}")))
                     .hasMatch(),
                 qPrintable(first.text().right(2000)));
        QCOMPARE(listNames(QStringLiteral("sinks")).count(QStringLiteral("lumenor_out")), 1);
        QCOMPARE(listNames(QStringLiteral("sources")).count(QStringLiteral("lumenor_mic")), 1);
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}), QStringLiteral("lumenor_out"));
    }

    // A settings folder that cannot be written (read-only, full disk): said once, and exclusive routing
    // is not taken over, since a crash could not be repaired without the saved output.
    void unsavableSettingsKeepTheDefaultOutput()
    {
        writeSettings(QStringLiteral("micEnabled=false\ncaptureSystemAudio=true\nlocalPlayback=false\n"));
        const QString folder = home.path() + QStringLiteral("/config/Quillon Software");
        const QString file = folder + QStringLiteral("/Lumenor.conf");
        QString program = lu::test::binDir() + QStringLiteral("/Lumenor");
        QStringList args;
        QFile::Permissions before = QFile::permissions(folder);
        const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, before); });
        if (::geteuid() == 0) {
            // Permissions do not stop root: a read-only bind mount in a mount namespace of Lumenor's own.
            args = QStringList{QStringLiteral("--mount"),
                               QStringLiteral("--propagation"),
                               QStringLiteral("private"),
                               QStringLiteral("sh"),
                               QStringLiteral("-c"),
                               QStringLiteral("mount --bind -o ro \"$0\" \"$0\" && exec \"$@\""),
                               folder,
                               program};
            program = QStringLiteral("unshare");
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        Child phone;
        const int port = startPhone(phone, {});
        QVERIFY2(port > 0, qPrintable("the phone simulator did not come up:\n" + phone.text()));
        args << QStringLiteral("--connect") << QStringLiteral("127.0.0.1:%1").arg(port);
        Child desktop;
        QString why;
        QVERIFY2(desktop.start(program, args, desktopEnv(), &why), qPrintable(why));
        QVERIFY2(desktop.waitForLine(QStringLiteral("[info] System audio capture started (48000 Hz, 2 ch, shared)")),
                 qPrintable("Lumenor did not fall back to shared capture:\n" + desktop.text()));
        QCOMPARE(desktop.count(QStringLiteral("[warning] Settings cannot be saved to %1").arg(file)), 1);
        QVERIFY(desktop.text().contains(
            QStringLiteral("[warning] Exclusive output unavailable (settings cannot be saved)")));
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
        QVERIFY(moduleLines(QStringLiteral("module-null-sink"), QStringLiteral("lumenor_out")).isEmpty());
    }

    // Ends that skip the event loop's normal return must still give the user's output back.
    void abruptEndsRestoreRouting_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("SIGHUP") << "hangup";
        QTest::newRow("the display goes away") << "display";
    }
    void abruptEndsRestoreRouting()
    {
        QFETCH(QString, how);
        writeSettings(QStringLiteral("micEnabled=false\ncaptureSystemAudio=true\nlocalPlayback=false\n"));
        QProcess player;
        const QString stream = play(player, longWavPath);
        QVERIFY2(!stream.isEmpty(), "paplay did not start a stream");
        const auto stopPlayer = qScopeGuard([&] {
            player.kill();
            player.waitForFinished(1000);
        });
        QCOMPARE(sinkOfInput(stream), kUserSink);

        QProcessEnvironment env = desktopEnv();
        QProcess xvfb;
        if (how == QLatin1String("display")) {
            // A display of this case alone, to take away.
            QTemporaryFile displayFile;
            QVERIFY(displayFile.open());
            xvfb.setStandardOutputFile(QProcess::nullDevice());
            xvfb.start(
                QStringLiteral("sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("exec Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -nolisten unix 3>\"$0\""),
                 displayFile.fileName()});
            QVERIFY2(xvfb.waitForStarted(5000), "Xvfb did not start");
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(displayFile.fileName()).size() > 0, 10000);
            env.insert(QStringLiteral("DISPLAY"),
                       QStringLiteral(":") + QString::fromLatin1(displayFile.readAll()).trimmed());
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        const auto stopXvfb = qScopeGuard([&] {
            xvfb.kill();
            xvfb.waitForFinished(2000);
        });

        Child phone;
        const int port = startPhone(phone, {});
        QVERIFY2(port > 0, qPrintable("the phone simulator did not come up:\n" + phone.text()));
        Child desktop;
        QString why;
        QVERIFY2(startDesktop(desktop, port, &why, env), qPrintable(why));
        QVERIFY2(desktop.waitForLine(QStringLiteral("[info] System audio capture started (48000 Hz, 2 ch, exclusive)")),
                 qPrintable("Lumenor never routed this computer's sound:\n" + desktop.text()));
        QTRY_COMPARE_WITH_TIMEOUT(sinkOfInput(stream), QStringLiteral("lumenor_out"), 5000);

        if (how == QLatin1String("hangup")) {
            ::kill(pid_t(desktop.proc.processId()), SIGHUP);
        } else {
            xvfb.kill();
            xvfb.waitForFinished(2000);
        }
        QVERIFY2(desktop.proc.waitForFinished(15000), "Lumenor did not end");
        // Without a teardown the null sink stays loaded, as the default, with the stream on it.
        QVERIFY2(moduleLines(QStringLiteral("module-null-sink"), QStringLiteral("lumenor_out")).isEmpty(),
                 qPrintable("Lumenor Output stayed behind:\n" + desktop.text().right(2000)));
        QCOMPARE(pactl({QStringLiteral("get-default-sink")}), kUserSink);
        QTRY_COMPARE_WITH_TIMEOUT(sinkOfInput(stream), kUserSink, 5000);
    }
};

QTEST_GUILESS_MAIN(TestAudioEndToEnd)
#include "tst_audioendtoend.moc"
