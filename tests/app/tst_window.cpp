// The real window with the real controller, fed by two phone simulators, under Xvfb.

#include "TestSupport.h"
#include "UpdaterFixtures.h"
#include "updater/InstallLayout.h"
#include "updater/UpdateChecker.h"
#include "viewmodels/AppController.h"
#include "viewmodels/Settings.h"
#include "viewmodels/SettingsViewModel.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QResource>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <functional>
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

bool software()
{
    return qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software");
}

// WCAG 2 relative luminance and contrast ratio, written out here rather than taken from the theme.
double luminance(const QColor& c)
{
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` (with its alpha) laid over the opaque `bottom`, as the scene graph blends them.
QColor over(const QColor& top, const QColor& bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// What a screen reader reads for an item: a property given through the Accessible attached type.
QVariant accessibleProperty(QObject* o, const char* name)
{
    for (QObject* c : o->children())
        if (c->inherits("QQuickAccessibleAttached"))
            return c->property(name);
    return QVariant();
}
QString accessibleName(QObject* o)
{
    return accessibleProperty(o, "name").toString();
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private:
    QQmlApplicationEngine* engine = nullptr;
    QQuickWindow* window = nullptr;
    AppController* controller = nullptr;
    QTranslator translator;
    QProcess simA, simB, simC;
    int portA = 0, portB = 0, portC = 0;
    QString runSuffix;
    QString shotDir;
    QTemporaryDir updateDir; // the test update server's certificate
    uptest::TestCertificate updateCert;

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
    // A shown text item under `root` reading exactly `text` (delegates included).
    static QQuickItem* shownText(QQuickItem* root, const QString& text)
    {
        if (root->isVisible() && root->property("text").toString() == text)
            return root;
        for (QQuickItem* c : root->childItems())
            if (QQuickItem* hit = shownText(c, text))
                return hit;
        return nullptr;
    }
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
        p.start(lu::test::binDir() + QStringLiteral("/lumenor-phone-sim"),
                QStringList{QStringLiteral("--port"), QString::number(port)} + extra);
        QVERIFY2(p.waitForStarted(), "the phone simulator did not start");
    }
    bool waitConnected(bool wanted, int ms = 10000)
    {
        return QTest::qWaitFor([&] { return connection()->property("connected").toBool() == wanted; }, ms);
    }
    QString text(const char* name) { return find(name)->property("text").toString(); }
    // The live switches of the Settings page under the overlays: a keystroke meant for an overlay must
    // change none of them.
    QVariantList settingSwitches()
    {
        QVariantList v;
        for (const char* key : {"gpuProcessing", "autoUpdate", "autoDiscovery", "restrictSubnet", "compactSidebar",
                                "launchAtLogin", "telemetryOverlay", "localPlayback", "mirrorImage"})
            v << settings()->property(key);
        return v;
    }
    QQuickItem* focused() { return window->activeFocusItem(); }
    static QString describe(QQuickItem* i)
    {
        if (!i)
            return QStringLiteral("nothing");
        QString path;
        for (QQuickItem* p = i; p; p = p->parentItem())
            if (!p->objectName().isEmpty()) {
                path = p->objectName();
                break;
            }
        return QStringLiteral("%1 in %2").arg(QString::fromLatin1(i->metaObject()->className()), path);
    }
    void key(int k) { QTest::keyClick(window, Qt::Key(k)); }
    // Tabs until `wanted` has the keyboard focus; false when it is never reached within `limit` presses.
    bool tabTo(QQuickItem* wanted, int limit = 150)
    {
        for (int i = 0; i < limit; ++i) {
            if (focused() == wanted)
                return true;
            key(Qt::Key_Tab);
        }
        return focused() == wanted;
    }
    // Waits for one of the launcher's two states to settle (the close fades).
    bool launcherOpen(bool wanted)
    {
        return QTest::qWaitFor(
            [&] {
                return item("launcher")->property("open").toBool() == wanted &&
                       (wanted ? shown(item("launcher")) : !item("launcher")->isVisible());
            },
            5000);
    }
    // The thin lines shown in the window (row dividers, panel edges), by item, in scene coordinates.
    static void collectHairlines(QQuickItem* i, QHash<QQuickItem*, QRectF>& out)
    {
        if (!i->isVisible() || i->opacity() < 0.01)
            return;
        if (i->inherits("QQuickRectangle") && i->property("color").value<QColor>().alpha() > 0 &&
            ((i->height() <= 1.5 && i->width() >= 8) || (i->width() <= 1.5 && i->height() >= 8)))
            out.insert(i, i->mapRectToScene(QRectF(0, 0, i->width(), i->height())));
        for (QQuickItem* c : i->childItems())
            collectHairlines(c, out);
    }
    QHash<QQuickItem*, QRectF> hairlines()
    {
        QHash<QQuickItem*, QRectF> out;
        collectHairlines(window->contentItem(), out);
        return out;
    }
    // Each line shown in both directions spans the mirror image of its left-to-right extent: as long
    // and as far from the other edge.
    void verifyMirrored(const QHash<QQuickItem*, QRectF>& ltr, const QHash<QQuickItem*, QRectF>& rtl,
                        const QString& where)
    {
        int compared = 0;
        QStringList wrong;
        for (auto l = ltr.cbegin(); l != ltr.cend(); ++l) {
            const auto r = rtl.constFind(l.key());
            if (r == rtl.cend())
                continue;
            ++compared;
            const double wantLeft = window->width() - l->right();
            if (std::abs(r->left() - wantLeft) > 1 || std::abs(r->width() - l->width()) > 1)
                wrong << QStringLiteral("a line in %1 spans x %2..%3 right to left, %4..%5 mirrored from left to right")
                             .arg(describe(l.key()))
                             .arg(r->left())
                             .arg(r->right())
                             .arg(wantLeft)
                             .arg(wantLeft + l->width());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(where + QStringLiteral(":\n") + wrong.join(QLatin1Char('\n'))));
        QVERIFY2(compared >= 3, qPrintable(QStringLiteral("%1: only %2 lines to compare").arg(where).arg(compared)));
    }
    void resizeWindow(int w, int h)
    {
        window->resize(w, h);
        if (!QTest::qWaitFor([&] { return window->width() == w && window->height() == h; }, 3000))
            qWarning("the window did not take the size %dx%d", w, h);
    }

public slots:
    // Stands in for the program's own reload of the catalog when the language setting changes.
    void followLanguage() { loadLanguage(settings()->property("language").toString()); }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen"))
            QSKIP("no display: run under ./test.sh (Xvfb service)");
        qInstallMessageHandler(collectQmlWarnings);
        QVERIFY2(QResource::registerResource(lu::test::binDir() + QStringLiteral("/lumenor.rcc")),
                 "lumenor.rcc is missing next to the programs");
        for (const char* f : {"Geist-Regular.ttf", "Geist-Medium.ttf", "Geist-SemiBold.ttf", "GeistMono-Regular.ttf",
                              "GeistMono-Medium.ttf"})
            QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/Lumenor/Studio/resources/fonts/") +
                                              QLatin1String(f));
        QFont font(QStringLiteral("Geist"));
        font.setPixelSize(15);
        QGuiApplication::setFont(font);

        shotDir = QDir(lu::test::binDir() + QStringLiteral("/../screenshots")).absolutePath();
        QDir().mkpath(shotDir);

        // Two phones on loopback: A is picked from the launcher, B stays "other" until the end.
        portA = freePort();
        portB = freePort();
        // Device ids unique to this run: beacons of other runs on the machine must not merge with ours.
        const QString run = QString::number(QCoreApplication::applicationPid());
        runSuffix = QLatin1Char(' ') + run;
        startSim(simA, portA,
                 {QStringLiteral("--device-id"), QStringLiteral("alpha-") + run, QStringLiteral("--name"),
                  QStringLiteral("Sim Alpha ") + run, QStringLiteral("--width"), QStringLiteral("1920"),
                  QStringLiteral("--height"), QStringLiteral("1080"), QStringLiteral("--beacon-interval"),
                  QStringLiteral("300")});
        startSim(simB, portB,
                 {QStringLiteral("--device-id"), QStringLiteral("beta-") + run, QStringLiteral("--name"),
                  QStringLiteral("Sim Beta ") + run, QStringLiteral("--width"), QStringLiteral("3840"),
                  QStringLiteral("--height"), QStringLiteral("2160"), QStringLiteral("--fps"), QStringLiteral("2"),
                  QStringLiteral("--beacon-interval"), QStringLiteral("300")});

        // C listens on IPv6 loopback only, sends no video and no beacon, and reports no battery.
        {
            QTcpServer v6;
            QVERIFY2(v6.listen(QHostAddress::LocalHostIPv6, 0), "no IPv6 loopback here");
            portC = v6.serverPort();
        }
        startSim(simC, portC,
                 {QStringLiteral("--listen"), QStringLiteral("::1"), QStringLiteral("--no-video"),
                  QStringLiteral("--no-beacon"), QStringLiteral("--battery"), QStringLiteral("-1"),
                  QStringLiteral("--lens"), QStringLiteral("back"), QStringLiteral("--name"),
                  QStringLiteral("Sim Gamma") + runSuffix});

        // The update client trusts the test update server's certificate (read once, when it is made).
        QVERIFY2(updateCert.generate(updateDir.path()), "openssl could not make a test certificate");
        qputenv("LUMENOR_TEST_UPDATE_CA", QFile::encodeName(updateCert.certPath));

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
        for (QProcess* p : {&simA, &simB, &simC}) {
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
        QVERIFY2(arrow.lightness() > 200,
                 qPrintable(QStringLiteral("the go button's arrow is not drawn (centre %1)").arg(arrow.name())));
        QCOMPARE(find("virtualCamStatus")->property("text").toString(),
                 QStringLiteral("Virtual camera inactive · 0 clients"));
        shot(QStringLiteral("launcher-dark-en"));
        // The pairing screen at the smallest and a large window, both themes, three languages.
        for (const QSize& size : {QSize(1080, 640), QSize(1920, 1080)}) {
            resizeWindow(size.width(), size.height());
            for (const char* lang : {"en", "de", "ar"}) {
                loadLanguage(QLatin1String(lang));
                for (bool dark : {true, false}) {
                    settings()->setProperty("darkTheme", dark);
                    shot(QStringLiteral("pairing-%1-%2-%3x%4")
                             .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), QLatin1String(lang))
                             .arg(size.width())
                             .arg(size.height()));
                }
            }
        }
        loadLanguage(QString());
        settings()->setProperty("darkTheme", true);
        resizeWindow(1440, 900);
    }

    // Text on tinted surfaces, measured against the surface it is drawn on (tints composed over what
    // lies beneath), for both themes and four accents: the steps' digits on their circles, and (while
    // connected, below) the sidebar's LIVE tag and the chips over the video.
    void tintedTextContrast_data() { textContrastReachesAA_data(); }
    void tintedTextContrast()
    {
        QFETCH(bool, dark);
        QFETCH(QString, accent);
        const auto restore = qScopeGuard([this] {
            settings()->setProperty("darkTheme", true);
            settings()->setProperty("accentColor", QStringLiteral("#8B7CFF"));
        });
        settings()->setProperty("darkTheme", dark);
        settings()->setProperty("accentColor", accent);
        QVERIFY(shown(item("launcher")));
        const QColor page = item("launcher")->property("color").value<QColor>();
        QQuickItem* circle = item("stepCircle0");
        QVERIFY(circle);
        const QColor fill = over(circle->property("color").value<QColor>(), page);
        const QColor digit = findInTree(circle, QStringLiteral("stepDigit"))->property("color").value<QColor>();
        QVERIFY2(contrast(digit, fill) >= 4.5, qPrintable(QStringLiteral("step digit %1 on its circle %2 measures %3:1")
                                                              .arg(digit.name(), fill.name())
                                                              .arg(contrast(digit, fill), 0, 'f', 2)));
    }

    // The pairing screen holds the keyboard: Tab cycles through its own controls only, and Space on
    // whatever has focus never reaches the switches of the Settings page underneath.
    void pairingScreenKeepsTheKeyboard()
    {
        QQuickItem* launcher = item("launcher");
        const QVariantList switches = settingSwitches();
        QSet<QQuickItem*> visited;
        for (int i = 0; i < 40; ++i) {
            key(Qt::Key_Tab);
            QQuickItem* f = focused();
            QVERIFY2(f && (f == launcher || launcher->isAncestorOf(f)),
                     qPrintable(QStringLiteral("Tab %1 moved the keyboard under the pairing screen, to %2")
                                    .arg(i + 1)
                                    .arg(describe(f))));
            visited.insert(f);
        }
        QVERIFY2(visited.contains(launcherGo()) && visited.contains(item("launcherSettingsButton")),
                 "Tab does not reach the pairing screen's own buttons");
        key(Qt::Key_Backtab);
        QVERIFY(launcher->isAncestorOf(focused()));
        QCOMPARE(settingSwitches(), switches);
    }

    // The default violet is swapped for a darker one on the light background, in any letter case.
    void lightThemeAccent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("ringed");
        QTest::newRow("default accent, lower case") << "#8b7cff"
                                                    << "#6e5ce6"
                                                    << "swatch0";
        QTest::newRow("green accent") << "#5de0a0"
                                      << "#5de0a0"
                                      << "swatch1";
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

    // Accent-coloured text and the section headers reach 4.5:1 in both themes with every offered accent.
    void textContrastReachesAA_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("accent");
        for (bool dark : {true, false})
            for (const char* a : {"#8B7CFF", "#5DE0A0", "#5388DF", "#F5C56B"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(dark ? "dark" : "light", a)))
                    << dark << QString::fromLatin1(a);
    }
    void textContrastReachesAA()
    {
        QFETCH(bool, dark);
        QFETCH(QString, accent);
        const auto restore = qScopeGuard([this] {
            settings()->setProperty("darkTheme", true);
            settings()->setProperty("accentColor", QStringLiteral("#8B7CFF"));
        });
        settings()->setProperty("darkTheme", dark);
        settings()->setProperty("accentColor", accent);
        const QColor page = item("launcher")->property("color").value<QColor>();
        const QColor header = find("pairHeader")->property("color").value<QColor>();
        QVERIFY2(contrast(header, page) >= 4.5, qPrintable(QStringLiteral("\"Pair a device\" in %1 on %2 measures %3:1")
                                                               .arg(header.name(), page.name())
                                                               .arg(contrast(header, page), 0, 'f', 2)));
        // The go button's arrow on its accent fill.
        QQuickItem* go = launcherGo();
        const QColor fill = go->property("color").value<QColor>();
        QColor arrow;
        for (QQuickItem* c : go->childItems())
            if (c->property("name").toString() == QStringLiteral("arrow-right"))
                arrow = c->property("color").value<QColor>();
        QVERIFY2(contrast(arrow, fill) >= 4.5, qPrintable(QStringLiteral("the connect arrow %1 on %2 measures %3:1")
                                                              .arg(arrow.name(), fill.name())
                                                              .arg(contrast(arrow, fill), 0, 'f', 2)));
        // Section headers (fg3) on the panel.
        QQuickItem* panelHeader = nullptr;
        for (QQuickItem* c : item("launcherIpBox")->parentItem()->childItems())
            if (c->property("text").toString() == QStringLiteral("Or connect manually"))
                panelHeader = c;
        QVERIFY(panelHeader);
        const QColor hc = panelHeader->property("color").value<QColor>();
        const QColor panel = item("launcherIpBox")->parentItem()->parentItem()->property("color").value<QColor>();
        QVERIFY2(contrast(hc, panel) >= 4.5, qPrintable(QStringLiteral("section header %1 on %2 measures %3:1")
                                                            .arg(hc.name(), panel.name())
                                                            .arg(contrast(hc, panel), 0, 'f', 2)));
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
        QTest::newRow("keyframe 10 +") << "keyframeStepper"
                                       << "keyframeInterval" << 10 << true << 10 << "10 s";
        QTest::newRow("keyframe 1 -") << "keyframeStepper"
                                      << "keyframeInterval" << 1 << false << 1 << "1 s";
        QTest::newRow("keyframe 2 +") << "keyframeStepper"
                                      << "keyframeInterval" << 2 << true << 3 << "3 s";
        QTest::newRow("buffer 8 +") << "bufferStepper"
                                    << "bufferedFrames" << 8 << true << 8 << "8 frames";
        QTest::newRow("buffer 0 -") << "bufferStepper"
                                    << "bufferedFrames" << 0 << false << 0 << "Off";
        QTest::newRow("buffer 1 -") << "bufferStepper"
                                    << "bufferedFrames" << 1 << false << 0 << "Off";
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
        // The button is offered only where the setting's range goes on.
        QCOMPARE(s->property(up ? "canIncrease" : "canDecrease").toBool(), expected != start);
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

    // Without a phone, Settings is one click away and the sidebar leads back; with discovery off the
    // pairing screen says how to find the phone instead of promising a list.
    void settingsReachableWithoutPhone()
    {
        QQuickItem* button = item("launcherSettingsButton");
        QTest::mouseClick(window, Qt::LeftButton, {},
                          button->mapToScene({button->width() / 2, button->height() / 2}).toPoint());
        QVERIFY2(launcherOpen(false), "the pairing screen stays over the window after \"Settings\"");
        QCOMPARE(item("shell")->property("page").toString(), QStringLiteral("settings"));
        QVERIFY(item("settingsPage")->isVisible());
        QVERIFY(item("shell")->isEnabled());

        settings()->setProperty("autoDiscovery", false);
        const auto restore = qScopeGuard([this] { settings()->setProperty("autoDiscovery", true); });
        QQuickItem* pair = item("navPair");
        QVERIFY2(shown(pair), "no way back to pairing in the sidebar while disconnected");
        QTest::mouseClick(window, Qt::LeftButton, {}, pair->mapToScene({20, pair->height() / 2}).toPoint());
        QVERIFY(launcherOpen(true));
        QTRY_VERIFY2(shownText(item("launcher"), QStringLiteral("Type its address")),
                     "the pairing screen still promises a list with discovery off");
        QVERIFY2(!item("scanningRow")->isVisible(), "\"Scanning your network…\" shows with discovery off");
    }

    // The settings file cannot be written for a while: the notice says so and that changes are waiting,
    // and goes once they reach the file by themselves. The folder's path becomes a plain file (root
    // ignores file modes).
    void settingsSaveNoticeFollowsTheFile()
    {
        QQuickItem* notice = item("settingsSaveNotice");
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());
        const QString file = QSettings().fileName();
        const QString folder = QFileInfo(file).absolutePath();
        QVERIFY(QDir().rename(folder, folder + QStringLiteral(".aside")));
        bool blocked = true;
        const auto unblock = [&] {
            if (!blocked)
                return;
            QFile::remove(folder);
            QVERIFY(QDir().rename(folder + QStringLiteral(".aside"), folder));
            blocked = false;
        };
        const auto restore = qScopeGuard(unblock);
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        const int volume = settings()->property("micVolume").toInt() == 40 ? 60 : 40;
        settings()->setProperty("micVolume", volume);
        QTRY_VERIFY2(shown(notice), "no notice while the settings file cannot be written");
        QVERIFY(text("settingsSaveNoticeText").contains(file));
        QVERIFY2(shown(item("settingsSaveNoticePending")), "the notice does not say that changes are waiting");

        unblock();
        QTRY_VERIFY2_WITH_TIMEOUT(!notice->isVisible(), "the notice stays after the changes were saved",
                                  5 * Settings::RETRY_INTERVAL_MS);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("micVolume=" + QByteArray::number(volume) + '\n'));
    }

    // Every kind of control is reached by Tab and worked by the keyboard; the Settings page scrolls to
    // keep the focused control in view; controls carry names for screen readers.
    void keyboardWorksEveryControl()
    {
        QQuickItem* button = item("launcherSettingsButton");
        QVERIFY(tabTo(button));
        key(Qt::Key_Space);
        QVERIFY(launcherOpen(false));
        QQuickItem* themeSeg = item("themeSeg");
        QVERIFY2(tabTo(themeSeg),
                 qPrintable("Tab never reaches the theme control; it stops at " + describe(focused())));
        QQuickItem* scroller = themeSeg;
        while (scroller && !scroller->inherits("QQuickFlickable"))
            scroller = scroller->parentItem();
        QVERIFY(scroller);
        const QRectF seen = themeSeg->mapRectToItem(scroller, QRectF(0, 0, themeSeg->width(), themeSeg->height()));
        QVERIFY2(seen.top() >= 0 && seen.bottom() <= scroller->height(),
                 qPrintable(QStringLiteral("the focused theme control is out of view (%1..%2 of %3)")
                                .arg(seen.top())
                                .arg(seen.bottom())
                                .arg(scroller->height())));
        settings()->setProperty("darkTheme", true);
        key(Qt::Key_Right);
        QCOMPARE(settings()->property("darkTheme").toBool(), false);
        key(Qt::Key_Left);
        QCOMPARE(settings()->property("darkTheme").toBool(), true);
        QCOMPARE(accessibleName(themeSeg), QStringLiteral("Theme"));

        QQuickItem* green = item("swatch1");
        QVERIFY(tabTo(green));
        key(Qt::Key_Space);
        QCOMPARE(settings()->property("accentColor").toString().toUpper(), QStringLiteral("#5DE0A0"));
        QCOMPARE(accessibleName(green), QStringLiteral("Green"));
        settings()->setProperty("accentColor", QStringLiteral("#8B7CFF"));

        settings()->setProperty("bufferedFrames", 0);
        QQuickItem* plus = findInTree(item("bufferStepper"), QStringLiteral("plus"));
        QVERIFY(tabTo(plus));
        key(Qt::Key_Return);
        QCOMPARE(settings()->property("bufferedFrames").toInt(), 1);
        settings()->setProperty("bufferedFrames", 0);

        QVERIFY(tabTo(item("licensesRow")));
        key(Qt::Key_Return);
        QTRY_VERIFY(item("licensesPage")->isVisible());
        // The notices file lies next to the program; where it is missing the page says so instead of staying blank.
        const QString notices = QCoreApplication::applicationDirPath() + QStringLiteral("/third-party-notices.txt");
        if (QFile::exists(notices))
            QVERIFY2(!text("licensesText").isEmpty(),
                     "the licence page shows no text although the notices file exists");
        else
            QVERIFY2(text("licensesState").contains(notices),
                     qPrintable("licence page reads: " + text("licensesState")));
        QVERIFY(tabTo(item("licensesBack"), 10));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("licensesPage")->isVisible());

        QQuickItem* navSources = item("navSources");
        QVERIFY(tabTo(navSources));
        QCOMPARE(accessibleName(navSources), QStringLiteral("Sources"));
        key(Qt::Key_Return);
        QCOMPARE(item("shell")->property("page").toString(), QStringLiteral("sources"));
        // The input-volume slider: arrows move it in steps of 5 % of its 0-200 % range.
        settings()->setProperty("micVolume", 100);
        QQuickItem* slider = item("micVolumeSlider");
        QVERIFY(slider);
        QVERIFY(tabTo(slider));
        QCOMPARE(accessibleName(slider), QStringLiteral("Input volume"));
        key(Qt::Key_Right);
        QCOMPARE(settings()->property("micVolume").toInt(), 110);
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        QCOMPARE(settings()->property("micVolume").toInt(), 90);
        settings()->setProperty("micVolume", 100);
        // Shown-only controls are disabled and say why.
        QCOMPARE(find("appCaptureSeg")->property("disabledIndices").toList(), QVariantList{1});
        QQuickItem* nav = item("navSettings");
        QVERIFY(tabTo(nav));
        key(Qt::Key_Space);
        QCOMPARE(item("shell")->property("page").toString(), QStringLiteral("settings"));
    }

    // Choosing a language of the other writing direction closes the list (it used to stay open with a
    // TypeError), the window mirrors, and choosing back restores it.
    void languageListClosesOnSwitch()
    {
        QObject* s = settings();
        const QMetaObject::Connection follow = connect(s, SIGNAL(languageChanged()), this, SLOT(followLanguage()));
        for (const char* code : {"ar", "en", "de", "ar", ""}) {
            QQuickItem* button = item("languageButton");
            QTRY_VERIFY(button->isVisible());
            button->forceActiveFocus(); // scrolls it into view
            key(Qt::Key_Space);
            QObject* popup = find("languagePopup");
            QTRY_VERIFY(popup->property("opened").toBool());
            const QString wanted =
                QStringLiteral("language_") + (*code ? QLatin1String(code) : QLatin1String("system"));
            for (int i = 0; i < 12 && focused() && focused()->objectName() != wanted; ++i)
                key(Qt::Key_Down);
            QVERIFY2(focused() && focused()->objectName() == wanted,
                     qPrintable("the arrow keys do not reach " + wanted));
            key(Qt::Key_Return);
            QTRY_VERIFY2(
                !find("languagePopup")->property("visible").toBool(),
                qPrintable(
                    QStringLiteral("the language list stays open after choosing \"%1\"").arg(QLatin1String(code))));
            QCOMPARE(s->property("language").toString(), QLatin1String(code));
        }
        // The same by mouse, across the change of direction both ways, with the button scrolled near the
        // window's bottom (the list does not fit under it) and near its top (it does).
        for (const auto& [code, low] : {std::pair{"ar", true}, std::pair{"", true}, std::pair{"", false}}) {
            QQuickItem* button = item("languageButton");
            button->forceActiveFocus();
            QQuickItem* flick = button;
            while (flick && !flick->inherits("QQuickFlickable"))
                flick = flick->parentItem();
            QVERIFY(flick);
            const double inContent =
                button->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
            const double flickTop = flick->mapToScene(QPointF(0, 0)).y();
            // Its bottom 40 px above the window's, or its top 40 px under the page's top.
            const double wantY = low ? window->height() - 40 - button->height() : flickTop + 40;
            flick->setProperty("contentY", inContent - (wantY - flickTop));
            QTRY_VERIFY2(std::abs(button->mapToScene(QPointF(0, 0)).y() - wantY) < 1,
                         qPrintable(QStringLiteral("the page does not scroll the language button to y %1 (it is at %2)")
                                        .arg(wantY)
                                        .arg(button->mapToScene(QPointF(0, 0)).y())));
            key(Qt::Key_Space);
            QTRY_VERIFY(find("languagePopup")->property("opened").toBool());
            // The list is rebuilt on every change of language: look in the visual tree, where only the
            // current entries hang.
            QQuickItem* entry =
                findInTree(window->contentItem(),
                           QStringLiteral("language_") + (*code ? QLatin1String(code) : QLatin1String("system")));
            QVERIFY(entry);
            QPointF was;
            QTRY_VERIFY([&] { // the list has settled where it opens (it is moved to fit the window)
                const QPointF now = entry->mapToScene({0, 0});
                const bool still = now == was;
                was = now;
                QTest::qWait(60);
                return still;
            }());
            const QPoint at = entry->mapToScene({entry->width() / 2, entry->height() / 2}).toPoint();
            QVERIFY2(QRect(QPoint(0, 0), window->size()).contains(at), "the language list runs off the window");
            {
                // Near the window's bottom the list opens above its button instead of covering it; where it
                // fits, under it.
                QQuickItem* list = find("languagePopup")->property("background").value<QQuickItem*>();
                QVERIFY(list);
                const QRectF l = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
                const QRectF b = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                QVERIFY2(low ? l.bottom() <= b.top() : l.top() >= b.bottom(),
                         qPrintable(QStringLiteral("the language list (y %1..%2) is not %3 its button (y %4..%5)")
                                        .arg(l.top())
                                        .arg(l.bottom())
                                        .arg(low ? QStringLiteral("above") : QStringLiteral("under"))
                                        .arg(b.top())
                                        .arg(b.bottom())));
                QVERIFY(l.top() >= 0 && l.bottom() <= window->height());
            }
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
            QTRY_VERIFY2(!find("languagePopup")->property("visible").toBool(),
                         "the language list stays open after a click");
            QCOMPARE(s->property("language").toString(), QLatin1String(code));
        }
        disconnect(follow);
        loadLanguage(QString());
        QVERIFY(g_qmlWarnings.isEmpty());
    }

    // The update client's texts (C++) follow the window's language, and "Check for updates" in the About
    // card answers in the About card itself.
    void updateTextsFollowLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("checking");
        QTest::newRow("German") << "de"
                                << "Suche nach Updates…";
        QTest::newRow("Arabic") << "ar"
                                << "جارٍ البحث عن تحديثات…";
    }
    void updateTextsFollowLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, checking);
        loadLanguage(lang);
        item("launcher")->setProperty("open", false);
        QVERIFY(launcherOpen(false));
        setPage("settings");
        QQuickItem* button = item("aboutCheckButton");
        QTRY_VERIFY(button->isEnabled());
        button->forceActiveFocus();
        key(Qt::Key_Space);
        const QString about = find("aboutVersionRow")->property("description").toString();
        QVERIFY2(about.endsWith(QLatin1Char('\n') + checking), qPrintable("About card reads: " + about));
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 20000);
        loadLanguage(QString());
    }

    // "Pair a device" from Settings, then a phone connects: the window shows its picture, not Settings.
    void pairingFromSettingsEndsOnLiveView()
    {
        if (connection()->property("connected").toBool()) {
            QMetaObject::invokeMethod(controller, "disconnectDevice");
            QVERIFY(waitConnected(false));
        }
        item("launcher")->setProperty("open", false);
        QVERIFY(launcherOpen(false));
        setPage("settings");
        QQuickItem* pair = item("navPair");
        QTRY_VERIFY(shown(pair));
        QTest::mouseClick(window, Qt::LeftButton, {},
                          pair->mapToScene({pair->width() / 2, pair->height() / 2}).toPoint());
        QVERIFY(launcherOpen(true));
        QMetaObject::invokeMethod(controller, "connectToDevice", Q_ARG(QString, QStringLiteral("Sim Beta") + runSuffix),
                                  Q_ARG(QString, QStringLiteral("127.0.0.1")), Q_ARG(int, portB),
                                  Q_ARG(QString, QString()));
        QVERIFY2(waitConnected(true), "no connection to the second simulator");
        QVERIFY(launcherOpen(false));
        QCOMPARE(item("shell")->property("page").toString(), QStringLiteral("liveview"));
        QMetaObject::invokeMethod(controller, "disconnectDevice");
        QVERIFY(waitConnected(false));
        QVERIFY(launcherOpen(true));
    }

    // Typed addresses go through the one parser: a bracketed IPv6 address with a port reaches the phone
    // there. That phone sends no video: the viewfinder says so; its unknown battery and codec read "—",
    // and its lens is named in the window's language.
    void typedAddressReachesPhoneWithoutVideo()
    {
        item("launcher")->setProperty("open", true);
        QVERIFY(launcherOpen(true));
        QQuickItem* input = find("launcherIpBox")->findChild<QQuickItem*>(QStringLiteral("ipInput"));
        input->setProperty("text", QString());
        input->forceActiveFocus();
        for (const QChar c : QStringLiteral("[::1]:%1").arg(portC))
            QTest::keyClick(window, c.toLatin1());
        key(Qt::Key_Return);
        QVERIFY2(waitConnected(true),
                 qPrintable("no connection through \"[::1]:PORT\": " + connection()->property("errorText").toString()));
        QCOMPARE(connection()->property("host").toString(), QStringLiteral("::1"));
        QCOMPARE(connection()->property("port").toInt(), portC);
        setPage("liveview");
        QTRY_VERIFY(shown(item("noVideoHint")));
        QCOMPARE(text("noVideoText"), QStringLiteral("Waiting for video from Sim Gamma%1…").arg(runSuffix));
        QCOMPARE(text("batteryText"), QStringLiteral("—"));
        QCOMPARE(findInTree(item("connectionRow"), QStringLiteral("value"))->property("text").toString(),
                 QStringLiteral("TCP · —"));
        QCOMPARE(findInTree(item("lensRow"), QStringLiteral("value"))->property("text").toString(),
                 QStringLiteral("Back"));
        // Connected without a picture: no green LIVE, no empty telemetry chips; the address in the form
        // that can be typed back in.
        QCOMPARE(text("liveText"), QStringLiteral("CONNECTED"));
        QVERIFY2(!item("telemetryBadges")->isVisible(), "four empty chips while no picture arrives");
        QCOMPARE(findInTree(item("addressRow"), QStringLiteral("value"))->property("text").toString(),
                 QStringLiteral("\u2066[::1]:%1\u2069").arg(portC));
        loadLanguage(QStringLiteral("de"));
        QCOMPARE(findInTree(item("lensRow"), QStringLiteral("value"))->property("text").toString(),
                 QStringLiteral("Rückkamera"));
        QVERIFY(text("noVideoText").startsWith(QStringLiteral("Warte auf Video von Sim Gamma")));
        shot(QStringLiteral("novideo-dark-de"));
        loadLanguage(QString());
        {
            // A snapshot without video says why it saved nothing.
            QQuickItem* capture = item("captureButton");
            QTest::mouseClick(window, Qt::LeftButton, {},
                              capture->mapToScene({capture->width() / 2, capture->height() / 2}).toPoint());
            QTRY_COMPARE(text("snapshotToastText"), QStringLiteral("No picture to save yet — waiting for video"));
        }
        QMetaObject::invokeMethod(controller, "disconnectDevice");
        QVERIFY(waitConnected(false));
        QVERIFY(launcherOpen(true));
    }

    // A refused attempt names the address that was tried and what went wrong, in the window's language;
    // the connect timer does not later replace it with "timed out". Typed text that is no address is
    // told as such. (Waits past the 10 s connect time-out once.)
    void refusedAttemptNamesAddressAndStays()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const int closed = probe.serverPort();
        probe.close();
        const QString tried = QStringLiteral("127.0.0.1:%1").arg(closed);
        QMetaObject::invokeMethod(controller, "connectManual", Q_ARG(QString, tried));
        const QString want = QStringLiteral("Could not connect to %1 — connection refused").arg(tried);
        QTRY_COMPARE_WITH_TIMEOUT(text("statusTitle"), want, 5000);
        QVERIFY(shown(item("connectionStatusCard")));
        loadLanguage(QStringLiteral("de"));
        QCOMPARE(text("statusTitle"),
                 QStringLiteral("Verbindung mit %1 fehlgeschlagen — Verbindung abgelehnt").arg(tried));
        loadLanguage(QStringLiteral("ar"));
        QCOMPARE(text("statusTitle"), QStringLiteral("تعذّر الاتصال بـ %1 — رُفض الاتصال").arg(tried));
        shot(QStringLiteral("refused-dark-ar"));
        loadLanguage(QString());
        QTest::qWait(10000 + 1500);
        QCOMPARE(text("statusTitle"), want);

        QMetaObject::invokeMethod(controller, "connectManual", Q_ARG(QString, QStringLiteral("10.0.0.1:99999")));
        QCOMPARE(
            text("statusTitle"),
            QStringLiteral("“10.0.0.1:99999” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080"));
        QVERIFY2(!shown(item("retryNowButton")), "\"Retry now\" offered after an error about the typed text");
    }

    // A listener that accepts but never says HELLO is reported by name after the receive time-out.
    void silentListenerIsReported()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        const QString tried = QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
        QMetaObject::invokeMethod(controller, "connectManual", Q_ARG(QString, tried));
        QTRY_COMPARE_WITH_TIMEOUT(
            text("statusTitle"), QStringLiteral("No answer from %1 — is the Lumenor app open on the phone?").arg(tried),
            AppController::RECEIVE_TIMEOUT_MS + 5000);
        QCOMPARE(connection()->property("state").toInt(), 0);
    }

    // Picking a phone closes the launcher and shows the stored page; the right panel only on the live view.
    void connectShowsStoredPage()
    {
        controller->setProperty("activePage", QStringLiteral("settings"));
        QQuickItem* cards = item("launcherCards");
        QQuickItem* alpha = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QQuickItem* c : cards->childItems())
                    if (c->property("name").toString().startsWith(QLatin1String("Sim Alpha")) &&
                        c->property("port").toInt() == portA)
                        alpha = c;
                return alpha != nullptr;
            }(),
            8000);
        QTRY_VERIFY(alpha->opacity() > 0.99); // the card has risen into place
        {
            // The focus ring is whole: its straight sides show, not only its corners.
            QVERIFY2(tabTo(alpha),
                     qPrintable("Tab never reaches the phone's card; it stops at " + describe(focused())));
            QQuickItem* ring = findInTree(alpha, QStringLiteral("cardFocusRing"));
            QTRY_VERIFY(ring && ring->isVisible());
            const QColor want = ring->property("border").value<QObject*>()->property("color").value<QColor>();
            const QImage img = window->grabWindow();
            for (const QPointF side :
                 {QPointF(ring->width() / 2, 1), QPointF(1, ring->height() / 2),
                  QPointF(ring->width() - 1, ring->height() / 2), QPointF(ring->width() / 2, ring->height() - 1)}) {
                const QColor got = img.pixelColor((ring->mapToScene(side) * window->devicePixelRatio()).toPoint());
                const int d = std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                              std::abs(got.blue() - want.blue());
                QVERIFY2(d < 90, qPrintable(QStringLiteral("the card's focus ring is missing at (%1, %2): %3, want %4")
                                                .arg(side.x())
                                                .arg(side.y())
                                                .arg(got.name(), want.name())));
            }
        }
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
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                listed.clear();
                for (QQuickItem* r : rows->childItems())
                    if (r->property("host").isValid() && r->isVisible() &&
                        r->property("name").toString().endsWith(runSuffix))
                        listed << r->property("name").toString();
                return listed == QStringList{QStringLiteral("Sim Beta") + runSuffix};
            }(),
            5000);
        QCOMPARE(connection()->property("deviceId").toString().isEmpty(), false);
    }

    // An update downloads in the background: a stalled archive shows a small banner with progress and
    // Cancel, the live view and "Disconnect device" stay in use, and Cancel ends the download at once.
    void updateDownloadLeavesTheWindowInUse()
    {
        uptest::ScriptedHttpsServer server(updateCert);
        QVERIFY(server.listen());
        const QByteArray archive(4000, 'z');
        const QJsonObject entry{{QStringLiteral("url"), server.baseUrl() + QStringLiteral("/a.zip")},
                                {QStringLiteral("sha256"), QString(64, QLatin1Char('0'))},
                                {QStringLiteral("size"), double(archive.size())},
                                {QStringLiteral("signature"), QString::fromLatin1(QByteArray(64, 's').toBase64())}};
        const QByteArray manifest =
            QJsonDocument(QJsonObject{
                              {QStringLiteral("version"), QStringLiteral("9.9.9")},
                              {QStringLiteral("platforms"), QJsonObject{{UpdateChecker::osArchKey(), entry}}},
                          })
                .toJson();
        server.setHandler([&](const uptest::HttpRequest& r) {
            if (r.path.endsWith("manifest.json"))
                return uptest::HttpResponse{200, manifest};
            uptest::HttpResponse slow{200, archive};
            slow.dripMs = 60000; // the headers, then nothing: the stall the user cannot wait out
            return slow;
        });
        UpdateChecker* checker = UpdateChecker::instance();
        checker->setBaseUrl(server.baseUrl() + QStringLiteral("/lumenor"));
        const QString root = lu::installRoot();
        QDir().mkpath(root);
        checker->setExecutablePath(lu::versionDir(root, QStringLiteral("1.2.1")) + QStringLiteral("/Lumenor"));
        QVERIFY(checker->installable());
        settings()->setProperty("autoUpdate", true);
        setPage("liveview");
        checker->checkNow();
        QTRY_COMPARE_WITH_TIMEOUT(checker->state(), UpdateChecker::State::Downloading, 10000);
        QQuickItem* banner = item("updateBanner");
        QTRY_VERIFY(shown(banner));
        QVERIFY(shown(item("updateProgress")));
        QCOMPARE(text("updateBannerText"), QStringLiteral("Downloading 9.9.9…"));
        QVERIFY2(!item("updateScreen")->isVisible(), "a download covers the window");
        QVERIFY2(item("shell")->isEnabled(), "the window is out of use while an update downloads");
        QVERIFY2(tabTo(item("disconnectButton")),
                 qPrintable("Tab never reaches \"Disconnect device\" during a download; it stops at " +
                            describe(focused())));
        // The banner sits over the page, not over the live view's own controls.
        const QRectF b = banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
        QQuickItem* disconnect = item("disconnectButton");
        QVERIFY(!b.intersects(disconnect->mapRectToScene(QRectF(0, 0, disconnect->width(), disconnect->height()))));
        for (const char* lang : {"en", "de", "ar", "zh"}) {
            loadLanguage(QLatin1String(lang));
            for (bool dark : {true, false}) {
                settings()->setProperty("darkTheme", dark);
                shot(QStringLiteral("update-%1-%2")
                         .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), QLatin1String(lang)));
            }
        }
        loadLanguage(QString());
        settings()->setProperty("darkTheme", true);
        QQuickItem* cancel = item("updateCancelButton");
        QTest::mouseClick(window, Qt::LeftButton, {},
                          cancel->mapToScene({cancel->width() / 2, cancel->height() / 2}).toPoint());
        QCOMPARE(checker->state(), UpdateChecker::State::UpdateAvailable);
        QTRY_VERIFY(!banner->isVisible());
        QVERIFY(connection()->property("connected").toBool());
    }

    // While a phone streams, the sidebar's address field never drops it unasked: text that is no address
    // says why in place (spaces included, not silently removed), a real address asks first, and keeping
    // the phone leaves everything as it was.
    void sidebarAddressAsksBeforeSwitching()
    {
        setPage("liveview");
        QVERIFY(waitConnected(true));
        const QString phone = connection()->property("deviceName").toString();
        QQuickItem* input = find("sidebarIpBox")->findChild<QQuickItem*>(QStringLiteral("ipInput"));
        auto typeIn = [&](const QString& typed) {
            input->setProperty("text", QString());
            input->forceActiveFocus();
            for (const QChar c : typed)
                QTest::keyClick(window, c.toLatin1());
            key(Qt::Key_Return);
        };
        for (const QString& bad :
             {QStringLiteral("no such host.example"), QStringLiteral("[::1"), QStringLiteral("host:99999")}) {
            typeIn(bad);
            QCOMPARE(input->property("text").toString(), bad);
            QTRY_COMPARE(
                text("sidebarConnectState"),
                QStringLiteral("“%1” is not an address — type one like 192.168.1.45 or 192.168.1.45:8080").arg(bad));
            QVERIFY(shown(item("sidebarConnectState")));
            QVERIFY2(connection()->property("connected").toBool(), qPrintable(bad + " dropped the streaming phone"));
            QCOMPARE(connection()->property("deviceName").toString(), phone);
        }
        typeIn(QStringLiteral("127.0.0.1:%1").arg(portB));
        QTRY_VERIFY(shown(item("sidebarSwitchAsk")));
        QCOMPARE(text("sidebarSwitchText"),
                 QStringLiteral("Switch from %1 to \u2066127.0.0.1:%2\u2069?").arg(phone).arg(portB));
        QVERIFY2(focused() == item("sidebarSwitchButton"),
                 qPrintable("the question has no focus: " + describe(focused())));
        shot(QStringLiteral("sidebar-switch-dark-en"));
        QVERIFY(connection()->property("connected").toBool());
        QCOMPARE(connection()->property("deviceName").toString(), phone);
        QVERIFY(tabTo(item("sidebarSwitchCancel")));
        key(Qt::Key_Space);
        QTRY_VERIFY(!item("sidebarSwitchAsk")->isVisible());
        QVERIFY(connection()->property("connected").toBool());
        QCOMPARE(connection()->property("deviceName").toString(), phone);
        input->setProperty("text", QString());
    }

    // The adaptive-resolution switch is live: it shows the setting, whichever way the setting moves, and a
    // click and the keyboard set it.
    void adaptiveResolutionSwitchIsLive()
    {
        QVERIFY(waitConnected(true));
        setPage("liveview");
        QQuickItem* t = item("adaptiveResolutionToggle");
        QVERIFY(t);
        QVERIFY(t->isEnabled());
        const bool before = settings()->property("adaptiveResolution").toBool();
        const auto restore = qScopeGuard([&] { settings()->setProperty("adaptiveResolution", before); });
        for (bool v : {true, false, true}) {
            settings()->setProperty("adaptiveResolution", v);
            QTRY_COMPARE(t->property("checked").toBool(), v);
        }
        QQuickItem* flick = t;
        while (flick && !flick->inherits("QQuickFlickable"))
            flick = flick->parentItem();
        QVERIFY(flick);
        const QPointF at = t->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
        flick->setProperty("contentY", std::max(0.0, at.y() - flick->height() / 2));
        QTRY_VERIFY(flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()))
                        .contains(t->mapRectToScene(QRectF(0, 0, t->width(), t->height()))));
        for (bool v : {false, true}) {
            QTest::mouseClick(window, Qt::LeftButton, {}, t->mapToScene({t->width() / 2, t->height() / 2}).toPoint());
            QTRY_COMPARE(settings()->property("adaptiveResolution").toBool(), v);
            QTRY_COMPARE(t->property("checked").toBool(), v);
        }
        t->forceActiveFocus();
        key(Qt::Key_Space);
        QTRY_COMPARE(settings()->property("adaptiveResolution").toBool(), false);
        flick->setProperty("contentY", 0);
    }

    // Switches that nothing reads are shown off and disabled, and hovering the switch itself (not only
    // its (i)) shows why.
    void deadSwitchesSayWhy_data()
    {
        QTest::addColumn<QString>("toggle");
        QTest::addColumn<QString>("page");
        QTest::newRow("adaptive bitrate") << "adaptiveBitrateToggle"
                                          << "liveview";
        QTest::newRow("hardware acceleration") << "hardwareAccelToggle"
                                               << "liveview";
        QTest::newRow("low-light boost") << "lowLightToggle"
                                         << "liveview";
        QTest::newRow("noise reduction") << "noiseReductionToggle"
                                         << "liveview";
        QTest::newRow("hardware acceleration in Settings") << "hardwareAccelSettingToggle"
                                                           << "settings";
    }
    void deadSwitchesSayWhy()
    {
        QFETCH(QString, toggle);
        QFETCH(QString, page);
        QVERIFY(waitConnected(true));
        setPage(page.toLatin1().constData());
        QQuickItem* t = item(toggle.toLatin1().constData());
        QVERIFY(t);
        QVERIFY2(!t->isEnabled(), "a switch that changes nothing can be switched");
        QCOMPARE(t->property("checked").toBool(), false);
        // Its row holds the reason; hovering the switch opens the row's bubble.
        QQuickItem* row = t;
        while (row && row->property("unavailableReason").toString().isEmpty())
            row = row->parentItem();
        QVERIFY2(row, "the switch's row gives no reason");
        QVERIFY(row->property("unavailableReason").toString().startsWith(QStringLiteral("Not available yet: ")));
        QQuickItem* tip = nullptr;
        std::function<void(QQuickItem*)> findTip = [&](QQuickItem* i) {
            if (!tip && i->property("forceOpen").isValid())
                tip = i;
            for (QQuickItem* c : i->childItems())
                findTip(c);
        };
        findTip(row);
        QVERIFY(tip);
        // Scroll the row into view first: the right panel and Settings scroll.
        QQuickItem* flick = t;
        while (flick && !flick->inherits("QQuickFlickable"))
            flick = flick->parentItem();
        if (flick) {
            const QPointF at = t->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
            flick->setProperty("contentY", std::max(0.0, at.y() - flick->height() / 2));
        }
        item("navSources")->forceActiveFocus(); // away from a row a case before left focused
        QTest::mouseMove(window, QPoint(0, 0));
        QTRY_VERIFY(!tip->property("forceOpen").toBool());
        QTest::mouseMove(window, t->mapToScene({t->width() / 2, t->height() / 2}).toPoint());
        QTRY_VERIFY2(tip->property("forceOpen").toBool(), "hovering the disabled switch does not show why");
        QTest::mouseMove(window, QPoint(0, 0));
        QTRY_VERIFY(!tip->property("forceOpen").toBool());

        // By keyboard: the row takes the disabled switch's place in the Tab order, shows why while it has
        // the focus, and gives the reason to screen readers.
        QVERIFY2(
            tabTo(row),
            qPrintable(
                QStringLiteral("Tab never reaches the row of %1; it stops at %2").arg(toggle, describe(focused()))));
        QTRY_VERIFY2(tip->property("forceOpen").toBool(), "the focused row does not show why its switch is off");
        QVERIFY2(shown(findInTree(row, QStringLiteral("reasonFocusRing"))), "the focused row shows no focus ring");
        QCOMPARE(accessibleProperty(row, "description").toString(), row->property("unavailableReason").toString());
        QCOMPARE(accessibleProperty(row, "name").toString(), row->property("title").toString());
        key(Qt::Key_Tab);
        QVERIFY(focused() != row);
        QTRY_VERIFY2(!tip->property("forceOpen").toBool(), "the reason stays open after the focus moved on");
        item("navSources")->forceActiveFocus();
        setPage("liveview");
    }

    // Connected: the sidebar's LIVE tag on its tinted card, and the chips over the video, whose picture
    // may be anything from black to white, reach 4.5:1 in both themes with every accent.
    void connectedTextContrast_data() { textContrastReachesAA_data(); }
    void connectedTextContrast()
    {
        QFETCH(bool, dark);
        QFETCH(QString, accent);
        QVERIFY(waitConnected(true));
        setPage("liveview");
        const auto restore = qScopeGuard([this] {
            settings()->setProperty("darkTheme", true);
            settings()->setProperty("accentColor", QStringLiteral("#8B7CFF"));
        });
        settings()->setProperty("darkTheme", dark);
        settings()->setProperty("accentColor", accent);
        auto colour = [&](QQuickItem* i) { return i->property("color").value<QColor>(); };
        QQuickItem* tag = item("liveTag");
        const QColor sidebar = colour(item("sidebar"));
        const QColor card = over(colour(item("connectedCard")), sidebar);
        const QColor tagBg = over(colour(tag), card);
        const QColor tagText = colour(item("liveTagText"));
        QVERIFY2(contrast(tagText, tagBg) >= 4.5, qPrintable(QStringLiteral("the LIVE tag %1 on %2 measures %3:1")
                                                                 .arg(tagText.name(), tagBg.name())
                                                                 .arg(contrast(tagText, tagBg), 0, 'f', 2)));
        QQuickItem* chip = item("liveChip");
        for (const QColor& picture : {QColor(Qt::black), QColor(Qt::white), QColor(128, 128, 128)}) {
            const QColor glass = over(colour(chip), picture);
            for (const char* name : {"uptime", "liveText"}) {
                const QColor fg = colour(item(name));
                QVERIFY2(contrast(fg, glass) >= 4.5,
                         qPrintable(QStringLiteral("%1 %2 on the chip over a %3 picture (%4) measures %5:1")
                                        .arg(QLatin1String(name), fg.name(), picture.name(), glass.name())
                                        .arg(contrast(fg, glass), 0, 'f', 2)));
            }
            if (shown(item("liveViewCamProblem"))) {
                const QColor problemGlass = over(colour(item("liveViewCamProblem")), picture);
                const QColor warn = colour(item("camProblemText"));
                QVERIFY2(contrast(warn, problemGlass) >= 4.5,
                         qPrintable(QStringLiteral("the camera's problem %1 over a %2 picture measures %3:1")
                                        .arg(warn.name(), picture.name())
                                        .arg(contrast(warn, problemGlass), 0, 'f', 2)));
            }
            const QColor bar = over(colour(item("bottomBar")), picture);
            const QColor label = colour(item("virtualCamState"));
            QVERIFY2(contrast(label, bar) >= 4.5,
                     qPrintable(QStringLiteral("the camera state %1 on the bar over a %2 picture measures %3:1")
                                    .arg(label.name(), picture.name())
                                    .arg(contrast(label, bar), 0, 'f', 2)));
        }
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
        {
            // Live View says whether the camera is published and whether anything reads it.
            QObject* cam = controller->property("virtualCam").value<QObject*>();
            QVERIFY(cam);
            QVERIFY(shown(item("virtualCamState")));
            if (cam->property("pipeWireAvailable").toBool() && cam->property("consumers").toInt() == 0)
                QCOMPARE(text("virtualCamState"), QStringLiteral("Published · nothing reads it yet"));
            if (cam->property("available").toBool()) {
                cam->setProperty("enabled", false);
                QTRY_COMPARE(text("virtualCamState"), QStringLiteral("Off"));
                cam->setProperty("enabled", true);
            } else {
                QCOMPARE(text("virtualCamState"), QStringLiteral("Not available"));
            }
        }

        QQuickItem* chip = item("zoomChip");
        QVERIFY(!chip->isVisible());
        QMetaObject::invokeMethod(camera(), "zoomBy", Q_ARG(double, 1.1));
        QTRY_VERIFY(chip->isVisible());
        QCOMPARE(find("zoomText")->property("text").toString(), QStringLiteral("×1.1"));
        QTest::mouseClick(window, Qt::LeftButton, {},
                          chip->mapToScene({chip->width() / 2, chip->height() / 2}).toPoint());
        QTRY_COMPARE(camera()->property("zoom").toDouble(), 1.0);
        QVERIFY(!chip->isVisible());
        {
            // Zoom by keyboard: + and − step, 0 resets; the chip's tooltip names the keys.
            item("liveView")->forceActiveFocus();
            key(Qt::Key_Plus);
            QTRY_VERIFY(std::abs(camera()->property("zoom").toDouble() - 1.1) < 0.01);
            key(Qt::Key_Plus);
            QTRY_VERIFY(camera()->property("zoom").toDouble() > 1.2);
            key(Qt::Key_Minus);
            QTRY_VERIFY(std::abs(camera()->property("zoom").toDouble() - 1.1) < 0.01);
            QTRY_VERIFY(chip->isVisible());
            QVERIFY2(tabTo(chip), qPrintable("Tab never reaches the zoom chip; it stops at " + describe(focused())));
            QObject* zoomTip = chip->findChild<QObject*>(QStringLiteral("zoomTip"));
            QVERIFY(zoomTip);
            QTRY_VERIFY(zoomTip->property("visible").toBool());
            key(Qt::Key_0);
            QTRY_COMPARE(camera()->property("zoom").toDouble(), 1.0);
        }
        {
            // The overlay buttons show their names on focus; muted, the microphone is crossed out.
            QQuickItem* mic = item("micButton");
            QObject* audio = controller->property("audio").value<QObject*>();
            audio->setProperty("micEnabled", true);
            QVERIFY(tabTo(mic));
            QObject* bubble = mic->findChild<QObject*>(QStringLiteral("tipBubble"));
            QVERIFY(bubble);
            QTRY_VERIFY(bubble->property("visible").toBool());
            QCOMPARE(bubble->property("text").toString(), QStringLiteral("Microphone on — click to mute"));
            audio->setProperty("micEnabled", false);
            QCOMPARE(mic->property("icon").toString(), QStringLiteral("mic-off"));
            QCOMPARE(bubble->property("text").toString(), QStringLiteral("Microphone off — click to turn on"));
            audio->setProperty("micEnabled", true);
            item("liveView")->forceActiveFocus();
        }

        QObject* audio = controller->property("audio").value<QObject*>();
        audio->setProperty("micEnabled", false);
        setPage("sources");
        QTRY_COMPARE(find("micRow")->property("description").toString(), QStringLiteral("Muted · PCM 48 kHz"));
        QVERIFY(find("micRow")->property("title").toString().endsWith(QStringLiteral(" — Microphone")));
        {
            // Muted, the meter shows no green bar (its idle animation used to run beside "Muted").
            QQuickItem* meter = item("micMeter");
            auto greenPixels = [&] {
                const QImage img = window->grabWindow();
                const QRect r = meter->mapRectToScene(QRectF(0, 0, meter->width(), meter->height())).toRect();
                int n = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x) {
                        const QColor c = img.pixelColor(x, y);
                        n += c.green() > c.red() + 40 && c.green() > c.blue() + 10;
                    }
                return n;
            };
            // The bars lie flat: no column of the meter is inked higher than a resting bar (12 % of 28 px).
            auto tallestBar = [&] {
                const QImage img = window->grabWindow();
                const QRect r = meter->mapRectToScene(QRectF(0, 0, meter->width(), meter->height())).toRect();
                const QColor bg = img.pixelColor(r.topLeft());
                int tallest = 0;
                for (int x = r.left(); x <= r.right(); ++x) {
                    int n = 0;
                    for (int y = r.top(); y <= r.bottom(); ++y) {
                        const QColor c = img.pixelColor(x, y);
                        n += std::abs(c.red() - bg.red()) + std::abs(c.green() - bg.green()) +
                                 std::abs(c.blue() - bg.blue()) >
                             24;
                    }
                    tallest = std::max(tallest, n);
                }
                return tallest;
            };
            QTRY_COMPARE(greenPixels(), 0);
            QTRY_VERIFY(tallestBar() <= 5);
            // Over more than one idle cycle (1.1 s): a running animation would lift the bars meanwhile.
            for (int i = 0; i < 6; ++i) {
                QTest::qWait(250);
                QCOMPARE(greenPixels(), 0);
                const int tallest = tallestBar();
                QVERIFY2(tallest <= 5, qPrintable(QStringLiteral("a muted meter bar stands %1 px high").arg(tallest)));
            }
            // Unmuted, the same measure sees the bars rise (or stand at the level that arrives).
            audio->setProperty("micEnabled", true);
            QTRY_VERIFY2(tallestBar() > 5, "the measure does not see the meter's bars at all");
            audio->setProperty("micEnabled", false);
            QTRY_VERIFY(tallestBar() <= 5);
        }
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
                    shot(QStringLiteral("%1-%2-%3")
                             .arg(QLatin1String(page), dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                  QLatin1String(lang)));
                }
            }
        }
        loadLanguage(QString());
        settings()->setProperty("language", QString());
        settings()->setProperty("darkTheme", true);
        setPage("liveview");
    }

    // Row dividers and panel edges keep their whole length when the window mirrors for Arabic, on every
    // page, at the smallest and a large size, with the compact sidebar, the set-up report and the pairing
    // screen over the window.
    void dividersStayWholeWhenMirrored_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QSize>("size");
        const QList<std::pair<const char*, const char*>> views = {
            {"liveview", ""},        {"sources", ""},         {"settings", ""},       {"settings", "report"},
            {"liveview", "compact"}, {"settings", "compact"}, {"liveview", "pairing"}};
        for (const auto& [page, extra] : views)
            for (const QSize& size : {QSize(1080, 640), QSize(1920, 1080)})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3x%4")
                                             .arg(QLatin1String(page), QLatin1String(extra))
                                             .arg(size.width())
                                             .arg(size.height())))
                    << QString::fromLatin1(page) << QString::fromLatin1(extra) << size;
    }
    void dividersStayWholeWhenMirrored()
    {
        QFETCH(QString, page);
        QFETCH(QString, extra);
        QFETCH(QSize, size);
        QVERIFY(waitConnected(true));
        const auto restore = qScopeGuard([this] {
            loadLanguage(QString());
            settings()->setProperty("language", QString());
            settings()->setProperty("compactSidebar", false);
            item("launcher")->setProperty("open", false);
            resizeWindow(1440, 900);
            setPage("liveview");
        });
        resizeWindow(size.width(), size.height());
        setPage(page.toLatin1().constData());
        settings()->setProperty("compactSidebar", extra == QLatin1String("compact"));
        if (extra == QLatin1String("pairing")) {
            item("launcher")->setProperty("open", true);
            QVERIFY(launcherOpen(true));
        }
        if (extra == QLatin1String("report")) {
            QQuickItem* check = item("checkSetupButton");
            QTRY_VERIFY(check->isEnabled());
            QMetaObject::invokeMethod(check, "clicked");
            QTRY_VERIFY_WITH_TIMEOUT(shown(item("setupCheckList")), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(check->isEnabled(), 20000);
        }
        QQuickItem* sidebar = item("sidebar");
        QTRY_COMPARE(sidebar->mapToScene({0, 0}).x(), 0.0);
        QTest::qWait(450); // the page change fades in
        const QHash<QQuickItem*, QRectF> ltr = hairlines();
        loadLanguage(QStringLiteral("ar"));
        settings()->setProperty("language", QStringLiteral("ar"));
        QTRY_VERIFY(sidebar->mapToScene({0, 0}).x() > window->width() / 2.0);
        QTest::qWait(450);
        verifyMirrored(ltr, hairlines(),
                       QStringLiteral("%1 %2 at %3x%4").arg(page, extra).arg(size.width()).arg(size.height()));
    }

    // A dropped phone brings the pairing screen back at once, saying which phone was lost, when the next
    // attempt starts and which attempt it is, with "Retry now" and "Stop"; the keyboard stays on it.
    void lostPhoneShowsRetry()
    {
        settings()->setProperty("autoReconnect", true);
        simA.kill();
        simA.waitForFinished(3000);
        QVERIFY2(waitConnected(false), "the connection did not notice the phone going away");
        QVERIFY(launcherOpen(true));
        QCOMPARE(find("badgeFps")->property("text").toString(), QStringLiteral("—"));
        // Between attempts the card names the lost phone; during one it says it is reconnecting to it.
        QTRY_COMPARE_WITH_TIMEOUT(text("statusTitle"), QStringLiteral("Lost connection to Sim Alpha") + runSuffix,
                                  5000);
        const QRegularExpression plan(QStringLiteral("^(Next attempt in [0-9]+ s|Trying now) · attempt [0-9]+ of 40$"));
        QTRY_VERIFY2_WITH_TIMEOUT(plan.match(text("retryLine")).hasMatch(),
                                  qPrintable("retry line: " + text("retryLine")), 5000);
        QVERIFY(shown(item("stopRetryButton")));

        // The original trap: Tab and Space on this screen must not reach the settings underneath.
        find("launcherIpBox")->setProperty("text", QString());
        const QVariantList switches = settingSwitches();
        for (int i = 0; i < 30; ++i) {
            key(Qt::Key_Tab);
            QVERIFY2(focused() == item("launcher") || item("launcher")->isAncestorOf(focused()),
                     qPrintable("focus left the pairing screen: " + describe(focused())));
            // Space where it does nothing on this screen (the empty address box's arrow, the screen itself).
            if (focused() == launcherGo() || focused() == item("launcher"))
                key(Qt::Key_Space);
        }
        QCOMPARE(settingSwitches(), switches);

        for (const QSize& size : {QSize(1080, 640), QSize(1920, 1080)}) {
            resizeWindow(size.width(), size.height());
            for (const char* lang : {"en", "de", "ar"}) {
                loadLanguage(QLatin1String(lang));
                for (bool dark : {true, false}) {
                    settings()->setProperty("darkTheme", dark);
                    shot(QStringLiteral("lost-%1-%2-%3x%4")
                             .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), QLatin1String(lang))
                             .arg(size.width())
                             .arg(size.height()));
                }
            }
        }
        loadLanguage(QString());
        settings()->setProperty("darkTheme", true);
        resizeWindow(1440, 900);

        QQuickItem* stop = item("stopRetryButton");
        QTRY_VERIFY(shown(stop));
        QTest::mouseClick(window, Qt::LeftButton, {},
                          stop->mapToScene({stop->width() / 2, stop->height() / 2}).toPoint());
        QTRY_COMPARE(connection()->property("reconnectAttempt").toInt(), 0);
        QCOMPARE(text("retryLine"), QString());
        QTest::qWait(2500); // longer than the first back-off steps: nothing may start again by itself
        QCOMPARE(connection()->property("state").toInt(), 0);

        // The phone is back; "Retry now" reaches it at once.
        startSim(simA, portA,
                 {QStringLiteral("--device-id"), QStringLiteral("alpha-") + runSuffix.trimmed(),
                  QStringLiteral("--name"), QStringLiteral("Sim Alpha") + runSuffix, QStringLiteral("--no-beacon")});
        QQuickItem* retry = item("retryNowButton");
        QTRY_VERIFY(shown(retry));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (connection()->property("state").toInt() == 0)
                    QTest::mouseClick(window, Qt::LeftButton, {},
                                      retry->mapToScene({retry->width() / 2, retry->height() / 2}).toPoint());
                return waitConnected(true, 1500);
            }(),
            15000);
        settings()->setProperty("autoReconnect", false);
        QVERIFY(launcherOpen(false));
    }

    // The live, Sources and Settings pages at the smallest and a large window size, in both themes and
    // three languages (two directions); the bottom bar's label never runs into the volume slider.
    void pagesAtMinimumAndLargeSize()
    {
        // Live view by keyboard: the microphone and snapshot buttons and "Disconnect device" are reached and named.
        setPage("liveview");
        QObject* audio = controller->property("audio").value<QObject*>();
        const bool mic = audio->property("micEnabled").toBool();
        QVERIFY2(tabTo(item("micButton")),
                 qPrintable("Tab never reaches the microphone button; it stops at " + describe(focused())));
        key(Qt::Key_Space);
        QCOMPARE(audio->property("micEnabled").toBool(), !mic);
        key(Qt::Key_Space);
        QCOMPARE(audio->property("micEnabled").toBool(), mic);
        QVERIFY(tabTo(item("captureButton")));
        QCOMPARE(accessibleName(item("captureButton")), QStringLiteral("Snapshot"));
        QVERIFY(tabTo(item("disconnectButton")));
        QCOMPARE(accessibleName(item("disconnectButton")), QStringLiteral("Disconnect device"));
        const QSize sizes[] = {{1080, 640}, {1920, 1080}};
        for (const QSize& size : sizes) {
            resizeWindow(size.width(), size.height());
            for (const char* lang : {"en", "de", "ar", "zh"}) {
                loadLanguage(QLatin1String(lang));
                settings()->setProperty("language", QLatin1String(lang));
                for (bool dark : {true, false}) {
                    settings()->setProperty("darkTheme", dark);
                    for (const char* page : {"liveview", "sources", "settings"}) {
                        setPage(page);
                        shot(QStringLiteral("%1-%2-%3-%4x%5")
                                 .arg(QLatin1String(page), dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                      QLatin1String(lang))
                                 .arg(size.width())
                                 .arg(size.height()));
                    }
                }
                setPage("liveview");
                QTRY_VERIFY(item("virtualCamLabel")->isVisible());
                QQuickItem* label = item("virtualCamLabel");
                QQuickItem* slider = item("volumeSlider");
                QRectF l, v;
                // Positioners lay out before the next frame: measure until the layout has settled.
                QTRY_VERIFY2(
                    [&] {
                        l = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
                        v = slider->mapRectToScene(QRectF(0, 0, slider->width(), slider->height()));
                        return !l.intersects(v);
                    }(),
                    qPrintable(QStringLiteral(
                                   "\"Virtual Camera\" (x %4..%5) covers the volume slider (x %6..%7) in %1 at %2×%3")
                                   .arg(QLatin1String(lang))
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(l.left())
                                   .arg(l.right())
                                   .arg(v.left())
                                   .arg(v.right())));
                QQuickItem* problem = item("liveViewCamProblem");
                QQuickItem* badgeRow = item("telemetryBadges");
                if (problem->isVisible() && badgeRow->isVisible())
                    QTRY_VERIFY2(
                        !problem->mapRectToScene(QRectF(0, 0, problem->width(), problem->height()))
                             .intersects(badgeRow->mapRectToScene(QRectF(0, 0, badgeRow->width(), badgeRow->height()))),
                        qPrintable(QStringLiteral("the camera's problem covers the telemetry badges in %1 at %2×%3")
                                       .arg(QLatin1String(lang))
                                       .arg(size.width())
                                       .arg(size.height())));
                QTRY_VERIFY2(!label->property("truncated").toBool(),
                             qPrintable(QStringLiteral("\"%1\" is cut in %2 at %3×%4")
                                            .arg(label->property("text").toString(), QLatin1String(lang))
                                            .arg(size.width())
                                            .arg(size.height())));
            }
        }
        // Pairing and lost-connection screens at both sizes come from a disconnected window.
        loadLanguage(QString());
        settings()->setProperty("language", QString());
        settings()->setProperty("darkTheme", true);
        resizeWindow(1440, 900);
        setPage("liveview");
    }

    // Every Settings row keeps its title whole and its description readable at the smallest window in
    // all ten languages: a wide control goes below the text instead of squeezing it.
    void settingsRowsReadAtMinimumSize()
    {
        // A CUDA runtime is named only where an NVIDIA device is there to use it.
        if (!QFile::exists(QStringLiteral("/dev/nvidiactl")))
            QVERIFY2(!item("cudaRow")->isVisible(), "the CUDA runtime is listed with no NVIDIA device");
        resizeWindow(1080, 640);
        setPage("settings");
        QQuickItem* pageItem = item("settingsPage");
        for (const char* lang : {"zh", "ru", "uk", "tr", "ar", "de", "fr", "en", "es", "hi"}) {
            loadLanguage(QLatin1String(lang));
            QTest::qWait(50);
            // The GPU backend's note follows the language like every other text.
            const QString backend = controller->property("gpuBackend").toString();
            if (qstrcmp(lang, "de") == 0 && backend.contains(QLatin1String("software (no GPU found)")))
                QVERIFY2(find("gpuRow")
                             ->property("description")
                             .toString()
                             .contains(QStringLiteral("Software (keine GPU gefunden)")),
                         qPrintable(find("gpuRow")->property("description").toString()));
            QList<QQuickItem*> rows;
            std::function<void(QQuickItem*)> collect = [&](QQuickItem* i) {
                if (i->property("stacked").isValid() && i->isVisible())
                    rows << i;
                for (QQuickItem* c : i->childItems())
                    collect(c);
            };
            collect(pageItem);
            QVERIFY(rows.size() > 20);
            for (QQuickItem* row : rows) {
                const QString title = row->property("title").toString();
                const QString description = row->property("description").toString();
                QQuickItem* t = shownText(row, title);
                QVERIFY(t);
                QVERIFY2(!t->property("truncated").toBool(),
                         qPrintable(QStringLiteral("\"%1\" is cut in %2 at 1080×640").arg(title, QLatin1String(lang))));
                if (description.isEmpty())
                    continue;
                QQuickItem* d = shownText(row, description);
                QVERIFY(d);
                QVERIFY2(d->width() >= 200,
                         qPrintable(QStringLiteral("the description of \"%1\" gets %2 px in %3 at 1080×640")
                                        .arg(title)
                                        .arg(d->width())
                                        .arg(QLatin1String(lang))));
            }
        }
        loadLanguage(QString());
        resizeWindow(1440, 900);
        setPage("liveview");
    }

    // The right panel's rows keep their titles and descriptions whole at the smallest window in all ten
    // languages.
    void rightPanelRowsReadAtMinimumSize()
    {
        QVERIFY(waitConnected(true));
        resizeWindow(1080, 640);
        setPage("liveview");
        const auto restore = qScopeGuard([this] {
            loadLanguage(QString());
            resizeWindow(1440, 900);
        });
        QQuickItem* panel = item("rightPanel");
        QTRY_VERIFY(shown(panel));
        for (const char* lang : {"zh", "ru", "uk", "tr", "ar", "de", "fr", "en", "es", "hi"}) {
            loadLanguage(QLatin1String(lang));
            QList<QQuickItem*> rows;
            std::function<void(QQuickItem*)> collect = [&](QQuickItem* i) {
                if (i->property("unavailableReason").isValid() && i->property("description").isValid())
                    rows << i;
                for (QQuickItem* c : i->childItems())
                    collect(c);
            };
            collect(panel);
            QVERIFY(rows.size() >= 10);
            const auto cut = [&] {
                QStringList found;
                for (QQuickItem* row : rows)
                    for (const char* which : {"title", "description"}) {
                        const QString text = row->property(which).toString();
                        QQuickItem* t = shownText(row, text);
                        if (!t)
                            found << QStringLiteral("\"%1\" is not shown").arg(text);
                        else if (t->property("truncated").toBool())
                            found << QStringLiteral("\"%1\" is cut (%2 px of text in %3 px)")
                                         .arg(text)
                                         .arg(t->implicitWidth())
                                         .arg(t->width());
                    }
                return found;
            };
            QTRY_VERIFY2(cut().isEmpty(), qPrintable(QStringLiteral("at 1080×640 in %1:\n").arg(QLatin1String(lang)) +
                                                     cut().join(QLatin1Char('\n'))));
        }
    }

    // A 2160-line picture reads "4K".
    void uhdBadge()
    {
        QMetaObject::invokeMethod(controller, "connectToDevice", Q_ARG(QString, QStringLiteral("Sim Beta") + runSuffix),
                                  Q_ARG(QString, QStringLiteral("127.0.0.1")), Q_ARG(int, portB),
                                  Q_ARG(QString, QString()));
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
    auto log = lu::test::captureLog(2);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumenor"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillon Software"));
    qml_register_types_Lumenor_Studio();
    TestWindow t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_window.moc"
