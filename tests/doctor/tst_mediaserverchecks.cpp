// The PipeWire camera node and the audio checks: no audio server at all (the real pactl against a
// server that does not exist), and fake pactl and pw-dump answers for the microphone and default input.

#include "DoctorFixture.h"
#include "doctor/MediaServerChecks.h"

#include <QTest>

// Feeds MediaServerChecks a made-up audio and camera setup for each row, then compares the list of
// statuses and the fix of one check. outcomes() writes small shell tools and data files into a
// fixture, points the PulseAudio and PipeWire variables at places under its control, and only then
// runs the checks. The camera result depends on pw-dump and on whether Lumenor runs; the
// microphone results depend on pactl and on whether a microphone is expected. Rows often differ in
// just one of these inputs, so neighbouring rows are best read together.
class TestMediaServerChecks : public QObject {
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
};

namespace {
// Tab-separated as pactl prints its short list: index, name, driver, format and state. The first
// entry is a monitor of an output, not a microphone, so a fix that proposes another input has to
// name the second.
const QString kSources = QStringLiteral("0\tauto_null.monitor\tPipeWire\ts16le 2ch 48000Hz\tSUSPENDED\n"
                                        "1\talsa_input.usb-mic\tPipeWire\ts16le 1ch 48000Hz\tSUSPENDED\n");
// Built from kSources when the program starts, so it must stay below it: within one file such
// constants are initialised in order of definition.
const QString kWithMic = kSources + QStringLiteral("57\tlumenor_mic\tPipeWire\ts16le 1ch 48000Hz\tRUNNING\n");
// Only this module line tells a pipe source from a native node, as both appear under the same
// name, lumenor_mic, in the source list.
const QString kPipeModule = QStringLiteral("536870913\tmodule-pipe-source\tsource_name=lumenor_mic "
                                           "file=/tmp/lumenor-mic.fifo format=s16le rate=48000 channels=1\t\n");
// The node named lumenor_camera is what makes the camera present; kOtherDump is the same registry
// without it and is equally valid JSON.
const QString kCameraDump = QStringLiteral(
    R"([{"id":31,"type":"PipeWire:Interface:Node","info":{"props":{"node.name":"lumenor_camera","media.class":"Video/Source"}}},
        {"id":32,"type":"PipeWire:Interface:Node","info":{"props":{"node.name":"auto_null"}}}])");
const QString kOtherDump =
    QStringLiteral(R"([{"id":32,"type":"PipeWire:Interface:Node","info":{"props":{"node.name":"auto_null"}}}])");
} // namespace

