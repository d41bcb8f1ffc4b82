// Entry point of Lumenor: brings the process up in a fixed order and tears it down in reverse.

#include "app/AppInfo.h"
#include "app/CommandLine.h"
#include "app/HeapSettings.h"
#include "app/QmlDevMode.h"
#include "app/SceneGraphChoice.h"
#include "app/SingleInstance.h"
#include "app/WaylandInputGuard.h"
#include "app/WindowPresenter.h"
#include "base/DataFile.h"
#include "base/LibavLog.h"
#include "base/Logger.h"
#include "doctor/Doctor.h"
#include "network/QrCode.h"
#include "updater/InstallLayout.h"
#include "updater/UpdateChecker.h"
#include "viewmodels/AppController.h"
#include "viewmodels/BrowserPhonesViewModel.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsViewModel.h"
#include "viewmodels/SetupCheckViewModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QResource>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <memory>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

// Registers the native types of "Lumenor.Studio" before main runs.
void qml_register_types_Lumenor_Studio();

namespace {

const bool s_qmlTypesRegistered = (qml_register_types_Lumenor_Studio(), true);

const QString kResourceBundle = QStringLiteral("lumenor.rcc");

bool registerResourceBundle()
{
    const QString path = DataFile::find(kResourceBundle);
    if (path.isEmpty() || !QResource::registerResource(path)) {
        const QStringList looked = DataFile::candidates(kResourceBundle, QCoreApplication::applicationDirPath());
        LU_CRITICAL("Missing or unreadable resource bundle: {}",
                    path.isEmpty() ? looked.join(QStringLiteral(" or ")) : path);
        LU_CRITICAL("Lumenor cannot start without lumenor.rcc next to the binary or in <prefix>/share/lumenor.");
        return false;
    }
    LU_INFO("Registered resource bundle: {}", path);
    return true;
}

void loadFonts()
{
    static const char* const kFonts[] = {"Geist-Regular.ttf", "Geist-Medium.ttf",      "Geist-SemiBold.ttf",
                                         "Geist-Bold.ttf",    "GeistMono-Regular.ttf", "GeistMono-Medium.ttf"};
    for (const char* file : kFonts) {
        const QString path = QStringLiteral(":/qt/qml/Lumenor/Studio/resources/fonts/") + QLatin1String(file);
        if (QFontDatabase::addApplicationFont(path) < 0)
            LU_WARN("Failed to load font {}", path);
    }
}

void loadTranslation(QCoreApplication& app, QTranslator& translator, const QString& language)
{
    QCoreApplication::removeTranslator(&translator);
    const QString resolved = language.isEmpty() ? QLocale::system().name() : language;
    const QString dir = QStringLiteral(":/i18n");
    bool loaded = translator.load(QStringLiteral("lumenor_") + resolved, dir);
    if (!loaded) {
        const QString shortName = resolved.size() > 2 ? resolved.left(2) : resolved;
        loaded = translator.load(QStringLiteral("lumenor_") + shortName, dir);
    }
    if (loaded) {
        app.installTranslator(&translator);
        LU_INFO("Loaded translation for locale: {}", resolved);
    } else {
        LU_INFO("No translation for locale {}, using source strings", resolved);
    }
}

// "--connect HOST[:PORT]" connects at start-up as a manual connection would; the port defaults to the
// listen-port setting. "[v6-address]:PORT" takes an IPv6 address with a port.
void connectFromCommandLine(AppController* controller, const QString& value)
{
    if (value.isNull())
        return;
    controller->connectManual(value);
}

// `Lumenor --doctor`: the set-up report on standard output, without a display or a window. Exit 0 when
// nothing failed, 1 otherwise. Texts come in the user's language when the resource bundle is there.
int runDoctor(int argc, char* argv[], bool json)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(AppInfo::nameText());
    QCoreApplication::setApplicationVersion(AppInfo::versionText());
    QCoreApplication::setOrganizationName(AppInfo::organizationText());
    QCoreApplication::setOrganizationDomain(AppInfo::domainText());
    QResource::registerResource(DataFile::find(kResourceBundle));
    QTranslator translator;
    loadTranslation(app, translator, QSettings().value(QStringLiteral("appearance/language")).toString());

    Settings settings(nullptr);
    SettingsViewModel settingsModel(&settings, nullptr);
    const DoctorReport report = Doctor(SetupCheckViewModel::environmentFor(&settings, &settingsModel)).run();
    const QByteArray out = json ? report.toJson() : report.toText().toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fflush(stdout);
    return report.exitCode();
}

