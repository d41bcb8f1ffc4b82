/*
 * Reads the arguments into a CommandLine value and prints the answers that need no more than text.
 * parse() first strips Qt's own options, lets QCommandLineParser split the rest, then checks stray
 * arguments and the use of --json before it picks one Action. A failed check returns at once with
 * Usage, an error line and the help text, and the flags keep their defaults. printAnswer() then
 * turns Help, Version or Usage into output and an exit code; the other actions are left to the
 * caller.
 */
#include "app/CommandLine.h"

#include "app/AppInfo.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace {

// Qt's own options, which QGuiApplication takes off the command line, and whether each takes a value.
const struct {
    const char* name;
    bool takesValue;
} kQtOptions[] = {{"platform", true},      {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
                  {"qmljsdebugger", true}, {"qwindowgeometry", true},    {"qwindowtitle", true},  {"qwindowicon", true},
                  {"display", true},       {"geometry", true},           {"session", true},       {"reverse", false}};

// Compares each argument with the table in its one-dash and two-dash forms and keeps the rest in
// order. The program name in front passes through too, as the parser expects it there.
QStringList withoutQtOptions(const QStringList& args)
{
    QStringList out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        bool qt = false;
        for (const auto& o : kQtOptions) {
            const QString name = QLatin1String(o.name);
            if (a == QLatin1Char('-') + name || a == QStringLiteral("--") + name) {
                qt = true;
                // Steps over the value as well: for "-platform offscreen" both go, for "-reverse"
                // just the one. When the option is the last argument, the extra step merely ends
                // the loop.
                i += o.takesValue ? 1 : 0;
                break;
            }
            // The joined form, "--platform=offscreen", is one argument, so nothing further is
            // skipped.
            if (o.takesValue && (a.startsWith(QLatin1Char('-') + name + QLatin1Char('=')) ||
                                 a.startsWith(QStringLiteral("--") + name + QLatin1Char('=')))) {
                qt = true;
                break;
            }
        }
        if (!qt)
            out.append(a);
    }
    return out;
}

// What a launcher passes for a desktop entry's %U: a URL with "scheme://" or "file:", or a local path. A
// host name or "host:port" is neither, so a mistyped option or a phone's address is still an error.
bool isLauncherArgument(const QString& arg)
{
    // "phone:8080" lacks the "://" and fails unless a file has that name; relative paths are
    // looked up from the current directory.
    static const QRegularExpression url(QStringLiteral("^([a-zA-Z][a-zA-Z0-9+.-]*://|file:)"));
    return url.match(arg).hasMatch() || (!arg.isEmpty() && QFileInfo::exists(arg));
}

} // namespace

CommandLine CommandLine::parse(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        AppInfo::displayNameText() + QStringLiteral(": ") +
        QStringLiteral("your phone as this computer's webcam, microphone and loudspeaker."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version and exit."));
    const QCommandLineOption doctor(QStringLiteral("doctor"),
                                    QStringLiteral("Check what the camera, the microphone and discovery need on this "
                                                   "machine, print the fixes and exit (1 when a check failed)."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("With --doctor: print the report as JSON; with --pair: print "
                                                 "{\"url\", \"expires\", \"fingerprint\"}."));
    const QCommandLineOption pair(QStringLiteral("pair"),
                                  QStringLiteral("Turn on the phone server for browsers in the running Lumenor "
                                                 "(starting one in the background if none runs), print the "
                                                 "pairing address and its QR code, and exit."));
    const QCommandLineOption connect(
        QStringLiteral("connect"),
        QStringLiteral("Connect to the phone at HOST[:PORT] at start-up (IPv6 in brackets)."),
        QStringLiteral("HOST[:PORT]"));
    const QCommandLineOption background(QStringLiteral("background"),
                                        QStringLiteral("Start without raising the window."));
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Log debug lines too."));
    // Given by lu-updater to the version it has just switched to.
    QCommandLineOption justUpdated(QStringLiteral("just-updated"), QStringLiteral("Started by lu-updater."),
                                   QStringLiteral("VERSION"));
    // Missing from the help, yet still accepted, so that a start by lu-updater does not end in
    // Usage.
    justUpdated.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({help, version, doctor, json, pair, connect, background, verbose, justUpdated});

    CommandLine cli;
    // Without an application object the parser cannot know the program's name.
    cli.m_helpText = parser.helpText().replace(QStringLiteral("<executable_name>"), AppInfo::nameText());
    // parse() reports a bad option by returning false, whereas process() would print and exit by
    // itself.
    if (!parser.parse(withoutQtOptions(args))) {
        cli.m_action = Action::Usage;
        cli.m_error = parser.errorText();
        return cli;
    }
    // One argument that is not a launcher's is enough to refuse the whole line, even after others
    // were accepted.
    for (const QString& arg : parser.positionalArguments()) {
        if (!isLauncherArgument(arg)) {
            cli.m_action = Action::Usage;
            cli.m_error = QStringLiteral("Unexpected argument '%1'.").arg(arg);
            return cli;
        }
        cli.m_ignored.append(arg);
    }
    // This runs before the action is chosen, so "--json --help" is a Usage error and not a help
    // request.
    if (parser.isSet(json) && !parser.isSet(doctor) && !parser.isSet(pair)) {
        cli.m_action = Action::Usage;
        cli.m_error = QStringLiteral("--json goes with --doctor.");
        return cli;
    }
    // The first match wins: "--pair --doctor" gives Doctor. With none of the four the action stays
    // Window.
    if (parser.isSet(help))
        cli.m_action = Action::Help;
    else if (parser.isSet(version))
        cli.m_action = Action::Version;
    else if (parser.isSet(doctor))
        cli.m_action = Action::Doctor;
    else if (parser.isSet(pair))
        cli.m_action = Action::Pair;
    cli.m_json = parser.isSet(json);
    cli.m_background = parser.isSet(background);
    cli.m_verbose = parser.isSet(verbose);
    cli.m_connect = parser.value(connect);
    return cli;
}

CommandLine CommandLine::parse(int argc, char* argv[])
{
    // QCoreApplication::arguments() needs an application object, so argv is decoded here instead.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return parse(args);
}

int CommandLine::printAnswer() const
{
    switch (m_action) {
    case Action::Help:
        std::fputs(m_helpText.toLocal8Bit().constData(), stdout);
        return 0;
    case Action::Version:
        // The temporary byte arrays live until the call ends, so their constData() pointers hold
        // for the whole printf().
        std::printf("%s %s\n", AppInfo::displayNameText().toLocal8Bit().constData(),
                    AppInfo::versionText().toLocal8Bit().constData());
        return 0;
    case Action::Usage:
        std::fprintf(stderr, "Lumenor: %s\n\n%s", m_error.toLocal8Bit().constData(),
                     m_helpText.toLocal8Bit().constData());
        return 2;
    // These print nothing here; the caller must look at action() first, since the 0 says nothing
    // about them.
    case Action::Window:
    case Action::Doctor:
    case Action::Pair:
        break;
    }
    return 0;
}
