// Every setting against a hand-written settings file: values out of range, of the wrong type or unparsable
// are replaced, written back and reported once; files of older builds load as they are.
#include "TestSupport.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsViewModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace {

// Drives Settings and SettingsViewModel through real text in the settings file and checks three
// results: the value used, the warnings logged and the file left behind. The table kKeys supplies
// the rows of two tests: a data function turns an entry into file text or numbers,
// writeSettingsFile() puts the text on disk, and used() reads back what the program works with.
// The log is captured before a store is built, so that reports from its constructor count, and
// wherever the file's bytes are checked the store has been destroyed first. All tests share one
// file, so init() empties it before each row, and main() must redirect the environment before
// anything opens it.
enum class Kind { Bool, Int, Text };

// Every key with its default and range, written down here rather than taken from the program.
struct Key {
    // Split at the first slash by the tests: "engine/preset" is the line "preset=" under
    // "[engine]".
    const char* key;
    const char* property; // of SettingsViewModel; empty for values only the store holds
    Kind kind;
    // Must be spelled exactly as the store writes it, because fileHolds() compares bytes: a switch
    // is "true" here, not "1". typed() turns it into the value to compare with.
    const char* defaultText; // as the settings file holds it
    // Both ends are inclusive and are read for Kind::Int alone; the other kinds carry 0, 0 as
    // filler.
    int minimum;
    int maximum;
};

// An entry added here gets its rows by itself: six bad values for an Int, two for a Bool, one for
// a Text, and two more for an Int in the set test. An Int's maximum has to stay below 100000, or
// the "far out" row would no longer be out of range.
constexpr Key kKeys[] = {
    {"appearance/language", "language", Kind::Text, "", 0, 0},
    {"appearance/darkTheme", "darkTheme", Kind::Bool, "true", 0, 0},
    {"appearance/accent", "accentColor", Kind::Text, "#8B7CFF", 0, 0},
    {"appearance/telemetryOverlay", "telemetryOverlay", Kind::Bool, "true", 0, 0},
    {"appearance/compactSidebar", "compactSidebar", Kind::Bool, "false", 0, 0},
    {"appearance/launchAtLogin", "launchAtLogin", Kind::Bool, "false", 0, 0},
    {"engine/hardwareAccel", "hardwareAccel", Kind::Bool, "true", 0, 0},
    {"engine/gpuProcessing", "gpuProcessing", Kind::Bool, "true", 0, 0},
    {"engine/protocol", "streamProtocol", Kind::Int, "1", 0, 2},
    {"engine/preset", "encoderPreset", Kind::Int, "1", 0, 2},
    {"engine/maxResolution", "maxResolution", Kind::Int, "1", 0, 2},
    {"virtualcam/output", "cameraOutput", Kind::Int, "2", 0, 2},
    {"engine/keyframeInterval", "keyframeInterval", Kind::Int, "2", 1, 10},
    {"engine/bufferedFrames", "bufferedFrames", Kind::Int, "0", 0, 8},
    {"updates/autoDownload", "autoUpdate", Kind::Bool, "true", 0, 0},
    {"updates/frequency", "updateFrequency", Kind::Int, "1", 0, 2},
    {"network/autoDiscovery", "autoDiscovery", Kind::Bool, "true", 0, 0},
    {"connection/port", "listenPort", Kind::Int, "8080", 1024, 65535},
    {"network/autoReconnect", "autoReconnect", Kind::Bool, "true", 0, 0},
    {"network/restrictSubnet", "restrictSubnet", Kind::Bool, "true", 0, 0},
    {"sources/captureSystemAudio", "captureSystemAudio", Kind::Bool, "false", 0, 0},
    {"sources/localPlayback", "localPlayback", Kind::Bool, "true", 0, 0},
    {"sources/micVolume", "micVolume", Kind::Int, "100", 0, 200},
    {"sources/speakerVolume", "speakerVolume", Kind::Int, "100", 0, 200},
    {"sources/appCapture", "appCapture", Kind::Int, "0", 0, 1},
    {"sources/sampleRate", "sampleRate", Kind::Int, "1", 0, 2},
    {"sources/bufferSize", "bufferSize", Kind::Int, "1", 0, 2},
    {"sources/channels", "channels", Kind::Int, "1", 0, 1},
    {"sources/noiseGate", "noiseGate", Kind::Bool, "true", 0, 0},
    {"sources/monitorMute", "monitorMute", Kind::Bool, "false", 0, 0},
    {"optimize/adaptiveBitrate", "adaptiveBitrate", Kind::Bool, "true", 0, 0},
    {"optimize/adaptiveResolution", "adaptiveResolution", Kind::Bool, "true", 0, 0},
    {"optimize/lowLightBoost", "lowLightBoost", Kind::Bool, "false", 0, 0},
    {"optimize/noiseReduction", "noiseReduction", Kind::Bool, "true", 0, 0},
    {"optimize/mirrorImage", "mirrorImage", Kind::Bool, "false", 0, 0},
    {"optimize/colorProfile", "colorProfile", Kind::Int, "0", 0, 2},
    {"optimize/audioSampleRate", "audioSampleRate", Kind::Int, "1", 0, 2},
    {"sources/micEnabled", "", Kind::Bool, "false", 0, 0},
    {"connection/host", "", Kind::Text, "", 0, 0},
    {"connection/lastPort", "", Kind::Int, "8080", 1, 65535},
};

