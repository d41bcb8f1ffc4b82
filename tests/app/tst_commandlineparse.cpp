// How the command line is read where the program-level tests (tests/doctor/tst_commandline) cannot see
// it: options that contradict each other, values an option does not take or lacks, and Qt's own options
// with their values passed over.

#include "app/CommandLine.h"

#include <QTest>

Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLineParse : public QObject {
    Q_OBJECT

    static QString actionName(CommandLine::Action a)
    {
        switch (a) {
        case CommandLine::Action::Window:
            return QStringLiteral("the window");
        case CommandLine::Action::Help:
            return QStringLiteral("the help");
        case CommandLine::Action::Version:
            return QStringLiteral("the version");
        case CommandLine::Action::Doctor:
            return QStringLiteral("the doctor");
        case CommandLine::Action::Usage:
            return QStringLiteral("a usage error");
        }
        return QStringLiteral("?");
    }

private slots:
    void parse_data();
    void parse();
    void helpLeavesOutTheUpdatersOption();
};

void TestCommandLineParse::parse_data()
{
    using A = CommandLine::Action;
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("error");
    // "json", "background", "verbose" for the flags that come out set; the address --connect gives.
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("connect");

    // Several answers asked for at once: help before version before the doctor.
    QTest::newRow("--help wins over --version")
        << QStringList{"--version", "--help"} << A::Help << "" << QStringList{} << "";
    QTest::newRow("-h wins over --doctor") << QStringList{"--doctor", "-h"} << A::Help << "" << QStringList{} << "";
    QTest::newRow("--version wins over --doctor")
        << QStringList{"--doctor", "--version"} << A::Version << "" << QStringList{} << "";
    QTest::newRow("--doctor --json") << QStringList{"--json", "--doctor"} << A::Doctor << "" << QStringList{"json"}
                                     << "";
    // A wrong command line is reported even beside --help.
    QTest::newRow("--json beside --help")
        << QStringList{"--help", "--json"} << A::Usage << "--json goes with --doctor." << QStringList{} << "";
    QTest::newRow("--pair --json") << QStringList{"--pair", "--json"} << A::Pair << "" << QStringList{"json"} << "";
    QTest::newRow("--pair") << QStringList{"--pair"} << A::Pair << "" << QStringList{} << "";
    QTest::newRow("--doctor wins over --pair")
        << QStringList{"--pair", "--doctor"} << A::Doctor << "" << QStringList{} << "";
    QTest::newRow("stray argument beside --help") << QStringList{"--help", "phone.local"} << A::Usage
                                                  << "Unexpected argument 'phone.local'." << QStringList{} << "";
    QTest::newRow("stray argument after --doctor --json") << QStringList{"--doctor", "--json", "extra"} << A::Usage
                                                          << "Unexpected argument 'extra'." << QStringList{} << "";

    // What a launcher passes for the desktop entry's %U is passed over; anything else is still a mistake.
    QTest::newRow("a web address") << QStringList{"https://example.org/call?id=7"} << A::Window << "" << QStringList{}
                                   << "";
    QTest::newRow("a file URL and --verbose")
        << QStringList{"file:///home/me/clip.mp4", "--verbose"} << A::Window << "" << QStringList{"verbose"} << "";
    // This very source file: a local path that exists wherever the suite runs.
    QTest::newRow("an existing file") << QStringList{QStringLiteral(__FILE__)} << A::Window << "" << QStringList{}
                                      << "";
    QTest::newRow("a file that is not there") << QStringList{"/nonexistent/clip.mp4"} << A::Usage
                                              << "Unexpected argument '/nonexistent/clip.mp4'." << QStringList{} << "";
    QTest::newRow("host:port is no URL") << QStringList{"phone.local:8080"} << A::Usage
                                         << "Unexpected argument 'phone.local:8080'." << QStringList{} << "";
    QTest::newRow("a URL, then a stray argument") << QStringList{"https://example.org", "extra"} << A::Usage
                                                  << "Unexpected argument 'extra'." << QStringList{} << "";

    // Values: lu-updater always names the version; a switch takes none.
    QTest::newRow("--just-updated without a version")
        << QStringList{"--just-updated"} << A::Usage << "Missing value after '--just-updated'." << QStringList{} << "";
    QTest::newRow("--just-updated with a version")
        << QStringList{"--just-updated", "1.3.0", "--background"} << A::Window << "" << QStringList{"background"} << "";
    QTest::newRow("--verbose with a value")
        << QStringList{"--verbose=yes"} << A::Usage << "Unexpected value after '--verbose'." << QStringList{} << "";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << A::Usage << "Unknown option 'x'." << QStringList{} << "";
    QTest::newRow("window options together") << QStringList{"--verbose", "--connect", "[::1]:9000", "--background"}
                                             << A::Window << "" << QStringList{"background", "verbose"} << "[::1]:9000";
    QTest::newRow("the last --connect counts") << QStringList{"--connect=phone-a", "--connect", "phone-b:8090"}
                                               << A::Window << "" << QStringList{} << "phone-b:8090";

    // Qt's own options are QGuiApplication's: passed over with their values, whatever those look like.
    QTest::newRow("a Qt option's value that looks like an option")
        << QStringList{"-qwindowtitle", "--frobnicate", "--verbose"} << A::Window << "" << QStringList{"verbose"} << "";
    QTest::newRow("a Qt option with '='")
        << QStringList{"--platform=offscreen", "--background"} << A::Window << "" << QStringList{"background"} << "";
    QTest::newRow("-display and its value")
        << QStringList{"-display", ":0", "--version"} << A::Version << "" << QStringList{} << "";
    // -reverse takes no value: what follows it is read as ours.
    QTest::newRow("-reverse then a stray argument") << QStringList{"-reverse", "phone.local"} << A::Usage
                                                    << "Unexpected argument 'phone.local'." << QStringList{} << "";
    QTest::newRow("-reverse then --background")
        << QStringList{"-reverse", "--background"} << A::Window << "" << QStringList{"background"} << "";
}

