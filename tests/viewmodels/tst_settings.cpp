// The settings store, the preference properties and the launch-at-login entry, against a private profile.
#include "TestSupport.h"
#include "viewmodels/Autostart.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsViewModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace {

// Checks the settings store, its view model and the autostart entry against real files in a
// temporary profile, which main puts into the environment before the test object runs. Each test
// starts from an emptied profile with a new store and view model; many then destroy both, view
// model first, so pending values reach the file before it is read back. The same binary plays two
// more parts chosen in main: it can switch launch at login on, or report how it was started. Two
// tests copy it into prepared folders and start it in those parts.
QString settingsFilePath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Quillon Software/Lumenor.conf");
}

QByteArray readFile(const QString& path)
{
    // A file that cannot be opened reads as empty, so a missing file shows up as a failed
    // comparison in the caller.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads an Exec= value back the way a desktop-entry launcher does: string escapes first, then quoting,
// then field codes. Returns the arguments, or an empty list when the value breaks the rules.
QStringList parseExecValue(const QString& value)
{
    // The first pass undoes the string escapes, which lie outside the quoting. An entry holding
    // a\\"b becomes a\"b here, and the quoting pass then turns that into a"b.
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\')) {
            unescaped += value[i];
            continue;
        }
        // A lone backslash at the end escapes nothing, so the value is rejected.
        if (++i == value.size())
            return {};
        switch (value[i].unicode()) {
        case 's':
            unescaped += QLatin1Char(' ');
            break;
        case 'n':
            unescaped += QLatin1Char('\n');
            break;
        case 't':
            unescaped += QLatin1Char('\t');
            break;
        case 'r':
            unescaped += QLatin1Char('\r');
            break;
        case '\\':
            unescaped += QLatin1Char('\\');
            break;
        // An escape outside the five above is an error here instead of being passed through, so a
        // badly escaped value cannot go unnoticed.
        default:
            return {};
        }
    }
    // These characters may appear only inside double quotes. The single quote is among them, so an
    // unquoted o'neil is rejected.
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#`");
    QStringList args;
    QString cur;
    bool inArg = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        // A space ends an argument only if one was begun, so runs of spaces yield no empty
        // arguments.
        if (c == QLatin1Char(' ')) {
            if (inArg)
                args << cur;
            cur.clear();
            inArg = false;
        } else if (c == QLatin1Char('"')) {
            if (inArg)
                return {}; // quotes must enclose a whole argument
            // Shares i with the outer loop: it stops on the closing quote, and the outer increment
            // then steps past it.
            for (++i;; ++i) {
                // The value ended before the closing quote.
                if (i == unescaped.size())
                    return {};
                const QChar q = unescaped[i];
                if (q == QLatin1Char('"'))
                    break;
                // Inside quotes a backslash escapes only these four characters; before any other
                // it falls through to the rejection below.
                if (q == QLatin1Char('\\') && i + 1 < unescaped.size() &&
                    QStringLiteral("\"`$\\").contains(unescaped[i + 1])) {
                    cur += unescaped[++i];
                    continue;
                }
                // The closing quote was handled above, so this catches a bare backtick, dollar or
                // backslash, which must be escaped even inside quotes.
                if (QStringLiteral("\"`$\\").contains(q))
                    return {};
                cur += q;
            }
            // Added at once, with inArg left false, so the following space does not add it again.
            // An empty pair of quotes gives an empty argument.
            args << cur;
            cur.clear();
            // Only a space or the end may follow a closing quote; "a"b is malformed.
            if (i + 1 < unescaped.size() && unescaped[i + 1] != QLatin1Char(' '))
                return {};
        } else {
            if (kReserved.contains(c))
                return {}; // a reserved character outside quotes
            cur += c;
            inArg = true;
        }
    }
    // The last unquoted argument has no space after it to end it.
    if (inArg)
        args << cur;
    // Field codes are expanded after splitting, within each argument: 100%% becomes 100%, while %f
    // or a single % at the end rejects the whole value.
    for (QString& a : args) {
        QString expanded;
        for (int i = 0; i < a.size(); ++i) {
            if (a[i] == QLatin1Char('%')) {
                if (i + 1 < a.size() && a[i + 1] == QLatin1Char('%')) {
                    expanded += QLatin1Char('%');
                    ++i;
                    continue;
                }
                return {}; // a field code where a literal path was meant
            }
            expanded += a[i];
        }
        a = expanded;
    }
    return args;
}