// The place where QSettings keeps a user's native settings on Linux: the organization name as
// folder, the application name as file. Both must match the names set in main(), or the tests
// would write one file and the store read another.
QString settingsFilePath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Quillon Software/Lumenor.conf");
}

// A missing or unreadable file gives an empty array, so it shows up as a line that fileHolds()
// cannot find.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file as a user or an older build left it. Each file gets its own modification time, so that the
// toolkit's cache of the file never mistakes it for the one it wrote itself a moment before.
void writeSettingsFile(const QByteArray& text)
{
    // Moves each file's time 10 seconds on from a point 100000 seconds back: the first asks for
    // 99990 seconds ago, the second for 99980. The times stay distinct and in the past for just
    // under 10000 files per run.
    static int s_written = 0;
    // A failing check in here returns from this helper alone; the row is marked as failed, but the
    // calling test goes on.
    QVERIFY(QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath()));
    QFile f(settingsFilePath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(text), text.size());
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-100000 + 10 * ++s_written),
                          QFileDevice::FileModificationTime));
}

// "[group]\nname=value\n" holds name=value under [group], whatever else the file holds.
bool fileHolds(const QByteArray& file, const QByteArray& group, const QByteArray& line)
{
    const qsizetype g = file.indexOf('[' + group + "]\n");
    if (g < 0)
        return false;
    // The slice runs up to and including the newline before the next header, so the section's last
    // line keeps its end. In "[a]\nx=1\n[b]\n" that newline is at 7, and mid(0, 8) gives
    // "[a]\nx=1\n". Without a next header, -1 takes the rest of the file.
    const qsizetype next = file.indexOf("\n[", g + 1);
    const QByteArray section = file.mid(g, next < 0 ? -1 : next - g + 1);
    // Newlines on both sides make it a whole-line match: "port=80" is not found in "port=8080".
    // The header's own newline serves the first line of the section.
    return section.contains('\n' + line + '\n');
}

// Warning lines that name both the key and the settings file.
QStringList warningsAbout(const lu::test::LogCapture& log, const QString& key)
{
    QStringList out;
    for (const QString& l : log.lines()) {
        if (l.startsWith(QLatin1String("[warning]")) && l.contains(key) && l.contains(settingsFilePath()))
            out << l;
    }
    return out;
}

// What the program uses: the view model's property, or the store itself for values only it holds.
QVariant used(Settings& store, SettingsViewModel& vm, const QString& key, const QString& property)
{
    if (property.isEmpty())
        return store.value(key);
    // A name the view model does not have gives an invalid QVariant, so a misspelt property in the
    // table fails where whole QVariants are compared.
    const QVariant v = vm.property(property.toLatin1());
    // The camera output is an enumeration; compared by its stored number.
    return v.metaType().flags().testFlag(QMetaType::IsEnumeration) ? QVariant(v.toInt()) : v;
}

// The result carries the type of the property (bool, int or QString), since it is compared as a
// QVariant. For a switch only the exact text "true" is true.
QVariant typed(Kind kind, const QByteArray& text)
{
    switch (kind) {
    case Kind::Bool:
        return text == "true";
    case Kind::Int:
        return text.toInt();
    case Kind::Text:
        break;
    }
    return QString::fromUtf8(text);
}

} // namespace

// Qt Test finds the slots by name: init() runs before each row, and a slot ending in _data fills
// the rows of the slot named without that ending, so the two must be renamed together.
class TstSettingsSchema : public QObject {
    Q_OBJECT

private slots:
    void init();

