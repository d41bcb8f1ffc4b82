// Entry point of Lumenor: brings the process up in a fixed order and tears it down in reverse.

#include "AppController.h"
#include "AppInfo.h"
#include "InstallLayout.h"
#include "Logger.h"
#include "QmlDevMode.h"
#include "SceneGraphChoice.h"
#include "SettingsViewModel.h"
#include "UpdateChecker.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QResource>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <memory>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

// Registers the native types of "Lumenor.Studio" before main runs.
void qml_register_types_Lumenor_Studio();
// The comma expression runs the void function and yields true, which lets it serve as the
// initialiser of a static.
static const bool s_qmlTypesRegistered = (qml_register_types_Lumenor_Studio(), true);

namespace {

// Needs the application object, because the path is derived from the binary's directory. Icon,
// fonts and QML are loaded through resource paths later, so main() calls this before them and
// gives up when it fails.
bool registerResourceBundle()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/lumenor.rcc");
    if (!QResource::registerResource(path)) {
        LU_CRITICAL("Missing or unreadable resource bundle: {}", path);
        LU_CRITICAL("Lumenor cannot start without lumenor.rcc next to the binary.");
        return false;
    }
    LU_INFO("Registered resource bundle: {}", path);
    return true;
}

void loadFonts()
{
    static const char* const kFonts[] = {"Geist-Regular.ttf",  "Geist-Medium.ttf",      "Geist-SemiBold.ttf",
                                         "Geist-Bold.ttf",     "GeistMono-Regular.ttf", "GeistMono-Medium.ttf"};
    for (const char* file : kFonts) {
        const QString path = QStringLiteral(":/qt/qml/Lumenor/Studio/resources/fonts/") + QLatin1String(file);
        // addApplicationFont() returns -1 on failure. A missing font costs only its typeface, so
        // the start goes on.
        if (QFontDatabase::addApplicationFont(path) < 0)
            LU_WARN("Failed to load font {}", path);
    }
}

// Serves both the start and a later language change. The old translator is removed first, so that
// a language without a translation falls back to the source strings and not to the previous
// language. An empty setting means the system locale. For "de_DE" it tries lumenor_de_DE and then
// lumenor_de.
void loadTranslation(QGuiApplication& app, QTranslator& translator, const QString& language)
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
void connectFromCommandLine(AppController* controller)
{
    const QStringList args = QCoreApplication::arguments();
    const qsizetype i = args.indexOf(QStringLiteral("--connect"));
    // Also covers "--connect" as the last argument: with two arguments i is 1, i + 1 equals the
    // size, and there is no address to read.
    if (i < 0 || i + 1 >= args.size())
        return;
    controller->connectManual(args.at(i + 1));
}

// SIGTERM (log-out, system shutdown, `kill`) and SIGINT end the event loop normally, so that teardown
// runs: the virtual camera is closed and audio routing is restored instead of being left for the next
// start to repair. The handler only writes a byte; the notifier quits on the GUI thread.
int s_signalPipe[2] = {-1, -1};

// Runs in signal context, where only async-signal-safe calls such as write() are allowed; logging
// or Qt calls could deadlock. The result is dropped because a handler could do nothing about it.
void onQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(s_signalPipe[1], &byte, 1);
}

// The socket pair and its notifier exist before the handlers are installed, so a handler always
// has a valid descriptor to write to. A signal during start-up leaves its byte in the socket until
// the event loop runs. If the pair cannot be made, the signals keep their previous behaviour.
void quitOnTerminationSignals(QCoreApplication* app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [notifier] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(s_signalPipe[0], &byte, 1);
        // One byte is enough to quit; further signals no longer wake the notifier during shutdown.
        notifier->setEnabled(false);
        LU_INFO("Termination signal received, shutting down");
        QCoreApplication::quit();
    });
    struct sigaction sa {};
    sa.sa_handler = onQuitSignal;
    sigemptyset(&sa.sa_mask);
    // System calls interrupted by the handler resume where the kernel supports it, instead of
    // failing with EINTR.
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
}

} // namespace