QString execLine(const QByteArray& entry)
{
    // The first line that begins with the key wins, and the 5 characters of "Exec=" are cut off.
    // Without such a line the result is an empty string, which no test accepts as a valid entry.
    for (const QByteArray& line : entry.split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return {};
}

} // namespace

class TstSettings : public QObject {
    Q_OBJECT

private slots:
    void init();

    void freshProfileReadsDefaults_data();
    void freshProfileReadsDefaults();
    // Shares the defaults table, so each property listed there is also checked for writing nothing
    // when set to its default.
    void equalValueWritesNothing_data() { freshProfileReadsDefaults_data(); }
    void equalValueWritesNothing();
    void changeIsStoredAndSignalledOnce_data();
    void changeIsStoredAndSignalledOnce();
    void textIsStoredUnchanged_data();
    void textIsStoredUnchanged();
    void storeSeesOtherWritersAtOnce();
    void lastHostAndPortAreSeparateKeys();
    void fileIsTheOwnersOnly_data();
    void fileIsTheOwnersOnly();

    void launchAtLoginWritesKeepsAndRemovesEntry();
    void execValueQuotesReservedCharacters_data();
    void execValueQuotesReservedCharacters();
    void autostartEntryStartsProgramFromAwkwardPath();
    void installedTreeStartsTheLauncherThroughCurrent_data();
    void installedTreeStartsTheLauncherThroughCurrent();
    void unwritableSettingsAreReportedOnce();

private:
    // Declared before the view model, which holds a pointer to it; members are destroyed in
    // reverse order, so the view model goes first.
    std::unique_ptr<Settings> m_store;
    std::unique_ptr<SettingsViewModel> m_vm;
};

void TstSettings::init()
{
    // The view model refers to the store, so it has to go first. Both go before the file is
    // emptied, so that nothing they still hold is written afterwards.
    m_vm.reset();
    m_store.reset();
    {
        // QSettings handles in one process share what they have read, so the keys are cleared
        // through the toolkit and not only by deleting the file. The inner scope ends this handle
        // before the file is removed.
        QSettings s;
        s.clear();
        s.sync();
    }
    // Clearing can leave an empty file behind, and the defaults test requires that there is none.
    QFile::remove(settingsFilePath());
    QFile::remove(Autostart::entryPath());
    // Created only after the clean-up, so the store starts as it would on a first run.
    m_store = std::make_unique<Settings>();
    m_vm = std::make_unique<SettingsViewModel>(m_store.get(), nullptr);
}

void TstSettings::freshProfileReadsDefaults_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("defaultValue");
    // The type of def counts as much as its value, since the test compares both. The key often
    // differs from the property name: listenPort is stored as connection/port.
    const struct {
        const char* name;
        const char* key;
        QVariant def;
    } rows[] = {
        {"language", "appearance/language", QString()},
        {"darkTheme", "appearance/darkTheme", true},
        {"accentColor", "appearance/accent", QStringLiteral("#8B7CFF")},
        {"telemetryOverlay", "appearance/telemetryOverlay", true},
        {"compactSidebar", "appearance/compactSidebar", false},
        {"launchAtLogin", "appearance/launchAtLogin", false},
        {"hardwareAccel", "engine/hardwareAccel", true},
        {"gpuProcessing", "engine/gpuProcessing", true},
        {"streamProtocol", "engine/protocol", 1},
        {"encoderPreset", "engine/preset", 1},
        {"maxResolution", "engine/maxResolution", 1},
        {"keyframeInterval", "engine/keyframeInterval", 2},
        {"bufferedFrames", "engine/bufferedFrames", 0},
        {"autoUpdate", "updates/autoDownload", true},
        {"updateFrequency", "updates/frequency", 1},
        {"autoDiscovery", "network/autoDiscovery", true},
        {"listenPort", "connection/port", 8080},
        {"autoReconnect", "network/autoReconnect", true},
        {"restrictSubnet", "network/restrictSubnet", true},
        {"captureSystemAudio", "sources/captureSystemAudio", false},
        {"localPlayback", "sources/localPlayback", true},
        {"micVolume", "sources/micVolume", 100},
        {"speakerVolume", "sources/speakerVolume", 100},
        {"appCapture", "sources/appCapture", 0},
        {"sampleRate", "sources/sampleRate", 1},
        {"bufferSize", "sources/bufferSize", 1},
        {"channels", "sources/channels", 1},
        {"noiseGate", "sources/noiseGate", true},
        {"monitorMute", "sources/monitorMute", false},
        {"adaptiveBitrate", "optimize/adaptiveBitrate", true},
        {"adaptiveResolution", "optimize/adaptiveResolution", true},
        {"lowLightBoost", "optimize/lowLightBoost", false},
        {"noiseReduction", "optimize/noiseReduction", true},
        {"mirrorImage", "optimize/mirrorImage", false},
        {"colorProfile", "optimize/colorProfile", 0},
        {"audioSampleRate", "optimize/audioSampleRate", 1},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.key) << r.def;
}