    void badValueInFileIsReplacedWrittenBackAndReported_data();
    void badValueInFileIsReplacedWrittenBackAndReported();
    void badValueFromAnotherWriterIsPutRightWhenRead_data();
    void badValueFromAnotherWriterIsPutRightWhenRead();
    void valueSetOutOfRangeIsStoredInRange_data();
    void valueSetOutOfRangeIsStoredInRange();
    void fileOfAnOlderBuildLoadsAsItIs();
};

void TstSettingsSchema::init()
{
    {
        // Removing the file is not enough, as QSettings objects of one process share a cached copy
        // of it; clear() and sync() empty that too. The block ends the object before the removal,
        // so its last write cannot come after it.
        QSettings s;
        s.clear();
        s.sync();
    }
    QFile::remove(settingsFilePath());
}

void TstSettingsSchema::badValueInFileIsReplacedWrittenBackAndReported_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("property");
    // Kind travels as an int and is cast back in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("stored");   // the text of the value in the file
    QTest::addColumn<QByteArray>("expected"); // the text of the value used and written back

    for (const Key& k : kKeys) {
        const QByteArray def(k.defaultText);
        const auto row = [&](const char* what, const QByteArray& stored, const QByteArray& expected) {
            QTest::addRow("%s %s", k.key, what)
                << QString::fromLatin1(k.key) << QString::fromLatin1(k.property) << int(k.kind) << stored << expected;
        };
        switch (k.kind) {
        case Kind::Int:
            // A whole number out of range goes to the nearer end, while text that is no whole
            // number falls back to the default. For engine/keyframeInterval (1 to 10, default 2),
            // 11 becomes 10, 0 becomes 1 and "lots" becomes 2.
            row("above range", QByteArray::number(k.maximum + 1), QByteArray::number(k.maximum));
            row("below range", QByteArray::number(k.minimum - 1), QByteArray::number(k.minimum));
            row("far out", "100000", QByteArray::number(k.maximum));
            row("not a number", "lots", def);
            // Neither rounded nor cut off: 1.5 for engine/keyframeInterval must give the default
            // 2, not 1.
            row("a fraction", "1.5", def);
            row("a switch", "true", def);
            break;
        case Kind::Bool:
            // 0 and 1 are accepted as switches (the older file below uses both), so 2 is the first
            // number to be refused.
            row("a number beyond 0 and 1", "2", def);
            row("not a switch", "maybe", def);
            break;
        case Kind::Text:
            // An unquoted comma makes a list of the value, which no text setting takes.
            row("a list", "a, b", def);
            break;
        }
    }
}

void TstSettingsSchema::badValueInFileIsReplacedWrittenBackAndReported()
{
    QFETCH(QString, key);
    QFETCH(QString, property);
    QFETCH(int, kind);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, expected);
    const QByteArray group = key.section(QLatin1Char('/'), 0, 0).toLatin1();
    const QByteArray name = key.section(QLatin1Char('/'), 1).toLatin1();
    // A key the table does not hold (kept by the update client) sits beside it and must stay as it is.
    writeSettingsFile("[" + group + "]\n" + name + "=" + stored + "\n\n[updates]\nchannel=beta\n");

    const auto log = lu::test::captureLog(0);
    {
        Settings store;
        // Put right at start, before anything reads it.
        QCOMPARE(warningsAbout(*log, key).size(), 1);
        SettingsViewModel vm(&store, nullptr);
        const QVariant want = typed(Kind(kind), expected);
        QCOMPARE(used(store, vm, key, property), want);
        QCOMPARE(used(store, vm, key, property), want); // a second read finds nothing more to put right
    }
    // Counted again with the store gone: still one, so neither the reads nor the closing of the
    // store reported the key a second time.
    const QStringList warnings = warningsAbout(*log, key);
    QVERIFY2(warnings.size() == 1,
             qPrintable(QStringLiteral("%1 warnings about %2=%3 naming the file, want 1:\n%4")
                            .arg(warnings.size())
                            .arg(key, QString::fromLatin1(stored), log->lines().join(QLatin1Char('\n')))));
    const QByteArray file = readFile(settingsFilePath());
    // With an empty default the line looked for is just "language=", so the key has to be present
    // with no value, not dropped.
    QVERIFY2(fileHolds(file, group, name + "=" + expected),
             qPrintable(QStringLiteral("%1 not written back as %2:\n%3")
                            .arg(key, QString::fromLatin1(expected), QString::fromUtf8(file))));
    // For a key of the updates group the file began with two [updates] headers. QSettings merges
    // them when it writes, which is why both lines are found under the first one.
    QVERIFY2(fileHolds(file, "updates", "channel=beta"), file.constData());

    // The next start finds nothing to report.
    log->clear();
    {
        Settings store;
        SettingsViewModel vm(&store, nullptr);
        QCOMPARE(used(store, vm, key, property), typed(Kind(kind), expected));
    }
    // The first start's lines were cleared, so an empty list shows that the value written back is
    // itself accepted.
    QCOMPARE(warningsAbout(*log, key), QStringList());
}