// The long-lived objects sit in unique_ptrs so that the end of the function can destroy them one
// by one in a chosen order. Exit code 2 means the resource bundle is missing, 1 that the QML root
// failed to load.
int main(int argc, char* argv[])
{
    Logger::init(Logger::Debug);
    LU_INFO("{} v{} starting", AppInfo::displayNameText(), AppInfo::versionText());

    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // The default QSettings constructor used below finds its store through the organisation and
    // application names, so they are set first.
    QCoreApplication::setApplicationName(AppInfo::nameText());
    QGuiApplication::setApplicationDisplayName(AppInfo::displayNameText());
    QCoreApplication::setApplicationVersion(AppInfo::versionText());
    QCoreApplication::setOrganizationName(AppInfo::organizationText());
    QCoreApplication::setOrganizationDomain(AppInfo::domainText());
    quitOnTerminationSignals(app.get());

    // Early, before anything slow: lu-updater takes the sentinel's disappearance as a good start.
    UpdateChecker::clearPendingVerifyIfJustUpdated(QCoreApplication::arguments());
    const QString installRoot = lumn::installRoot();
    if (lumn::repairCurrentSymlinkIfDangling(installRoot, QCoreApplication::applicationFilePath()))
        LU_INFO("Repaired dangling 'current' symlink to the running version");

    SceneGraphChoice::apply();

    if (!registerResourceBundle()) {
        app.reset();
        Logger::shutdown();
        return 2;
    }

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Lumenor/Studio/resources/images/Logo.svg")));
    loadFonts();
    // Set after loadFonts(), which makes the family known to Qt.
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(15);
    QGuiApplication::setFont(font);

    auto translator = std::make_unique<QTranslator>();
    // Installed before the QML is loaded, so its strings are translated from the first evaluation.
    loadTranslation(*app, *translator, QSettings().value(QStringLiteral("appearance/language")).toString());

    auto engine = std::make_unique<QQmlApplicationEngine>();
    // Loading happens before exec(), and QCoreApplication::exit() has no effect until the loop
    // runs. The queued connection delays the call until then.
    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreationFailed, app.get(),
        [] {
            LU_CRITICAL("QML root object failed to load");
            QCoreApplication::exit(1);
        },
        Qt::QueuedConnection);
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));

    AppController* controller = AppController::create(engine.get(), engine.get());
    // The lambda captures main's local pointers by reference, which works because they outlive the
    // event loop. retranslate() comes second, since it re-evaluates the bindings with whatever
    // translator is installed at that moment.
    QObject::connect(controller->settingsModel(), &SettingsViewModel::languageChanged, app.get(),
                     [&app, &translator, &engine, controller] {
                         loadTranslation(*app, *translator, controller->settingsModel()->language());
                         engine->retranslate();
                     });
    connectFromCommandLine(controller);

    auto devMode = std::make_unique<QmlDevMode>();
    if (QmlDevMode::active())
        devMode->install(engine.get());

    UpdateChecker* updateChecker = UpdateChecker::instance();
    // A zero timer fires once the event loop runs, so the checker starts after the QML has been
    // loaded.
    QTimer::singleShot(0, updateChecker, &UpdateChecker::start);
    // aboutToQuit arrives while the application and the engine still exist, before the resets
    // below.
    QObject::connect(app.get(), &QCoreApplication::aboutToQuit, updateChecker, &UpdateChecker::applyPendingOnQuit);

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    engine->loadFromModule("Lumenor.Studio", "Main");
#else
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Lumenor/Studio/Main.qml")));
#endif

    LU_INFO("Event loop starting");
    const int result = QGuiApplication::exec();
    LU_INFO("Exiting with code {}", result);

    // The development helper was handed the engine, so it goes first; the application outlives the
    // other Qt objects. Leaving this to scope exit would destroy them only after
    // Logger::shutdown().
    devMode.reset();
    engine.reset();
    translator.reset();
    app.reset();
    Logger::shutdown();
    return result;
}