void TstSettings::freshProfileReadsDefaults()
{
    QFETCH(QString, property);
    QFETCH(QVariant, defaultValue);
    // property() returns an invalid variant for an unknown name, so a misspelt or removed property
    // fails here with its name.
    const QVariant v = m_vm->property(property.toLatin1());
    QVERIFY2(v.isValid(), qPrintable(property + " is not a property"));
    // The types are compared separately because comparing variants can convert between number
    // types, letting an int 1 pass for true.
    QCOMPARE(v.metaType(), defaultValue.metaType());
    QCOMPARE(v, defaultValue);
    QCOMPARE(m_store->port(), 8080);
    QCOMPARE(m_store->lastHost(), QString());
    // Destroying both lets any pending write reach the disk before the check that no file exists.
    m_vm.reset();
    m_store.reset();
    QVERIFY2(!QFile::exists(settingsFilePath()), "reading defaults created the settings file");
}

void TstSettings::equalValueWritesNothing()
{
    QFETCH(QString, property);
    QFETCH(QString, key);
    QFETCH(QVariant, defaultValue);
    // Goes through the meta-object, so one test body can serve each row of the table.
    const QMetaProperty mp = m_vm->metaObject()->property(m_vm->metaObject()->indexOfProperty(property.toLatin1()));
    QVERIFY(mp.hasNotifySignal());
    // Keeps the naming rule that the signal is the property name followed by "Changed".
    QCOMPARE(mp.notifySignal().name(), property.toLatin1() + "Changed");
    QSignalSpy spy(m_vm.get(), mp.notifySignal());
    // setProperty returns true only for a declared, writable property that accepts the type, so
    // the silence checked next is not due to a failed call.
    QVERIFY(m_vm->setProperty(property.toLatin1(), defaultValue));
    QCOMPARE(spy.count(), 0);
    m_vm.reset();
    m_store.reset();
    // A new handle looks at the stored keys directly, where the view model would answer with the
    // default and hide the difference.
    QSettings s;
    QVERIFY2(!s.contains(key), qPrintable(key + " was written although the value did not change"));
    // Matters for the launchAtLogin row: setting false on a profile that is already off must not
    // create an entry.
    QVERIFY(!QFile::exists(Autostart::entryPath()));
}

void TstSettings::changeIsStoredAndSignalledOnce_data()
{
    // The last two columns hold raw file text. The part of a key before the slash becomes the
    // section heading, so engine/protocol set to 2 is the line protocol=2 under [engine].
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("bool") << "darkTheme" << QVariant(false) << QByteArray("[appearance]")
                          << QByteArray("darkTheme=false");
    QTest::newRow("bool true") << "lowLightBoost" << QVariant(true) << QByteArray("[optimize]")
                               << QByteArray("lowLightBoost=true");
    QTest::newRow("int") << "streamProtocol" << QVariant(2) << QByteArray("[engine]") << QByteArray("protocol=2");
    QTest::newRow("listen port") << "listenPort" << QVariant(9090) << QByteArray("[connection]")
                                 << QByteArray("port=9090");
    QTest::newRow("string") << "accentColor" << QVariant(QStringLiteral("#5DE0A0")) << QByteArray("[appearance]")
                            << QByteArray("accent=#5DE0A0");
    QTest::newRow("update key") << "autoUpdate" << QVariant(false) << QByteArray("[updates]")
                                << QByteArray("autoDownload=false");
}