void TstSettingsSchema::badValueFromAnotherWriterIsPutRightWhenRead_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("buffered frames far out") << "bufferedFrames"
                                             << "engine/bufferedFrames"
                                             << "100000" << QVariant(8);
    // 80 is a proper number below the minimum, so it is raised to 1024; "http" in the next row is
    // no number and gives the default 8080.
    QTest::newRow("listen port privileged") << "listenPort"
                                            << "connection/port"
                                            << "80" << QVariant(1024);
    QTest::newRow("listen port unparsable") << "listenPort"
                                            << "connection/port"
                                            << "http" << QVariant(8080);
    QTest::newRow("switch unparsable") << "darkTheme"
                                       << "appearance/darkTheme"
                                       << "dim" << QVariant(true);
}

void TstSettingsSchema::badValueFromAnotherWriterIsPutRightWhenRead()
{
    QFETCH(QString, property);
    QFETCH(QString, key);
    QFETCH(QString, written);
    QFETCH(QVariant, expected);
    const auto log = lu::test::captureLog(0);
    Settings store;
    SettingsViewModel vm(&store, nullptr);
    // Written only after the store has started, so the check at start cannot have caught it and
    // the read below must. Handles on one file share their values within a process, so the store
    // sees it at once.
    QSettings().setValue(key, written); // another handle on the same file, as the update client holds
    QCOMPARE(vm.property(property.toLatin1()), expected);
    // The second read must find the value already repaired; otherwise the count below would be 2.
    QCOMPARE(vm.property(property.toLatin1()), expected);
    QCOMPARE(warningsAbout(*log, key).size(), 1);
    // Compared as text, so it does not matter whether the repaired value is held as a number, a
    // bool or a string.
    QCOMPARE(QSettings().value(key).toString(), expected.toString());
}

void TstSettingsSchema::valueSetOutOfRangeIsStoredInRange_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("start"); // in the file before: the other end of the range, so that the set changes it
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected");
    for (const Key& k : kKeys) {
        if (k.kind != Kind::Int)
            continue;
        // For sources/micVolume (0 to 200) this row starts at 0, sets 201 and expects 200; the
        // next starts at 200, sets -1 and expects 0.
        QTest::addRow("%s above range", k.key)
            << QString::fromLatin1(k.key) << QString::fromLatin1(k.property) << k.minimum << k.maximum + 1 << k.maximum;
        QTest::addRow("%s below range", k.key)
            << QString::fromLatin1(k.key) << QString::fromLatin1(k.property) << k.maximum << k.minimum - 1 << k.minimum;
    }
}

void TstSettingsSchema::valueSetOutOfRangeIsStoredInRange()
{
    QFETCH(QString, key);
    QFETCH(QString, property);
    QFETCH(int, start);
    QFETCH(int, set);
    QFETCH(int, expected);
    const QByteArray group = key.section(QLatin1Char('/'), 0, 0).toLatin1();
    const QByteArray name = key.section(QLatin1Char('/'), 1).toLatin1();
    writeSettingsFile("[" + group + "]\n" + name + "=" + QByteArray::number(start) + "\n");
    const auto log = lu::test::captureLog(0);
    {
        Settings store;
        SettingsViewModel vm(&store, nullptr);
        QCOMPARE(used(store, vm, key, property).toInt(), start);
        if (property.isEmpty()) {
            // A value brought into range still counts as accepted: for connection/lastPort, 65536
            // is stored as 65535 and setValue() returns true.
            QVERIFY(store.setValue(key, set));
        } else {
            // The window shows the same range it is held to.
            const QVariantMap range = vm.schema().value(property).toMap();
            // The row was made from this same table, so the search always finds its entry and k
            // can be dereferenced.
            const Key* k = std::find_if(std::begin(kKeys), std::end(kKeys),
                                        [&](const Key& x) { return key == QLatin1String(x.key); });
            QCOMPARE(range.value(QStringLiteral("minimum")).toInt(), k->minimum);
            QCOMPARE(range.value(QStringLiteral("maximum")).toInt(), k->maximum);
            QCOMPARE(range.value(QStringLiteral("defaultValue")).toInt(), QByteArray(k->defaultText).toInt());
            const QMetaProperty mp = vm.metaObject()->property(vm.metaObject()->indexOfProperty(property.toLatin1()));
            // write() returns false for a property that is missing or read-only. It also converts
            // the plain int for cameraOutput, which is an enumeration.
            QVERIFY(mp.write(&vm, set));
        }
        QCOMPARE(used(store, vm, key, property).toInt(), expected);
    }
    // The start value is in range and gives no warning, so the one line comes from the set.
    QCOMPARE(warningsAbout(*log, key).size(), 1);
    const QByteArray file = readFile(settingsFilePath());
    QVERIFY2(fileHolds(file, group, name + "=" + QByteArray::number(expected)), file.constData());
}

