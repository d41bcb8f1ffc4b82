// The window's side of the set-up check, with the real controller on a machine without the camera
// module: the pairing bar and Live View give the reason and fix in one line, and Settings lists the
// report with a working "Copy report".

#include "TestSupport.h"
#include "viewmodels/AppController.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTranslator>
#include <array>
#include <cmath>
#include <signal.h>
#include <sys/prctl.h>

// Drives the real QML window and its controller, and compares what the window shows with what the
// set-up check reports. main prepares a private environment, registers the QML types and hands one
// test object to QTest, which runs the private slots in the order they are declared. The window,
// the controller and the phone simulator are shared by the tests, so state carries over: the
// right-to-left test needs the report that the settings test left open. Items are found by
// objectName and most values are read through properties by name, so renaming either in the QML
// breaks tests at run time, not at compile time.
void qml_register_types_Lumenor_Studio();

namespace {
// Compared exactly with the check's cameraProblem, the pairing line and the Live View pill, and
// looked for in the copied report. The install command is also spelled out in the two tests that
// read the row's fix.
const QString kProblem = QStringLiteral("v4l2loopback is not installed — run: sudo apt install v4l2loopback-dkms");
} // namespace

class TestSetupCheckWindow : public QObject {
    Q_OBJECT

    QQmlApplicationEngine* engine = nullptr;
    // Taken from the engine's root objects, so it is valid only until cleanupTestCase deletes the
    // engine.
    QQuickWindow* window = nullptr;
    AppController* controller = nullptr;

    // Repeater delegates are not QObject children of their view, so the visual tree is searched.
    static QQuickItem* findInTree(QQuickItem* root, const QString& name)
    {
        // Depth first, starting with the root itself, and the first match wins. Names that repeat
        // in each row, such as "fix", therefore have to be searched from that row.
        if (root->objectName() == name)
            return root;
        for (QQuickItem* c : root->childItems())
            if (QQuickItem* hit = findInTree(c, name))
                return hit;
        return nullptr;
    }
    QQuickItem* item(const QString& name)
    {
        QQuickItem* i = window->findChild<QQuickItem*>(name);
        if (!i)
            i = findInTree(window->contentItem(), name);
        // Null can be an ordinary answer while a test polls for an item that is still to be
        // created, so this warning alone does not mean a failure.
        if (!i)
            qWarning("no item named %s in the window", qPrintable(name));
        return i;
    }
    void setPage(const char* page)
    {
        QQuickItem* shell = item("shell");
        QVERIFY(shell);
        shell->setProperty("page", QString::fromLatin1(page));
    }
    void click(QQuickItem* i)
    {
        // The click goes to the item's centre in window coordinates: a 100 by 40 item at (200,
        // 300) is clicked at (250, 320). That point must lie inside the window, which is why the
        // settings test scrolls first.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint());
    }
    // Screenshots for a reviewer, beside tst_window's.
    void shot(const QString& name)
    {
        const QString dir = lu::test::binDir() + "/../screenshots";
        QDir().mkpath(dir);
        window->grabWindow().save(dir + "/" + name + ".png");
    }
    QObject* setupCheck() { return controller->property("setupCheck").value<QObject*>(); }

    // One process for the whole run: started by the first connectSimulator that finds no
    // connection, stopped in cleanupTestCase.
    QProcess sim;
    // Live View and Settings sit under the pairing overlay until a phone is connected.
    void connectSimulator()
    {
        QObject* connection = controller->property("connection").value<QObject*>();
        // A later test reuses the connection, yet each test that needs a phone can also be run
        // alone.
        if (connection->property("connected").toBool())
            return;
        QTcpServer probe;
        // Port 0 lets the system pick a free port. The probe is closed again so that the simulator
        // can bind the same number.
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Runs in the child before the simulator's program starts. The kernel then ends the
        // simulator if the test dies without reaching cleanupTestCase.
        sim.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        sim.start(lu::test::binDir() + "/lumenor-phone-sim",
                  {"--port", QString::number(port), "--no-beacon", "--device-id",
                   "doctor-" + QString::number(QCoreApplication::applicationPid())});
        QVERIFY2(sim.waitForStarted(), "the phone simulator did not start");
        // A started process may not be listening yet, so short connection attempts are repeated
        // until one is accepted, for up to 10 seconds.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QTcpSocket s;
                s.connectToHost(QHostAddress::LocalHost, port);
                return s.waitForConnected(200);
            },
            10000));
        controller->connectToDevice("Sim", "127.0.0.1", port, QString());
        QTRY_VERIFY_WITH_TIMEOUT(connection->property("connected").toBool(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!item("launcher")->isVisible(), 10000); // faded out
    }