void TstSettings::changeIsStoredAndSignalledOnce()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, group);
    QFETCH(QByteArray, line);
    const QMetaProperty mp = m_vm->metaObject()->property(m_vm->metaObject()->indexOfProperty(property.toLatin1()));
    QSignalSpy spy(m_vm.get(), mp.notifySignal());
    QVERIFY(m_vm->setProperty(property.toLatin1(), value));
    // The same value a second time must be accepted without a second signal.
    QVERIFY(m_vm->setProperty(property.toLatin1(), value));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_vm->property(property.toLatin1()), value);
    m_vm.reset();
    m_store.reset(); // the toolkit flushes when the handle goes
    const QByteArray file = readFile(settingsFilePath());
    // The line break in the search text makes the match end there: port=9090 cannot match
    // port=90901.
    const qsizetype g = file.indexOf(group + '\n');
    QVERIFY2(g >= 0, file.constData());
    // Searching from the heading onwards keeps the same text in an earlier section from counting.
    QVERIFY2(file.indexOf(line + '\n', g) > g, file.constData());
}

// Numbers out of range are brought into it (tst_settingsschema); text has no range and is kept as given.
void TstSettings::textIsStoredUnchanged_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("unknown language") << "language" << QVariant(QStringLiteral("pt_BR"));
    QTest::newRow("odd accent") << "accentColor" << QVariant(QStringLiteral("not a colour"));
}

void TstSettings::textIsStoredUnchanged()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QVERIFY(m_vm->setProperty(property.toLatin1(), value));
    m_vm.reset();
    m_store.reset();
    // The value is read through a second store and view model, so it must have been stored and not
    // merely remembered by the first pair.
    Settings store;
    SettingsViewModel vm(&store, nullptr);
    QCOMPARE(vm.property(property.toLatin1()), value);
}

void TstSettings::storeSeesOtherWritersAtOnce()
{
    // Another short-lived handle on the same file (as the update client uses) is seen without a restart.
    {
        QSettings other;
        other.setValue(QStringLiteral("sources/micVolume"), 42);
    }
    // Read through the view model that existed before the other handle wrote, with no reload in
    // between.
    QCOMPARE(m_vm->micVolume(), 42);
    QSignalSpy spy(m_vm.get(), &SettingsViewModel::micVolumeChanged);
    // 42 equals the value the other handle stored, so no signal is due. A comparison with the
    // default of 100 would signal here.
    m_vm->setMicVolume(42);
    QCOMPARE(spy.count(), 0);
    m_vm->setMicVolume(43);
    QCOMPARE(spy.count(), 1);
    // The store is still alive and was not told to sync, yet another handle must already see the
    // new value.
    QCOMPARE(QSettings().value(QStringLiteral("sources/micVolume")).toInt(), 43);
}

void TstSettings::lastHostAndPortAreSeparateKeys()
{
    m_store->setLastHost(QStringLiteral("192.168.1.20"));
    m_store->setPort(9000);
    QCOMPARE(m_store->lastHost(), QStringLiteral("192.168.1.20"));
    QCOMPARE(m_store->port(), 9000);
    // Setting the last used port to 9000 leaves the listening port at its default: the first is
    // kept under connection/lastPort, the second under connection/port.
    QCOMPARE(m_vm->listenPort(), 8080);
    QCOMPARE(QSettings().value(QStringLiteral("connection/lastPort")).toInt(), 9000);
    QCOMPARE(QSettings().value(QStringLiteral("connection/host")).toString(), QStringLiteral("192.168.1.20"));
}

// The file holds the install id and the paired phones: mode 0600 under the usual umask 022, whether the
// store writes it first or finds it readable by others.
void TstSettings::fileIsTheOwnersOnly_data()
{
    QTest::addColumn<int>("initialMode"); // -1: no file yet
    QTest::addColumn<QString>("write");   // "", "sync" or "quit" (the store goes before its queued write)
    QTest::newRow("first write") << -1 << "sync";
    QTest::newRow("first write at quit") << -1 << "quit";
    QTest::newRow("0644 file, at start") << 0644 << "";
    QTest::newRow("0666 file, at start") << 0666 << "";
    QTest::newRow("0644 file, on a write") << 0644 << "sync";
}