void TestMediaServerChecks::outcomes_data()
{
    QTest::addColumn<QString>("pactl");   // "" none, "real" (no server behind it), "fake"
    QTest::addColumn<QString>("sources"); // fake: `pactl list short sources`
    QTest::addColumn<QString>("defaultSource");
    QTest::addColumn<QString>("modules");
    QTest::addColumn<QString>("pwDump");      // "" none
    QTest::addColumn<bool>("pipewireSocket"); // a PipeWire socket exists
    QTest::addColumn<bool>("lumenorRunning");
    QTest::addColumn<bool>("micExpected");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("fixOf");
    QTest::addColumn<QString>("fix");

    // pactl itself is there and ok, but it reaches no server, so only audio.server fails. The
    // checks that need a server's answers must then be absent from the report.
    QTest::newRow("no audio server") << "real"
                                     << ""
                                     << ""
                                     << ""
                                     << "" << false << false << false
                                     << QStringList{"audio.pactl=ok", "audio.server=fail"} << "audio.server"
                                     << "run: sudo apt install pipewire pipewire-pulse wireplumber";
    // A missing pactl is only a warning, yet the server is still reported as failed, so that
    // result must not depend on having the tool.
    QTest::newRow("no pactl, no server") << ""
                                         << ""
                                         << ""
                                         << ""
                                         << "" << false << false << false
                                         << QStringList{"audio.pactl=warn", "audio.server=fail"} << "audio.pactl"
                                         << "run: sudo apt install pulseaudio-utils";
    // Differs from the first row only in the PipeWire socket. This turns the failure into a
    // warning, and the fix from installing packages into enabling a service.
    QTest::newRow("PipeWire without its PulseAudio service")
        << "real"
        << ""
        << ""
        << ""
        << "" << true << false << false << QStringList{"audio.pactl=ok", "audio.server=warn"} << "audio.server"
        << "run: systemctl --user enable --now pipewire-pulse.socket";
    // The default input is Lumenor's own pipe source, which gives a warning. The fix has to name
    // alsa_input.usb-mic, neither the monitor nor lumenor_mic itself.
    QTest::newRow("microphone present, pipe source is the default input")
        << "fake" << kWithMic << "lumenor_mic" << kPipeModule << "" << false << true << true
        << QStringList{"audio.pactl=ok", "audio.server=ok", "audio.microphone=ok", "audio.defaultInput=warn"}
        << "audio.defaultInput"
        << "choose your own microphone as the default input, or run: pactl set-default-source alsa_input.usb-mic";
    // Same sources and same default as above but no pipe module, so the same name is now fine as
    // the default input.
    QTest::newRow("native microphone node as the default input")
        << "fake" << kWithMic << "lumenor_mic"
        << ""
        << "" << false << true << true
        << QStringList{"audio.pactl=ok", "audio.server=ok", "audio.microphone=ok", "audio.defaultInput=ok"}
        << "audio.defaultInput"
        << "";
    // The microphone is expected but missing from the source list, which is a failure. The next
    // row has the same list without the expectation and is ok.
    QTest::newRow("microphone on but missing")
        << "fake" << kSources << "alsa_input.usb-mic"
        << ""
        << "" << false << true << true
        << QStringList{"audio.pactl=ok", "audio.server=ok", "audio.microphone=fail", "audio.defaultInput=ok"}
        << "audio.microphone"
        << "turn the microphone off and on again; if it stays missing, run: systemctl --user restart pipewire "
           "pipewire-pulse wireplumber";
    QTest::newRow("microphone not expected")
        << "fake" << kSources << "alsa_input.usb-mic"
        << ""
        << "" << false << false << false
        << QStringList{"audio.pactl=ok", "audio.server=ok", "audio.microphone=ok", "audio.defaultInput=ok"}
        << "audio.microphone"
        << "";
    // A row with a readable dump gets pipewire.camera as its first result; rows without pw-dump do
    // not have that check at all.
    QTest::newRow("camera node present") << "fake" << kSources << "alsa_input.usb-mic"
                                         << "" << kCameraDump << false << true << false
                                         << QStringList{"pipewire.camera=ok", "audio.pactl=ok", "audio.server=ok",
                                                        "audio.microphone=ok", "audio.defaultInput=ok"}
                                         << "pipewire.camera"
                                         << "";
    // A camera missing from a readable dump is a warning only while Lumenor runs. The last row
    // uses the same dump with Lumenor not running and expects ok.
    QTest::newRow("camera node missing while Lumenor runs")
        << "fake" << kSources << "alsa_input.usb-mic"
        << "" << kOtherDump << false << true << false
        << QStringList{"pipewire.camera=warn", "audio.pactl=ok", "audio.server=ok", "audio.microphone=ok",
                       "audio.defaultInput=ok"}
        << "pipewire.camera"
        << "restart Lumenor";
    // pw-dump now and again prints a half document while the registry changes: asked again, and never
    // read as a missing camera.
    QTest::newRow("registry dump unreadable once")
        << "fake" << kSources << "alsa_input.usb-mic"
        << ""
        << "once:" + kCameraDump << false << true << false
        << QStringList{"pipewire.camera=ok", "audio.pactl=ok", "audio.server=ok", "audio.microphone=ok",
                       "audio.defaultInput=ok"}
        << "pipewire.camera"
        << "";
    // The first 60 characters end in the middle of the document, so every attempt fails to parse.
    // The check is then left out of the report, not given as ok or as a warning.
    QTest::newRow("registry dump never readable")
        << "fake" << kSources << "alsa_input.usb-mic"
        << "" << kCameraDump.left(60) << false << true << false
        << QStringList{"audio.pactl=ok", "audio.server=ok", "audio.microphone=ok", "audio.defaultInput=ok"}
        << "pipewire.camera"
        << "";
    QTest::newRow("camera node not expected") << "fake" << kSources << "alsa_input.usb-mic"
                                              << "" << kOtherDump << false << false << false
                                              << QStringList{"pipewire.camera=ok", "audio.pactl=ok", "audio.server=ok",
                                                             "audio.microphone=ok", "audio.defaultInput=ok"}
                                              << "pipewire.camera"
                                              << "";
}