private slots:
    void initTestCase()
    {
        // A skip here skips every test, as they all need the window.
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen"))
            QSKIP("no display: run under ./test.sh (Xvfb service)");
        if (QFile::exists("/sys/module/v4l2loopback") || QFile::exists("/dev/video0") || QFile::exists("/dev/video10"))
            QSKIP("this machine has a video device or the module: the camera would not be unavailable");
        // Main.qml and the import path below are both inside this resource, so it has to be
        // registered first.
        QVERIFY2(QResource::registerResource(lu::test::binDir() + "/lumenor.rcc"),
                 "lumenor.rcc is missing next to the programs");
        engine = new QQmlApplicationEngine;
        engine->addImportPath("qrc:/qt/qml");
        controller = AppController::create(engine, engine);
        engine->load(QUrl("qrc:/qt/qml/Lumenor/Studio/Main.qml"));
        // load() returns nothing; a failed load shows only as an empty list of root objects.
        QVERIFY2(!engine->rootObjects().isEmpty(), "Main.qml did not load");
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
    }

    void cleanupTestCase()
    {
        // Also reached after a skip in initTestCase: the engine is then null and the simulator not
        // running, and both are harmless here.
        delete engine;
        sim.terminate();
        sim.waitForFinished(3000);
    }

    void pairingBarSaysWhyTheCameraIsOff()
    {
        // The pipeline fails to open the camera at start-up; the check then runs on its own.
        QTRY_COMPARE_WITH_TIMEOUT(setupCheck()->property("cameraProblem").toString(), kProblem, 20000);
        QQuickItem* line = item("virtualCamProblem");
        QVERIFY(line);
        QCOMPARE(line->property("text").toString(), kProblem);
        // A hidden item keeps its text, so the comparison above does not prove that the user sees
        // it.
        QVERIFY2(line->isVisible(), "the reason is not shown next to \"Virtual camera inactive\"");
        shot("setupcheck-pairing");
    }

    void liveViewSaysWhyTheCameraIsOff()
    {
        QTRY_COMPARE_WITH_TIMEOUT(setupCheck()->property("cameraProblem").toString(), kProblem, 20000);
        connectSimulator();
        setPage("liveview");
        QQuickItem* pill = item("liveViewCamProblem");
        QVERIFY(pill);
        QCOMPARE(pill->property("problem").toString(), kProblem);
        QTRY_VERIFY2(pill->isVisible(), "Live View does not show the camera's problem");
        shot("setupcheck-liveview");

        // At the smallest window the whole reason and fix show, inside the view and clear of the badges.
        const QSize was = window->size();
        // A failing QVERIFY returns from the test at once; the guard still restores the size, so
        // the next test gets the window it expects.
        const auto restore = qScopeGuard([&] {
            window->resize(was);
            QTest::qWaitFor(
                [&] {
                    // grabWindow() gives device pixels: an 800 by 600 window at a ratio of 2
                    // yields a 1600 by 1200 picture.
                    return window->size() == was && window->grabWindow().size() == was * window->devicePixelRatio();
                },
                5000);
        });
        window->resize(window->minimumWidth(), window->minimumHeight());
        const QSize smallest(window->minimumWidth(), window->minimumHeight());
        // Laid out and drawn at the new size, not only asked for it.
        QTRY_VERIFY(window->contentItem()->size() == smallest &&
                    window->grabWindow().size() == smallest * window->devicePixelRatio());
        QQuickItem* text = item("camProblemText");
        QQuickItem* bar = item("bottomBar");
        QVERIFY(text && bar);
        // Scene coordinates make items with different parents comparable.
        const auto scene = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        // Half a pixel is allowed for rounding: a bar from 20 to 1060 accepts a pill from 19.5 to
        // 1060.5.
        QTRY_VERIFY2(scene(pill).left() >= scene(bar).left() - 0.5 && scene(pill).right() <= scene(bar).right() + 0.5,
                     "the camera's problem runs out of the view");
        // Two ways to lose text: contentWidth exceeds the item when a line overflows, while elided
        // text fits its width and is caught only by truncated.
        QTRY_VERIFY2(text->property("contentWidth").toDouble() <= text->width() + 0.5 &&
                         !text->property("truncated").toBool(),
                     qPrintable(QString("the camera's problem is cut: %1 px of text in %2 px")
                                    .arg(text->implicitWidth())
                                    .arg(text->width())));
        // Its lines inside the chip, clear of its rim.
        QVERIFY2(scene(text).top() >= scene(pill).top() + 4 && scene(text).bottom() <= scene(pill).bottom() - 4,
                 qPrintable(QString("the problem's %1 lines (%2 px) stand out of its %3 px chip")
                                .arg(text->property("lineCount").toInt())
                                .arg(text->height())
                                .arg(pill->height())));
        QQuickItem* badges = item("telemetryBadges");
        // Hidden badges still have a geometry, which must not count as covered.
        if (badges->isVisible())
            QVERIFY2(!scene(pill).intersects(scene(badges)), "the camera's problem covers the telemetry badges");
        // Rectangles that merely share an edge do not intersect, so the pill may sit directly on
        // the bar.
        QVERIFY2(!scene(pill).intersects(scene(bar)), "the camera's problem covers the control bar");
        shot("setupcheck-liveview-1080x640");
    }

    void settingsListsTheReportAndCopiesIt()
    {
        connectSimulator();
        setPage("settings");
        QQuickItem* button = item("checkSetupButton");
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->isEnabled());
        // Bring the card into view: the page scrolls.
        for (QQuickItem* p = button; p; p = p->parentItem())
            if (p->inherits("QQuickFlickable")) {
                // Measured in the content item, the position does not depend on the current
                // scroll. The button ends up 100 px below the top where the page allows: y 640
                // scrolls to 540, y 60 is clamped to 0.
                const QPointF inContent =
                    button->mapToItem(p->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
                p->setProperty("contentY", std::max(0.0, inContent.y() - 100));
                break;
            }
        QTRY_VERIFY(button->mapToScene(QPointF(0, 0)).y() >= 0 &&
                    button->mapToScene(QPointF(0, 0)).y() < window->height() - 40);
        click(button);
        QTRY_VERIFY_WITH_TIMEOUT(item("setupCheckList") && item("setupCheckList")->isVisible(), 20000);
        // A visible list does not say that the check has ended, and the rows are counted and
        // copied below.
        QTRY_VERIFY_WITH_TIMEOUT(!setupCheck()->property("running").toBool(), 20000);

        QQuickItem* row = item("setupCheck_v4l2loopback.installed");
        QVERIFY2(row, "the list has no line for the module");
        QQuickItem* fix = findInTree(row, "fix");
        QVERIFY(fix);
        // A left-to-right mark first, so that the command keeps its order in right-to-left languages.
        QCOMPARE(fix->property("text").toString(), "\u200Erun: sudo apt install v4l2loopback-dkms");
        QVERIFY(fix->isVisible());
        const int lines = setupCheck()->property("checks").toList().size();
        int shownRows = 0;
        // Only children with the row prefix count, so helper items in the list do not upset the
        // comparison with the number of checks.
        for (QQuickItem* c : item("setupCheckList")->childItems())
            shownRows += c->objectName().startsWith("setupCheck_") ? 1 : 0;
        QCOMPARE(shownRows, lines);

        // Known other text first, so that an earlier clipboard content cannot pass for a working
        // copy.
        QGuiApplication::clipboard()->setText("something else");
        shot("setupcheck-settings");
        QQuickItem* copy = item("copyReportButton");
        QVERIFY(copy && copy->isVisible());
        click(copy);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), setupCheck()->property("reportText").toString());
        QVERIFY(QGuiApplication::clipboard()->text().contains("fail  " + kProblem + "\n"));
    }

    // In Arabic the report mirrors: the status column at the right end with the findings to its left,
    // each row's divider the mirror image of its English one; the fix still reads left to right.
    void reportReadsRightToLeft()
    {
        // Relies on settingsListsTheReportAndCopiesIt having run: this test neither opens the page
        // nor starts the check.
        QQuickItem* list = item("setupCheckList");
        QVERIFY(list && list->isVisible());
        const auto scene = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        const auto parts = [&](QQuickItem* row) {
            // The order is fixed: 0 is the divider, 1 the status, 2 the finding. The English
            // rectangles are later read by these indexes.
            return std::array<QRectF, 3>{scene(findInTree(row, "divider")), scene(findInTree(row, "status")),
                                         scene(findInTree(row, "found"))};
        };
        // The English layout is recorded before the translator goes in; rows are matched
        // afterwards by their order in the list.
        QList<std::array<QRectF, 3>> ltr;
        for (QQuickItem* c : list->childItems())
            if (c->objectName().startsWith("setupCheck_"))
                ltr << parts(c);
        // Keeps the loop below from passing on an empty or nearly empty list.
        QVERIFY(ltr.size() > 3);

        QTranslator arabic;
        QVERIFY(arabic.load("lumenor_ar", ":/i18n"));
        QCoreApplication::installTranslator(&arabic);
        engine->retranslate();
        // Declared after the translator, so it runs first on leaving and removes the translator
        // before that is destroyed. The engine then returns to English texts.
        const auto restore = qScopeGuard([this, &arabic] {
            QCoreApplication::removeTranslator(&arabic);
            engine->retranslate();
        });
        QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QTRY_VERIFY(item("sidebar")->mapToScene(QPointF(0, 0)).x() > window->width() / 2.0);
        QTest::qWait(300); // the layout settles before the picture is taken
        shot("setupcheck-settings-ar");
        const double w = window->width();
        // All ink checks read this one picture, so it must show the same settled layout as the
        // rectangles measured below.
        const QImage picture = window->grabWindow();
        const QColor card = item("setupCheckCard")->property("color").value<QColor>();
        // The rightmost column of `r` that holds a pixel other than the card's.
        const auto inkRight = [&](const QRectF& r) {
            const qreal dpr = window->devicePixelRatio();
            for (int x = int(r.right() * dpr) - 1; x >= int(r.left() * dpr); --x)
                for (int y = int(r.top() * dpr); y < int(r.bottom() * dpr); ++y) {
                    const QColor c = picture.pixelColor(x, y);
                    // The three channel differences are summed: 20 + 20 + 20 is still background,
                    // 21 + 20 + 20 is ink. Faint edge smoothing is thus passed over.
                    if (std::abs(c.red() - card.red()) + std::abs(c.green() - card.green()) +
                            std::abs(c.blue() - card.blue()) >
                        60)
                        return x / dpr;
                }
            // No ink at all gives the left edge, so an empty text in a column wider than 6 px
            // fails the check.
            return r.left();
        };
        int n = 0;
        for (QQuickItem* c : list->childItems()) {
            if (!c->objectName().startsWith("setupCheck_"))
                continue;
            // Stops before reading past the English rows if the list has grown; the count after
            // the loop catches one that has shrunk.
            QVERIFY(n < ltr.size());
            const auto [line, status, found] = parts(c);
            const QRectF ltrLine = ltr[n][0];
            // Mirroring turns a span a..b into w-b..w-a. In a 1000 px window an English divider at
            // 300..900 must start at 100 and keep its width of 600.
            QVERIFY2(std::abs(line.left() - (w - ltrLine.right())) <= 1 &&
                         std::abs(line.width() - ltrLine.width()) <= 1,
                     qPrintable(QString("%1: the divider spans x %2..%3, its English one %4..%5")
                                    .arg(c->objectName())
                                    .arg(line.left())
                                    .arg(line.right())
                                    .arg(ltrLine.left())
                                    .arg(ltrLine.right())));
            // The English left edge becomes the right edge: 320 in a 1000 px window gives 680.
            QVERIFY2(std::abs(status.right() - (w - ltr[n][1].left())) <= 1,
                     qPrintable(c->objectName() + ": the status is not at the row's right end"));
            QVERIFY2(found.right() <= status.left(),
                     qPrintable(c->objectName() + ": the finding runs into the status column"));
            // Every finding and fix starts at the column's right edge, also one that opens with a Latin name
            // and the left-to-right commands.
            QList<QRectF> texts{found};
            // A hidden fix draws nothing and would fail the ink check, so it is left out.
            if (QQuickItem* fix = findInTree(c, "fix"); fix->isVisible())
                texts << scene(fix);
            // Up to 6 px may stay blank at the edge: a column ending at 680 needs ink at 674 or
            // further right.
            for (const QRectF& t : texts)
                QVERIFY2(inkRight(t) >= t.right() - 6, qPrintable(QString("%1: a line ends at x %2, its column at %3")
                                                                      .arg(c->objectName())
                                                                      .arg(inkRight(t))
                                                                      .arg(t.right())));
            ++n;
        }
        QCOMPARE(n, ltr.size());
        QQuickItem* fix = findInTree(item("setupCheck_v4l2loopback.installed"), "fix");
        QVERIFY(fix->property("text").toString().startsWith(QChar(0x200E)));
        // Only the command is compared, because the words before it may be translated.
        QVERIFY(fix->property("text").toString().endsWith("sudo apt install v4l2loopback-dkms"));
    }
};

int main(int argc, char** argv)
{
    // Comes before the application object and the controller, so that both start in the private
    // environment.
    lu::test::isolateUserEnvironment(); // private settings; modinfo finds nothing, pkexec refuses
    auto log = lu::test::captureLog(2);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumenor"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillon Software"));
    // Must run before initTestCase loads Main.qml, which depends on these types.
    qml_register_types_Lumenor_Studio();
    // Created after the application object and destroyed before it, as its QProcess member
    // requires.
    TestSetupCheckWindow t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_setupcheckwindow.moc"