void TstSettings::fileIsTheOwnersOnly()
{
    QFETCH(int, initialMode);
    QFETCH(QString, write);
    // With this mask a new file would normally come out as 0644, so a result of 0600 has to come
    // from the store. The mask belongs to the whole process, hence the guard, which restores it
    // even when a check returns early.
    const mode_t oldMask = ::umask(022);
    const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });
    // Masks off the file type and keeps the permission bits; -1 stands for a file that does not
    // exist or cannot be examined.
    const auto modeOf = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    // The pair made by init has to go, so that the new one below starts up with the prepared file
    // in place.
    m_vm.reset();
    m_store.reset();
    if (initialMode >= 0) {
        QFile f(settingsFilePath());
        QVERIFY(QDir().mkpath(QFileInfo(f).absolutePath()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[install]\nid=0f3c\n");
        f.close();
        // Set explicitly because the mask of 022 would turn a requested 0666 into 0644.
        QVERIFY(::chmod(QFile::encodeName(settingsFilePath()).constData(), mode_t(initialMode)) == 0);
        QCOMPARE(modeOf(settingsFilePath()), initialMode);
    }
    // For the rows with an empty write column, starting up is the only step, so the mode must
    // already be corrected here.
    m_store = std::make_unique<Settings>();
    m_vm = std::make_unique<SettingsViewModel>(m_store.get(), nullptr);
    if (!write.isEmpty()) {
        m_vm->setMicVolume(37);
        if (write == QLatin1String("sync")) {
            // Forces the queued write out now and reports whether it succeeded.
            QVERIFY(m_store->sync());
        } else {
            // Destroyed straight after the change, without returning to the event loop, so the
            // value must be written on the way out.
            m_vm.reset();
            m_store.reset();
        }
        // The right mode is not enough: the changed value must also have arrived.
        QCOMPARE(QSettings().value(QStringLiteral("sources/micVolume")).toInt(), 37);
    }
    // The mode is printed in base 8, so a failure reads as 644 and not 420.
    QVERIFY2(modeOf(settingsFilePath()) == 0600,
             qPrintable(QStringLiteral("settings file mode %1, want 600").arg(modeOf(settingsFilePath()), 0, 8)));
}

void TstSettings::launchAtLoginWritesKeepsAndRemovesEntry()
{
    const QString entry = Autostart::entryPath();
    QCOMPARE(entry, qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/Lumenor.desktop"));
    // With the folder gone too, switching on has to create it.
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart")).removeRecursively();

    QSignalSpy spy(m_vm.get(), &SettingsViewModel::launchAtLoginChanged);
    m_vm->setLaunchAtLogin(true);
    QCOMPARE(spy.count(), 1);
    // A build tree (no install tree in this profile): the entry starts this very binary, in the background.
    const QByteArray expected = "[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=Lumenor\n"
                                "Exec=" +
                                lu::test::binDir().toUtf8() + "/tst_settings --background" +
                                "\n"
                                "StartupNotify=false\n"
                                "Hidden=false\n";
    // Compared byte for byte, so a change to the order or the number of lines in the entry has to
    // be made here as well.
    QCOMPARE(readFile(entry), expected);

    // Enabling again changes nothing, so the entry is not touched (a removed file stays removed).
    QFile::remove(entry);
    m_vm->setLaunchAtLogin(true);
    QCOMPARE(spy.count(), 1);
    QVERIFY2(!QFile::exists(entry), "enabling twice rewrote the autostart entry");

    // The entry is already missing at this point, so switching off must cope with having no file
    // to remove and still signal.
    m_vm->setLaunchAtLogin(false);
    QCOMPARE(spy.count(), 2);
    QVERIFY(!QFile::exists(entry));
    m_vm->setLaunchAtLogin(true);
    // A full off and on cycle writes the entry again, unlike the repeated on above.
    QCOMPARE(readFile(entry), expected);
    m_vm->setLaunchAtLogin(false);
    QVERIFY2(!QFile::exists(entry), "disabling left the autostart entry behind");
    QVERIFY(!m_vm->launchAtLogin());
}

void TstSettings::execValueQuotesReservedCharacters_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain path stays unquoted") << "/home/ada/.local/share/lumenor/current/Lumenor"
                                               << "/home/ada/.local/share/lumenor/current/Lumenor";
    QTest::newRow("space") << "/home/ada/My Apps/Lumenor"
                           << "\"/home/ada/My Apps/Lumenor\"";
    // Two layers apply. Quoting turns the inner quote into \" and string escaping then doubles
    // that backslash, so the entry holds two backslashes before the quote.
    QTest::newRow("double quote") << "/opt/a\"b/Lumenor"
                                  << "\"/opt/a\\\\\"b/Lumenor\"";
    QTest::newRow("single quote") << "/home/o'neil/Lumenor"
                                  << "\"/home/o'neil/Lumenor\"";
    // One backslash becomes two by quoting and four by string escaping; the C++ literal doubles
    // them once more.
    QTest::newRow("backslash") << "/opt/a\\b/Lumenor"
                               << "\"/opt/a\\\\\\\\b/Lumenor\"";
    QTest::newRow("dollar") << "/opt/$HOME/Lumenor"
                            << "\"/opt/\\\\$HOME/Lumenor\"";
    QTest::newRow("backtick") << "/opt/`id`/Lumenor"
                              << "\"/opt/\\\\`id\\\\`/Lumenor\"";
    // A percent sign is not a reserved character, so it is doubled against field codes but brings
    // no quotes with it.
    QTest::newRow("percent") << "/opt/100%/Lumenor"
                             << "/opt/100%%/Lumenor";
    QTest::newRow("percent and space") << "/opt/100 %f/Lumenor"
                                       << "\"/opt/100 %%f/Lumenor\"";
    // A tab needs the quotes, but inside them it is written as the string escape \t with a single
    // backslash.
    QTest::newRow("tab") << "/opt/a\tb/Lumenor"
                         << "\"/opt/a\\tb/Lumenor\"";
    QTest::newRow("newline") << "/opt/a\nb/Lumenor"
                             << "\"/opt/a\\nb/Lumenor\"";
    // Inside quotes these need no further escape; only the double quote, backtick, dollar and
    // backslash do.
    QTest::newRow("shell characters") << "/opt/a&b;c|d<e>f*?#~/Lumenor"
                                      << "\"/opt/a&b;c|d<e>f*?#~/Lumenor\"";
    QTest::newRow("non-ASCII") << QStringLiteral("/home/zoë/Lumenor") << QStringLiteral("/home/zoë/Lumenor");
}

void TstSettings::execValueQuotesReservedCharacters()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    const QString value = Autostart::desktopExecValue(program);
    // Checked in two ways: against the exact text, and below by reading it back, which must give
    // the program as one single argument.
    QCOMPARE(value, exec);
    QVERIFY2(!value.contains(QLatin1Char('\n')), "the Exec value would break the entry's line");
    const QStringList args = parseExecValue(value);
    QVERIFY2(args == QStringList{program},
             qPrintable(
                 QStringLiteral("a launcher would start %1 instead of %2").arg(args.join(QLatin1Char('|')), program)));
}