void TestCommandLineParse::parse()
{
    QFETCH(QStringList, args);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, error);
    QFETCH(QStringList, flags);
    QFETCH(QString, connect);

    const CommandLine cli = CommandLine::parse(QStringList{"Lumenor"} + args);
    const QString command = QStringLiteral("Lumenor ") + args.join(QLatin1Char(' '));
    QVERIFY2(cli.action() == action,
             qPrintable(QStringLiteral("%1 asks for %2, want %3 (error: '%4')")
                            .arg(command, actionName(cli.action()), actionName(action), cli.error())));
    QCOMPARE(cli.error(), error);
    QStringList set;
    if (cli.json())
        set << QStringLiteral("json");
    if (cli.background())
        set << QStringLiteral("background");
    if (cli.verbose())
        set << QStringLiteral("verbose");
    QVERIFY2(set == flags, qPrintable(QStringLiteral("%1 sets {%2}, want {%3}")
                                          .arg(command, set.join(QLatin1Char(' ')), flags.join(QLatin1Char(' ')))));
    QCOMPARE(cli.connect(), connect);
    // Without --connect there is nothing to connect to at start-up (main tells the two apart).
    if (!args.join(QLatin1Char(' ')).contains(QStringLiteral("--connect")))
        QVERIFY2(cli.connect().isNull(), qPrintable(command + " gives an address: " + cli.connect()));
}

// lu-updater's option is for lu-updater; a user reading --help never needs it.
void TestCommandLineParse::helpLeavesOutTheUpdatersOption()
{
    const QString help = CommandLine::parse(QStringList{"Lumenor", "--help"}).helpText();
    QVERIFY2(help.contains(QStringLiteral("  --background ")), qPrintable(help));
    QVERIFY2(!help.contains(QStringLiteral("just-updated")), qPrintable(help));
    QVERIFY2(!help.contains(QStringLiteral("VERSION")), qPrintable(help));
}

QTEST_GUILESS_MAIN(TestCommandLineParse)
#include "tst_commandlineparse.moc"