void TestMediaServerChecks::outcomes()
{
    QFETCH(QString, pactl);
    QFETCH(QString, sources);
    QFETCH(QString, defaultSource);
    QFETCH(QString, modules);
    QFETCH(QString, pwDump);
    QFETCH(bool, pipewireSocket);
    QFETCH(bool, lumenorRunning);
    QFETCH(bool, micExpected);
    QFETCH(QStringList, expected);
    QFETCH(QString, fixOf);
    QFETCH(QString, fix);

    DoctorFixture fx;
    // The fixes for missing packages are expected as apt commands, so an apt has to be found; it
    // is not meant to do anything.
    fx.tool("apt", "exit 0");
    // Nowhere to reach a server unless the row makes a PipeWire socket.
    qputenv("PULSE_SERVER", "unix:/nonexistent/lu-no-audio-server");
    // Set again for each row, because the variable outlives the row while the fixture directory it
    // names does not.
    qputenv("PIPEWIRE_RUNTIME_DIR", fx.path("run").toUtf8());
    qputenv("PIPEWIRE_REMOTE", "pipewire-0");
    // An empty plain file is enough here, as the row is about the socket's path being present and
    // nothing answers behind it.
    if (pipewireSocket)
        fx.file("run/pipewire-0", "");
    // The real program is linked into the fixture's bin directory, so its own behaviour without a
    // server is tested. An empty value makes no pactl there at all.
    if (pactl == "real") {
        QVERIFY(QFile::link("/usr/bin/pactl", fx.path("bin/pactl")));
    } else if (pactl == "fake") {
        fx.file("data/sources", sources);
        fx.file("data/default", defaultSource + "\n");
        fx.file("data/modules", modules);
        // The case looks at all arguments joined by spaces, so "pactl list short sources" takes
        // the branch 'list short sources' and prints that data file. A call not listed here exits
        // with 1, so a new query in the checks needs a branch of its own.
        fx.tool("pactl", QString("case \"$*\" in\n"
                                 "  info) echo 'Server String: /run/user/1000/pulse/native'; echo 'Server Name: "
                                 "PulseAudio (on PipeWire 0.3.65)';;\n"
                                 "  'list short sources') /bin/cat '%1';;\n"
                                 "  get-default-source) /bin/cat '%2';;\n"
                                 "  'list short modules') /bin/cat '%3';;\n"
                                 "  *) exit 1;;\nesac")
                             .arg(fx.path("data/sources"), fx.path("data/default"), fx.path("data/modules")));
    }
    // The prefix is five characters long, which is what mid(5) cuts off to get the whole document.
    if (pwDump.startsWith("once:")) {
        // The first dump breaks off in the middle, the next ones are whole.
        fx.file("data/pw-dump.out", pwDump.mid(5));
        // A marker file remembers the first call. That call finds no marker, creates it and prints
        // a broken beginning; the second finds it and prints the full dump. The fixture is new for
        // each row, so the marker starts out absent.
        fx.tool("pw-dump",
                QString("if [ -e '%1' ]; then /bin/cat '%2'; else : > '%1'; echo '[{\"id\":31,\"type\":'; fi")
                    .arg(fx.path("data/pw-dump.once"), fx.path("data/pw-dump.out")));
    } else if (!pwDump.isEmpty()) {
        fx.printingTool("pw-dump", pwDump);
    }

    DoctorEnvironment env = fx.env();
    env.micExpected = micExpected;
    CheckContext ctx(env);
    // Set by hand on the context, so the result does not depend on a Lumenor that happens to run
    // on this machine.
    ctx.lumenorRunning = lumenorRunning;
    DoctorReport report;
    MediaServerChecks::run(ctx, report);
    // Comparing whole lists pins the order too and catches a check that should not have been
    // reported.
    QCOMPARE(statuses(report), expected);
    // Rows that expect an ok result for this check give an empty fix, so an ok that still carries
    // advice fails here.
    QCOMPARE(checkOf(report, fixOf).fix, fix);
}

QTEST_GUILESS_MAIN(TestMediaServerChecks)
#include "tst_mediaserverchecks.moc"