void TstSettings::autostartEntryStartsProgramFromAwkwardPath()
{
    // The real thing: the program sits in a folder whose name needs quoting, enables launch at login itself,
    // and a desktop-entry launcher must start that very program from the entry.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    // Skipped and not failed, since the remaining steps depend on a tool outside the program.
    if (gio.isEmpty())
        QSKIP("gio (libglib2.0-bin) is not installed; no desktop-entry launcher to start the entry with");

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // One folder name combines a space, both kinds of quote, a backslash, a dollar and backticks,
    // so quoting and both escape layers are all used at once.
    const QString dir = root.path() + QStringLiteral("/My Apps \"q\" it's \\ $HOME `x`");
    QVERIFY(QDir().mkpath(dir));
    const QString program = dir + QStringLiteral("/Lumenor");
    // The copy is this test binary; its main recognises the option and the variable used below and
    // then runs no tests.
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));

    const QString config = root.path() + QStringLiteral("/config");
    // The child gets its own home and configuration folder, so its entry and settings stay apart
    // from those of the running tests.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("HOME"), root.path());

    QProcess enable;
    enable.setProcessEnvironment(env);
    enable.start(program, {QStringLiteral("--enable-launch-at-login")});
    // Also false when the program could not be started at all, so the exit code below belongs to a
    // run that really ended.
    QVERIFY(enable.waitForFinished(20000));
    QCOMPARE(enable.exitCode(), 0);

    const QString entry = config + QStringLiteral("/autostart/Lumenor.desktop");
    const QString exec = execLine(readFile(entry));
    QVERIFY2(exec.startsWith(QLatin1Char('"')), qPrintable("Exec is not quoted: " + exec));
    QCOMPARE(parseExecValue(exec), (QStringList{program, QStringLiteral("--background")}));

    const QString probe = root.path() + QStringLiteral("/started");
    // Added only after the enabling run: main looks at this variable first, so with it set that
    // run would have written the probe and no entry.
    env.insert(QStringLiteral("LU_AUTOSTART_PROBE"), probe);
    QProcess launch;
    launch.setProcessEnvironment(env);
    launch.start(gio, {QStringLiteral("launch"), entry});
    QVERIFY(launch.waitForFinished(20000));
    QVERIFY2(launch.exitCode() == 0, launch.readAllStandardError().constData());
    // The launcher may return before the started program has got this far, so the probe file is
    // waited for.
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(probe), "the launcher did not start the program from the entry", 10000);
    // The first line of the probe is the path of the program that ran, which shows that this copy
    // was started and no other.
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(readFile(probe)).section(QLatin1Char('\n'), 0, 0), program, 5000);
}