// `Lumenor --pair [--json]`: the running Lumenor (one is started in the background when none runs)
// turns its phone server for browsers on and answers with the pairing address; printed with its QR
// code, or as JSON. Needs no display here.
int runPair(int argc, char* argv[], bool json)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(AppInfo::nameText());
    QCoreApplication::setOrganizationName(AppInfo::organizationText());
    QCoreApplication::setOrganizationDomain(AppInfo::domainText());
    const QStringList request{QCoreApplication::applicationFilePath(), QStringLiteral("--pair")};
    QByteArray answer;
    bool passed = false;
    {
        auto probe = std::make_unique<SingleInstance>();
        if (probe->claim()) {
            // Nobody runs: let go of the claim, start Lumenor in the background, ask it once it listens.
            probe = std::make_unique<SingleInstance>();
            // Its log is not this command's answer.
            QProcess background;
            background.setProgram(QCoreApplication::applicationFilePath());
            background.setArguments({QStringLiteral("--background")});
            background.setStandardOutputFile(QProcess::nullDevice());
            background.setStandardErrorFile(QProcess::nullDevice());
            if (!background.startDetached()) {
                std::fputs("Lumenor: could not start Lumenor in the background\n", stderr);
                return 1;
            }
        }
        // A fresh start needs a few seconds before it listens (window, audio, camera).
        const QDeadlineTimer deadline(30000);
        while (!passed && !deadline.hasExpired())
            passed = probe->handOver(request, &answer) && !answer.isEmpty();
    }
    const QJsonObject o = QJsonDocument::fromJson(answer).object();
    if (!passed || o.contains(QStringLiteral("error")) || o.value(QStringLiteral("url")).toString().isEmpty()) {
        std::fprintf(stderr, "Lumenor: the phone server did not start: %s\n",
                     o.value(QStringLiteral("error")).toString().toLocal8Bit().constData());
        return 1;
    }
    if (json) {
        std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
        return 0;
    }
    const QString url = o.value(QStringLiteral("url")).toString();
    std::printf("Open this address on the phone (valid until %s):\n%s\n\n%s\nCertificate fingerprint (SHA-256): %s\n",
                o.value(QStringLiteral("expires")).toString().toLocal8Bit().constData(), url.toUtf8().constData(),
                QrCode::encode(url).toTerminalText().toUtf8().constData(),
                o.value(QStringLiteral("fingerprint")).toString().toLatin1().constData());
    return 0;
}

// SIGTERM (log-out, system shutdown, `kill`), SIGHUP and SIGINT end the event loop normally, so that teardown
// runs: the virtual camera is closed and audio routing is restored instead of being left for the next
// start to repair. The handler only writes a byte; the notifier quits on the GUI thread.
int s_signalPipe[2] = {-1, -1};

void onQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(s_signalPipe[1], &byte, 1);
}

void quitOnTerminationSignals(QCoreApplication* app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [notifier] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(s_signalPipe[0], &byte, 1);
        notifier->setEnabled(false);
        LU_INFO("Termination signal received, shutting down");
        QCoreApplication::quit();
    });
    struct sigaction sa {};
    sa.sa_handler = onQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    // The terminal or session went away: same orderly teardown.
    ::sigaction(SIGHUP, &sa, nullptr);
}

} // namespace

