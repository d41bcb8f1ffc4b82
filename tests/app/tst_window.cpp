// The real window with the real controller, fed by two phone simulators, under Xvfb.

#include "AppController.h"
#include "SettingsViewModel.h"
#include "TestSupport.h"

#include <QColor>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <signal.h>
#include <sys/prctl.h>

void qml_register_types_Lumenor_Studio();

namespace {

QStringList g_qmlWarnings;

void collectQmlWarnings(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg && msg.contains(QLatin1String("qrc:/qt/qml/Lumenor")))
        g_qmlWarnings << msg;
    fprintf(stderr, "%s\n", qPrintable(msg));
}

int freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

bool software() { return qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software"); }

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private:
    QQmlApplicationEngine* engine = nullptr;
    QQuickWindow* window = nullptr;
    AppController* controller = nullptr;
    QTranslator translator;
    QProcess simA, simB;
    int portA = 0, portB = 0;
    QString runSuffix;
    QString shotDir;

    // Repeater delegates are not QObject children of their view, so the visual tree is searched too.
    static QQuickItem* findInTree(QQuickItem* root, const QString& name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem* c : root->childItems())
            if (QQuickItem* hit = findInTree(c, name))
                return hit;
        return nullptr;
    }
    QObject* find(const char* name)
    {
        QObject* o = window->findChild<QObject*>(QLatin1String(name));
        if (!o)
            o = findInTree(window->contentItem(), QLatin1String(name));
        if (!o)
            qWarning("no item named %s in the window", name);
        return o;
    }
    QQuickItem* item(const char* name) { return qobject_cast<QQuickItem*>(find(name)); }
    // The launcher's own address box (the sidebar has one too, under the launcher).
    QQuickItem* launcherGo() { return find("launcherIpBox")->findChild<QQuickItem*>(QStringLiteral("goButton")); }
    QObject* settings() { return controller->property("settings").value<QObject*>(); }
    QObject* connection() { return controller->property("connection").value<QObject*>(); }
    QObject* camera() { return controller->property("cameraControl").value<QObject*>(); }
    // The item is shown on screen: visible itself and in every ancestor.
    static bool shown(QQuickItem* i) { return i && i->isVisible() && i->opacity() > 0.99; }
    QColor pixelAt(QQuickItem* i, QPointF local)
    {
        const QImage img = window->grabWindow();
        const QPointF p = i->mapToScene(local) * window->devicePixelRatio();
        return img.pixelColor(p.toPoint());
    }
    void loadLanguage(const QString& code)
    {
        QCoreApplication::removeTranslator(&translator);
        if (!code.isEmpty() && translator.load(QStringLiteral("lumenor_") + code, QStringLiteral(":/i18n")))
            QCoreApplication::installTranslator(&translator);
        engine->retranslate();
    }
    void setPage(const char* page) { item("shell")->setProperty("page", QString::fromLatin1(page)); }
    void shot(const QString& name)
    {
        if (software())
            return;
        QTest::qWait(450); // fades and the page change settle
        window->grabWindow().save(shotDir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    void startSim(QProcess& p, int port, const QStringList& extra)
    {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A test killed by its time-out must not leave phones beaconing on the machine.
        p.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        p.start(lutest::binDir() + QStringLiteral("/lumenor-phone-sim"),
                QStringList{QStringLiteral("--port"), QString::number(port)} + extra);
        QVERIFY2(p.waitForStarted(), "the phone simulator did not start");
    }
    bool waitConnected(bool wanted, int ms = 10000)
    {
        return QTest::qWaitFor([&] { return connection()->property("connected").toBool() == wanted; }, ms);
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen"))
            QSKIP("no display: run under ./test.sh (Xvfb service)");
        qInstallMessageHandler(collectQmlWarnings);
        QVERIFY2(QResource::registerResource(lutest::binDir() + QStringLiteral("/lumenor.rcc")),
                 "lumenor.rcc is missing next to the programs");
        for (const char* f : {"Geist-Regular.ttf", "Geist-Medium.ttf", "Geist-SemiBold.ttf", "GeistMono-Regular.ttf",
                              "GeistMono-Medium.ttf"})
            QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/Lumenor/Studio/resources/fonts/") + QLatin1String(f));
        QFont font(QStringLiteral("Geist"));
        font.setPixelSize(15);
        QGuiApplication::setFont(font);

        shotDir = QDir(lutest::binDir() + QStringLiteral("/../screenshots")).absolutePath();
        QDir().mkpath(shotDir);

        // Two phones on loopback: A is picked from the launcher, B stays "other" until the end.
        portA = freePort();
        portB = freePort();
        // Device ids unique to this run: beacons of other runs on the machine must not merge with ours.
        const QString run = QString::number(QCoreApplication::applicationPid());
        runSuffix = QLatin1Char(' ') + run;
        startSim(simA, portA, {QStringLiteral("--device-id"), QStringLiteral("alpha-") + run, QStringLiteral("--name"),
                               QStringLiteral("Sim Alpha ") + run, QStringLiteral("--width"),
                               QStringLiteral("1920"), QStringLiteral("--height"), QStringLiteral("1080"),
                               QStringLiteral("--beacon-interval"), QStringLiteral("300")});
        startSim(simB, portB, {QStringLiteral("--device-id"), QStringLiteral("beta-") + run, QStringLiteral("--name"),
                               QStringLiteral("Sim Beta ") + run, QStringLiteral("--width"),
                               QStringLiteral("3840"), QStringLiteral("--height"), QStringLiteral("2160"),
                               QStringLiteral("--fps"), QStringLiteral("2"), QStringLiteral("--beacon-interval"),
                               QStringLiteral("300")});

        engine = new QQmlApplicationEngine;
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        controller = AppController::create(engine, engine);
        QVERIFY(controller);
        // Auto-reconnect would reconnect to the dropped phone in the middle of the drop check.
        settings()->setProperty("autoReconnect", false);
        engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Lumenor/Studio/Main.qml")));
        QVERIFY2(!engine->rootObjects().isEmpty(), "Main.qml did not load");
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(item("launcherCards") && item("launcherCards")->childItems().size() >= 3, 8000);
    }

    void cleanupTestCase()
    {
        delete engine;
        for (QProcess* p : {&simA, &simB}) {
            p->terminate();
            p->waitForFinished(3000);
        }
        QVERIFY2(g_qmlWarnings.isEmpty(), qPrintable(g_qmlWarnings.join(QLatin1Char('\n'))));
    }

    // Disconnected, the launcher covers the shell; its icons are tinted (white arrow on the accent).
    void launcherCoversShellWhileDisconnected()
    {
        QQuickItem* launcher = item("launcher");
        QVERIFY(shown(launcher));
        QCOMPARE(launcher->property("open").toBool(), true);
        QVERIFY2(!item("rightPanel")->isVisible(), "the right panel shows while no phone is connected");
        QQuickItem* go = launcherGo();
        const QColor arrow = pixelAt(go, {go->width() / 2, go->height() / 2});
        QVERIFY2(arrow.lightness() > 200, qPrintable(QStringLiteral("the go button's arrow is not drawn (centre %1)")
                                                         .arg(arrow.name())));
        QCOMPARE(find("virtualCamStatus")->property("text").toString(), QStringLiteral("Virtual camera inactive · 0 clients"));
        shot(QStringLiteral("launcher-dark-en"));
    }

    // The default violet is swapped for a darker one on the light background, in any letter case.
    void lightThemeAccent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("ringed");
        QTest::newRow("default accent, lower case") << "#8b7cff" << "#6e5ce6" << "swatch0";
        QTest::newRow("green accent") << "#5de0a0" << "#5de0a0" << "swatch1";
    }
    void lightThemeAccent()
    {
        QFETCH(QString, stored);
        QFETCH(QString, drawn);
        QFETCH(QString, ringed);
        settings()->setProperty("darkTheme", false);
        settings()->setProperty("accentColor", stored);
        QQuickItem* go = launcherGo();
        QTRY_COMPARE(pixelAt(go, {4, go->height() / 2}).name(), drawn);
        for (const char* s : {"swatch0", "swatch1", "swatch2", "swatch3"})
            QCOMPARE(item(s)->property("selected").toBool(), QLatin1String(s) == ringed);
        if (stored == QLatin1String("#8b7cff"))
            shot(QStringLiteral("launcher-light-en"));
        settings()->setProperty("darkTheme", true);
        settings()->setProperty("accentColor", QStringLiteral("#8B7CFF"));
    }

    // Only whole ports from 1024 to 65535 are stored; anything else puts the stored one back.
    void listenPortField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("privileged 80") << "80" << 8080;
        QTest::newRow("too large 70000") << "70000" << 8080;
        QTest::newRow("empty") << "" << 8080;
        QTest::newRow("9000") << "9000" << 9000;
    }
    void listenPortField()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        settings()->setProperty("listenPort", 8080);
        QObject* field = find("listenPortField");
        field->setProperty("text", typed);
        QMetaObject::invokeMethod(field, "editingFinished");
        QCOMPARE(settings()->property("listenPort").toInt(), stored);
        QCOMPARE(field->property("text").toString(), QString::number(stored));
        settings()->setProperty("listenPort", 8080);
    }

    // The steppers never step past their limits; the store itself is not limited.
    void steppersStayInLimits_data()
    {
        QTest::addColumn<QString>("stepper");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("text");
        QTest::newRow("keyframe 10 +") << "keyframeStepper" << "keyframeInterval" << 10 << true << 10 << "10 s";
        QTest::newRow("keyframe 1 -") << "keyframeStepper" << "keyframeInterval" << 1 << false << 1 << "1 s";
        QTest::newRow("keyframe 2 +") << "keyframeStepper" << "keyframeInterval" << 2 << true << 3 << "3 s";
        QTest::newRow("buffer 8 +") << "bufferStepper" << "bufferedFrames" << 8 << true << 8 << "8 frames";
        QTest::newRow("buffer 0 -") << "bufferStepper" << "bufferedFrames" << 0 << false << 0 << "Off";
        QTest::newRow("buffer 1 -") << "bufferStepper" << "bufferedFrames" << 1 << false << 0 << "Off";
    }
    void steppersStayInLimits()
    {
        QFETCH(QString, stepper);
        QFETCH(QString, key);
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, expected);
        QFETCH(QString, text);
        settings()->setProperty(qPrintable(key), start);
        QObject* s = find(qPrintable(stepper));
        QMetaObject::invokeMethod(s, up ? "increase" : "decrease");
        QCOMPARE(settings()->property(qPrintable(key)).toInt(), expected);
        QCOMPARE(findInTree(qobject_cast<QQuickItem*>(s), QStringLiteral("value"))->property("text").toString(), text);
        settings()->setProperty("keyframeInterval", 2);
        settings()->setProperty("bufferedFrames", 0);
    }

    // Changing the language retranslates the open window; Arabic mirrors it; unknown codes read "System".
    void languageRetranslatesAndMirrors()
    {
        QObject* nav = find("navSettings");
        QCOMPARE(nav->property("label").toString(), QStringLiteral("Settings"));
        settings()->setProperty("language", QStringLiteral("de"));
        loadLanguage(QStringLiteral("de"));
        QCOMPARE(nav->property("label").toString(), QStringLiteral("Einstellungen"));
        QVERIFY(find("languageButton")->property("text").toString().startsWith(QStringLiteral("Deutsch")));
        shot(QStringLiteral("launcher-dark-de"));

        QQuickItem* sidebar = item("sidebar");
        QCOMPARE(sidebar->mapToScene({0, 0}).x(), 0.0);
        settings()->setProperty("language", QStringLiteral("ar"));
        loadLanguage(QStringLiteral("ar"));
        QTRY_VERIFY2(sidebar->mapToScene({0, 0}).x() > window->width() / 2.0,
                     "the sidebar did not move to the right for Arabic");
        shot(QStringLiteral("launcher-dark-ar"));

        settings()->setProperty("language", QStringLiteral("pt"));
        loadLanguage(QStringLiteral("pt"));
        QTRY_VERIFY(sidebar->mapToScene({0, 0}).x() == 0.0);
        QVERIFY(find("languageButton")->property("text").toString().startsWith(QStringLiteral("System")));
        QCOMPARE(nav->property("label").toString(), QStringLiteral("Settings"));
        settings()->setProperty("language", QString());
    }

    // Picking a phone closes the launcher and shows the stored page; the right panel only on the live view.
    void connectShowsStoredPage()
    {
        controller->setProperty("activePage", QStringLiteral("settings"));
        QQuickItem* cards = item("launcherCards");
        QQuickItem* alpha = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (QQuickItem* c : cards->childItems())
                if (c->property("name").toString().startsWith(QLatin1String("Sim Alpha")) && c->property("port").toInt() == portA)
                    alpha = c;
            return alpha != nullptr;
        }(), 8000);
        QTRY_VERIFY(alpha->opacity() > 0.99); // the card has risen into place
        QTest::mouseClick(window, Qt::LeftButton, {}, alpha->mapToScene({40, alpha->height() / 2}).toPoint());
        QVERIFY2(waitConnected(true), "the launcher card did not connect to the simulator");
        QTRY_VERIFY2(!item("launcher")->isVisible(), "the launcher stays over the shell after connecting");
        QCOMPARE(item("shell")->property("page").toString(), QStringLiteral("settings"));
        QVERIFY(item("settingsPage")->isVisible());
        QVERIFY2(!item("rightPanel")->isVisible(), "the right panel shows on the Settings page");
        setPage("sources");
        QCOMPARE(controller->property("activePage").toString(), QStringLiteral("sources"));
        QVERIFY2(!item("rightPanel")->isVisible(), "the right panel shows on the Sources page");
        setPage("liveview");
        QVERIFY(item("rightPanel")->isVisible());
    }

    // The connected phone is left out of "Other devices" (by id here); the other phone is listed.
    void otherDevicesLeaveOutTheConnectedPhone()
    {
        QQuickItem* rows = item("deviceRows");
        QStringList listed;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            listed.clear();
            for (QQuickItem* r : rows->childItems())
                if (r->property("host").isValid() && r->isVisible()
                    && r->property("name").toString().endsWith(runSuffix))
                    listed << r->property("name").toString();
            return listed == QStringList{QStringLiteral("Sim Beta") + runSuffix};
        }(), 5000);
        QCOMPARE(connection()->property("deviceId").toString().isEmpty(), false);
    }

    // Live: the simulator's picture, telemetry badges, the zoom chip and the microphone row.
    void liveViewWhileStreaming()
    {
        // The desktop asks for 720p by default; 1080p makes the phone send 1080-line frames.
        QMetaObject::invokeMethod(camera(), "setResolution", Q_ARG(int, 2));
        QQuickItem* frame = item("frameView");
        QTRY_VERIFY_WITH_TIMEOUT(frame->isVisible() && frame->property("hasFrame").toBool(), 8000);
        QTRY_COMPARE_WITH_TIMEOUT(find("badgeResolution")->property("text").toString(), QStringLiteral("1080P"), 5000);
        QTRY_VERIFY(find("badgeFps")->property("text").toString().endsWith(QStringLiteral(" FPS")));
        {
            // The test pattern has many colours along the viewfinder's middle line.
            const QImage img = window->grabWindow();
            const QRectF r = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
            QSet<QRgb> colours;
            for (int x = int(r.left()) + 4; x < int(r.right()) - 4; x += 8)
                colours.insert(img.pixel(x, int(r.center().y())) & 0xF0F0F0);
            QVERIFY2(colours.size() > 4, "the viewfinder shows no picture");
        }
        shot(QStringLiteral("liveview-dark-en"));

        QQuickItem* chip = item("zoomChip");
        QVERIFY(!chip->isVisible());
        QMetaObject::invokeMethod(camera(), "zoomBy", Q_ARG(double, 1.1));
        QTRY_VERIFY(chip->isVisible());
        QCOMPARE(find("zoomText")->property("text").toString(), QStringLiteral("×1.1"));
        QTest::mouseClick(window, Qt::LeftButton, {}, chip->mapToScene({chip->width() / 2, chip->height() / 2}).toPoint());
        QTRY_COMPARE(camera()->property("zoom").toDouble(), 1.0);
        QVERIFY(!chip->isVisible());

        QObject* audio = controller->property("audio").value<QObject*>();
        audio->setProperty("micEnabled", false);
        setPage("sources");
        QTRY_COMPARE(find("micRow")->property("description").toString(), QStringLiteral("Muted · PCM 48 kHz"));
        QVERIFY(find("micRow")->property("title").toString().endsWith(QStringLiteral(" — Microphone")));
        shot(QStringLiteral("sources-dark-en"));
        setPage("settings");
        shot(QStringLiteral("settings-dark-en"));
        settings()->setProperty("darkTheme", false);
        shot(QStringLiteral("settings-light-en"));
        setPage("sources");
        shot(QStringLiteral("sources-light-en"));
        setPage("liveview");
        shot(QStringLiteral("liveview-light-en"));
        for (const char* lang : {"de", "ar"}) {
            loadLanguage(QLatin1String(lang));
            settings()->setProperty("language", QLatin1String(lang));
            for (bool dark : {true, false}) {
                settings()->setProperty("darkTheme", dark);
                for (const char* page : {"liveview", "sources", "settings"}) {
                    setPage(page);
                    shot(QStringLiteral("%1-%2-%3").arg(QLatin1String(page), dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                                        QLatin1String(lang)));
                }
            }
        }
        loadLanguage(QString());
        settings()->setProperty("language", QString());
        settings()->setProperty("darkTheme", true);
        setPage("liveview");
    }

    // A dropped phone brings the launcher back at once; the badges then read "—".
    void dropReopensLauncher()
    {
        simA.kill();
        simA.waitForFinished(3000);
        QVERIFY2(waitConnected(false), "the connection did not notice the phone going away");
        QTRY_VERIFY(item("launcher")->property("open").toBool());
        QVERIFY(shown(item("launcher")));
        QCOMPARE(find("badgeFps")->property("text").toString(), QStringLiteral("—"));
    }

    // A 2160-line picture reads "4K".
    void uhdBadge()
    {
        QMetaObject::invokeMethod(controller, "connectToDevice", Q_ARG(QString, QStringLiteral("Sim Beta") + runSuffix),
                                  Q_ARG(QString, QStringLiteral("127.0.0.1")), Q_ARG(int, portB), Q_ARG(QString, QString()));
        QVERIFY2(waitConnected(true), "no connection to the second simulator");
        QTRY_COMPARE_WITH_TIMEOUT(find("badgeResolution")->property("text").toString(), QStringLiteral("4K"), 8000);
    }
};

int main(int argc, char** argv)
{
    // A private settings file: the test writes theme, language and port preferences.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    auto log = lutest::captureLog(2);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumenor"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillon Software"));
    qml_register_types_Lumenor_Studio();
    TestWindow t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_window.moc"