void TstSettingsSchema::fileOfAnOlderBuildLoadsAsItIs()
{
    // As an older build wrote it, every value in range (some written by hand: 1/0, spaces, upper case).
    const QByteArray older = "[appearance]\n"
                             "accent=#5DE0A0\n"
                             "darkTheme=false\n"
                             "language=de\n"
                             "launchAtLogin=0\n"
                             "\n"
                             "[connection]\n"
                             "host=192.168.1.20\n"
                             "lastPort=9000\n"
                             "port=9090\n"
                             "\n"
                             "[engine]\n"
                             "bufferedFrames = 8\n"
                             "keyframeInterval=10\n"
                             "protocol=0\n"
                             "\n"
                             "[optimize]\n"
                             "mirrorImage=TRUE\n"
                             "\n"
                             "[sources]\n"
                             "micEnabled=1\n"
                             "micVolume=200\n"
                             "speakerVolume=0\n"
                             "\n"
                             "[updates]\n"
                             "channel=beta\n"
                             "\n"
                             "[virtualcam]\n"
                             "output=1\n";
    writeSettingsFile(older);
    const auto log = lu::test::captureLog(0);
    {
        Settings store;
        SettingsViewModel vm(&store, nullptr);
        QCOMPARE(vm.accentColor(), QStringLiteral("#5DE0A0"));
        QCOMPARE(vm.darkTheme(), false);
        QCOMPARE(vm.language(), QStringLiteral("de"));
        QCOMPARE(vm.launchAtLogin(), false);
        QCOMPARE(store.lastHost(), QStringLiteral("192.168.1.20"));
        // port() reads lastPort and listenPort() reads port; the file gives them different
        // numbers, so a mix-up of the two would show.
        QCOMPARE(store.port(), 9000);
        QCOMPARE(vm.listenPort(), 9090);
        // This 8, like the 10, 200 and 0 below, lies exactly on an end of its range and must pass
        // unchanged.
        QCOMPARE(vm.bufferedFrames(), 8);
        QCOMPARE(vm.keyframeInterval(), 10);
        QCOMPARE(vm.streamProtocol(), 0);
        QCOMPARE(vm.mirrorImage(), true);
        QCOMPARE(store.value(QStringLiteral("sources/micEnabled")), QVariant(true));
        QCOMPARE(vm.micVolume(), 200);
        QCOMPARE(vm.speakerVolume(), 0);
        QCOMPARE(vm.cameraOutput(), SettingsViewModel::CameraOutput::PipeWire);
        QCOMPARE(vm.compactSidebar(), false); // absent: the default
    }
    // Counts every warning, whatever its key, so updates/channel, which is not in the table, must
    // not cause one either.
    QCOMPARE(log->count(QStringLiteral("[warning]")), 0);
    // Byte for byte: a save by QSettings would lose the spaces around "bufferedFrames = 8", so
    // equality shows that loading valid values does not rewrite the file.
    QCOMPARE(readFile(settingsFilePath()), older);
}

int main(int argc, char** argv)
{
    // Never the user's own profile.
    QTemporaryDir profile;
    // Without the temporary folder the run stops here rather than fall back on the real profile.
    if (!profile.isValid())
        return 1;
    // Set before the application object and the first QSettings, because Qt works out the settings
    // folder once and then keeps it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(profile.path() + QStringLiteral("/config")));
    qputenv("HOME", QFile::encodeName(profile.path()));
    QCoreApplication app(argc, argv);
    // Settings and the bare QSettings objects above take their file from these two names, so they
    // are set before any test runs.
    app.setOrganizationName(QStringLiteral("Quillon Software"));
    app.setApplicationName(QStringLiteral("Lumenor"));
    TstSettingsSchema tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settingsschema.moc"