void TstSettings::installedTreeStartsTheLauncherThroughCurrent_data()
{
    QTest::addColumn<bool>("olderEntry");
    QTest::newRow("switched on in the installed program") << false;
    // An entry written by a version that named its own binary: rewritten at the next start.
    QTest::newRow("entry of an older version") << true;
}

void TstSettings::installedTreeStartsTheLauncherThroughCurrent()
{
    QFETCH(bool, olderEntry);
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        QSKIP("gio (libglib2.0-bin) is not installed; no desktop-entry launcher to start the entry with");

    // The per-user install tree as install.sh lays it out, in a home whose name needs quoting.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The space and the apostrophe both force quotes around the Exec path.
    const QString home = root.path() + QStringLiteral("/Ada's home");
    const QString install = home + QStringLiteral("/.local/share/Lumenor");
    const QString version = install + QStringLiteral("/versions/1.4.0");
    QVERIFY(QDir().mkpath(version));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), version + QStringLiteral("/Lumenor")));
    QVERIFY(QFile::setPermissions(version + QStringLiteral("/Lumenor"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The launcher script is the real one from the source tree, so its behaviour is tested
    // together with the entry.
    QVERIFY(QFile::copy(lu::test::sourceDir() + QStringLiteral("/packaging/lumenor.sh"),
                        version + QStringLiteral("/lumenor.sh")));
    QVERIFY(QFile::setPermissions(version + QStringLiteral("/lumenor.sh"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The link target is relative and is resolved from the install folder, so current leads to
    // versions/1.4.0 inside this tree.
    QVERIFY(QFile::link(QStringLiteral("versions/1.4.0"), install + QStringLiteral("/current")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    // Without this variable the data folder falls back to .local/share under the home set above,
    // which is where the tree was built.
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    const QString entry = home + QStringLiteral("/.config/autostart/Lumenor.desktop");
    if (olderEntry) {
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/autostart")));
        QFile old(entry);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old entry names a version folder that does not exist in this tree, so it could not
        // start anything if it were left alone.
        old.write("[Desktop Entry]\nType=Application\nName=Lumenor\nExec=\"" + install.toUtf8() +
                  "/versions/1.0.0/Lumenor\"\n");
        old.close();
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/Quillon Software")));
        QFile conf(home + QStringLiteral("/.config/Quillon Software/Lumenor.conf"));
        // The setting is already on, so the child's request to switch it on changes nothing and
        // writes no entry. The old entry must therefore be corrected by the start itself.
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[appearance]\nlaunchAtLogin=true\n");
    }

    // The program as the launcher starts it, through current.
    QProcess enable;
    enable.setProcessEnvironment(env);
    // Started through the link, although the real file lies under versions/1.4.0. The entry must
    // still name current, so that it stays valid when the link moves to another version.
    enable.start(install + QStringLiteral("/current/Lumenor"), {QStringLiteral("--enable-launch-at-login")});
    QVERIFY(enable.waitForFinished(20000));
    QCOMPARE(enable.exitCode(), 0);
    // Desktop Entry rules: the path holds a quote, so it is double-quoted (a single quote needs no escape).
    QCOMPARE(execLine(readFile(entry)),
             QStringLiteral("\"") + install + QStringLiteral("/current/lumenor.sh\" --background"));

    // Started the way a session starts it: through the launcher (its library paths) and in the background.
    const QString probe = root.path() + QStringLiteral("/started");
    env.insert(QStringLiteral("LU_AUTOSTART_PROBE"), probe);
    QProcess launch;
    launch.setProcessEnvironment(env);
    launch.start(gio, {QStringLiteral("launch"), entry});
    QVERIFY(launch.waitForFinished(20000));
    QVERIFY2(launch.exitCode() == 0, launch.readAllStandardError().constData());
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(probe), "the launcher did not start the program from the entry", 10000);
    // The probe has three lines: program path, options and QML import path. value() gives an empty
    // string for a missing line instead of failing.
    const QStringList seen = QString::fromUtf8(readFile(probe)).split(QLatin1Char('\n'));
    QCOMPARE(seen.value(1), QStringLiteral("--background"));
    // The launcher exports no search path any more (RUNPATH and qt.conf find the shipped libraries).
    QCOMPARE(seen.value(2), QString());
}

void TstSettings::unwritableSettingsAreReportedOnce()
{
    const auto log = lu::test::captureLog(0);
    QCOMPARE(m_vm->saveError(), QString());
    QSignalSpy failed(m_store.get(), &Settings::saveFailed);
    QSignalSpy changed(m_vm.get(), &SettingsViewModel::saveErrorChanged);
    // The folder cannot be written, even by root: its path is now a plain file.
    const QString folder = QFileInfo(settingsFilePath()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    // The real folder is moved aside and a plain file takes its name, so nothing can be created
    // below that path.
    QVERIFY(QDir().rename(folder, folder + QStringLiteral(".aside")));
    // Runs even when a check fails, so later tests get a writable profile back. The file has to go
    // first, because the folder cannot take its name again while it is in use.
    const auto restore = qScopeGuard([&] {
        QFile::remove(folder);
        QDir().rename(folder + QStringLiteral(".aside"), folder);
    });
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    m_vm->setMicVolume(40);
    // The failure arrives after the setter has returned, so the test lets events run until the
    // signal comes.
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_vm->saveError(), settingsFilePath());
    m_vm->setMicVolume(60);
    // Inverting the current value makes this a real change, so another save is due, which will
    // fail as well.
    m_vm->setDarkTheme(!m_vm->darkTheme());
    // Gives the queued saves time to run; without the wait the count below would hold simply
    // because nothing had been tried yet.
    QTest::qWait(50);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(log->count(QStringLiteral("[warning] Settings cannot be saved to %1").arg(settingsFilePath())), 1);
    // A later start says so before anything is changed.
    Settings next;
    QCOMPARE(next.saveError(), settingsFilePath());
}

int main(int argc, char** argv)
{
    // Started from the autostart entry by the launcher: say who we are and stop.
    if (qEnvironmentVariableIsSet("LU_AUTOSTART_PROBE")) {
        // Needed before applicationFilePath() and arguments() can answer.
        QCoreApplication app(argc, argv);
        // Written under a temporary name and renamed when complete, so the waiting test cannot
        // find a half-written probe.
        QFile out(qEnvironmentVariable("LU_AUTOSTART_PROBE") + QStringLiteral(".part"));
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        // Who was started, with which options, and through which launcher (it sets the QML path).
        out.write(QCoreApplication::applicationFilePath().toUtf8() + '\n' +
                  QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).toUtf8() + '\n' +
                  qgetenv("QML_IMPORT_PATH"));
        out.close();
        return out.rename(qEnvironmentVariable("LU_AUTOSTART_PROBE")) ? 0 : 1;
    }
    // Handled before the temporary profile is set up, because this run must write to the profile
    // its caller put in the environment.
    if (argc > 1 && std::strcmp(argv[1], "--enable-launch-at-login") == 0) {
        QCoreApplication app(argc, argv);
        // Both names form part of the settings path, so they must be set before the store is
        // created.
        app.setOrganizationName(QStringLiteral("Quillon Software"));
        app.setApplicationName(QStringLiteral("Lumenor"));
        Settings store;
        SettingsViewModel vm(&store, nullptr);
        vm.setLaunchAtLogin(true);
        // The exit code comes from reading the setting back, so the caller can tell whether it was
        // kept.
        return vm.launchAtLogin() ? 0 : 1;
    }

    // Never the user's own profile: settings and autostart go to a throw-away configuration directory.
    QTemporaryDir profile;
    // Stops here instead of running on, since the tests clear the settings and delete the
    // autostart entry of whatever profile is in force.
    if (!profile.isValid())
        return 1;
    // Set before the first QSettings object, which takes its path from this variable.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(profile.path() + QStringLiteral("/config")));
    // The home folder is replaced too, so an install tree in the real one cannot change which
    // program the autostart entry names.
    qputenv("HOME", QFile::encodeName(profile.path()));
    QCoreApplication app(argc, argv);
    // These names must agree with the path built in settingsFilePath(), or the tests would look at
    // a file the store does not use.
    app.setOrganizationName(QStringLiteral("Quillon Software"));
    app.setApplicationName(QStringLiteral("Lumenor"));
    TstSettings tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settings.moc"