int main(int argc, char* argv[])
{
    HeapSettings::apply();
    const CommandLine cli = CommandLine::parse(argc, argv);
    switch (cli.action()) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
    case CommandLine::Action::Usage:
        return cli.printAnswer();
    case CommandLine::Action::Doctor:
        return runDoctor(argc, argv, cli.json());
    case CommandLine::Action::Pair:
        return runPair(argc, argv, cli.json());
    case CommandLine::Action::Window:
        break;
    }

    // Debug lines only when asked for: a desktop session sends standard output to the journal. The
    // variable reaches a Lumenor that lu-updater restarts, too.
    const bool verbose = cli.verbose() || qEnvironmentVariableIntValue("LUMENOR_VERBOSE") > 0;
    Logger::init(verbose ? Logger::Debug : Logger::Info);
    LibavLog::install();

    // Before the application object: Qt picks its input method when it connects to the display.
    WaylandInputGuard::apply();
    // QApplication rather than QGuiApplication: the tray icon of a start at login is a widget.
    auto app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(AppInfo::nameText());
    QGuiApplication::setApplicationDisplayName(AppInfo::displayNameText());
    QCoreApplication::setApplicationVersion(AppInfo::versionText());
    QCoreApplication::setOrganizationName(AppInfo::organizationText());
    QCoreApplication::setOrganizationDomain(AppInfo::domainText());
    // The desktop entry's id: Wayland compositors match the window to its launcher and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("software.quillon.Lumenor"));

    auto instance = std::make_unique<SingleInstance>();
    if (!instance->claim()) {
        const bool passed = instance->handOver(QCoreApplication::arguments());
        std::puts(passed ? "Lumenor is already running: its window was brought to the front"
                         : "Lumenor is already running but did not answer");
        instance.reset();
        app.reset();
        Logger::shutdown();
        return passed ? 0 : 1;
    }
    // Logged by the running instance only: a start that hands over says one line and ends.
    LU_INFO("{} v{} starting", AppInfo::displayNameText(), AppInfo::versionText());
    for (const QString& arg : cli.ignoredArguments())
        LU_INFO("Ignoring {}: Lumenor opens no files or addresses given on its command line", arg);
    quitOnTerminationSignals(app.get());

    // Early, before anything slow: lu-updater takes the sentinel's disappearance as a good start.
    UpdateChecker::clearPendingVerifyIfJustUpdated(QCoreApplication::arguments());
    const QString installRoot = lu::installRoot();
    if (lu::repairCurrentSymlinkIfDangling(installRoot, QCoreApplication::applicationFilePath()))
        LU_INFO("Repaired dangling 'current' symlink to the running version");

    SceneGraphChoice::apply();

    if (!registerResourceBundle()) {
        app.reset();
        Logger::shutdown();
        return 2;
    }

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Lumenor/Studio/resources/images/Logo.svg")));
    loadFonts();
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(15);
    QGuiApplication::setFont(font);

    auto translator = std::make_unique<QTranslator>();
    loadTranslation(*app, *translator, QSettings().value(QStringLiteral("appearance/language")).toString());

    auto engine = std::make_unique<QQmlApplicationEngine>();
    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreationFailed, app.get(),
        [] {
            LU_CRITICAL("QML root object failed to load");
            QCoreApplication::exit(1);
        },
        Qt::QueuedConnection);
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));

    AppController* controller = AppController::create(engine.get(), engine.get());
    QObject::connect(controller->settingsModel(), &SettingsViewModel::languageChanged, app.get(),
                     [&app, &translator, &engine, controller] {
                         loadTranslation(*app, *translator, controller->settingsModel()->language());
                         engine->retranslate();
                     });
    connectFromCommandLine(controller, cli.connect());
    instance->setPairingAnswer([controller](std::function<void(const QByteArray&)> done) {
        controller->browserPhonesModel()->pairForCommandLine(
            [done](const QJsonObject& o) { done(QJsonDocument(o).toJson(QJsonDocument::Compact)); });
    });

    auto devMode = std::make_unique<QmlDevMode>();
    if (QmlDevMode::active())
        devMode->install(engine.get());

    UpdateChecker* updateChecker = UpdateChecker::instance();
    QTimer::singleShot(0, updateChecker, &UpdateChecker::start);
    QObject::connect(app.get(), &QCoreApplication::aboutToQuit, updateChecker, &UpdateChecker::applyPendingOnQuit);

    // "--background": the start at login, without raising the window.
    auto presenter = std::make_unique<WindowPresenter>(engine.get(), cli.background());
    presenter->prepare();
    QObject::connect(instance.get(), &SingleInstance::activationRequested, controller,
                     [&presenter, controller](const QStringList& args) {
                         // A login start while already running changes nothing on screen.
                         if (!args.contains(QStringLiteral("--background")))
                             presenter->raise();
                         connectFromCommandLine(controller, CommandLine::parse(args).connect());
                     });

    // The root is not a type of the module: it comes from lumenor.rcc, by its URL.
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Lumenor/Studio/Main.qml")));
    presenter->attach();

    LU_INFO("Event loop starting");
    const int result = QGuiApplication::exec();
    LU_INFO("Exiting with code {}", result);

    presenter.reset();
    devMode.reset();
    engine.reset();
    translator.reset();
    instance.reset();
    app.reset();
    Logger::shutdown();
    return result;
}
