// The preview item in a real window: letterbox, mirroring and emptying, checked on the grabbed pixels.
#include "viewmodels/FrameSource.h"
#include "viewmodels/FrameView.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Drives a FrameView in a shown window by emitting pictures from a FrameSource, then grabs the
// window and compares single pixels with the colours of a half red, half green picture. The
// fixture builds a new window, view and source before each test and takes them down after it, so
// no picture carries over. Signal spies check beside the pixels that state changes are announced
// once. The QML test uses an engine instead of the window and relies on main having registered the
// module first.
void qml_register_types_Lumenor_Studio();

namespace {

// Two of these colours differ by 255 in two channels, far beyond the tolerance of near(), so a
// probe cannot match the wrong one.
const QColor kBackground(0, 0, 255);
const QColor kLeft(255, 0, 0);
const QColor kRight(0, 255, 0);

// Left half red, right half green: mirroring swaps the halves.
QImage halves(int w, int h)
{
    // A new QImage has undefined pixels, so the two fills must cover it all. The second takes w -
    // w / 2 columns: an odd width of 5 splits into 2 and 3.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h, kLeft);
    p.fillRect(w / 2, 0, w - w / 2, h, kRight);
    return img;
}

bool near(QColor a, QColor b)
{
    // The limit is exclusive: a red of 216 still matches 255 (39 apart), 215 does not. This leaves
    // room for filtering and colour rounding in the grab.
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

QString name(QColor c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

class TstFrameView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void letterboxesWidePicture();
    void letterboxesTallPicture();
    void mirrorsThroughSourceRectangle();
    void nullPictureRemovesPreview();
    void clearEmptiesAndNewPictureReturns();
    void sameSourceTwiceConnectsOnce();
    void resizeRefitsWithoutNewPicture();
    void registeredInQmlModule_data();
    void registeredInQmlModule();

private:
    // Colour at item coordinates (x, y), in the grabbed window.
    QColor at(const QImage& grab, double x, double y) const;
    // grabWindow renders the current scene itself, so a test can emit a picture and grab at once
    // without waiting for a frame.
    QImage grab() { return m_window->grabWindow(); }

    std::unique_ptr<QQuickWindow> m_window;
    // Not deleted by the tests: it is created under the window's content item, and the pointer is
    // stale from cleanup until the next init.
    FrameView* m_view = nullptr;
    std::unique_ptr<FrameSource> m_source;
};

void TstFrameView::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(kBackground);
    m_window->resize(1000, 1000);
    m_view = new FrameView(m_window->contentItem());
    // With item and window both 1000 by 1000, item coordinates and window coordinates are the same
    // numbers in the probes.
    m_view->setSize(QSizeF(1000, 1000));
    m_source = std::make_unique<FrameSource>();
    m_view->setSource(m_source.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TstFrameView::cleanup()
{
    // The window goes first and takes the item under it along, so the view does not outlive the
    // source it was given.
    m_window.reset();
    m_source.reset();
}

QColor TstFrameView::at(const QImage& grab, double x, double y) const
{
    // A grab is in device pixels. At a scale factor of 2 it is 2000 wide, so x = 250 must read
    // column 500.
    const double sx = double(grab.width()) / m_window->width();
    const double sy = double(grab.height()) / m_window->height();
    return grab.pixelColor(int(x * sx), int(y * sy));
}

void TstFrameView::letterboxesWidePicture()
{
    QSignalSpy has(m_view, &FrameView::hasFrameChanged);
    // No event loop runs between this emit and the check below, so the view has to take the
    // picture within the signal.
    emit m_source->frameReady(halves(1280, 720));
    QVERIFY(m_view->hasFrame());
    QCOMPARE(has.count(), 1);
    const QImage g = grab();
    QVERIFY2(!g.isNull(), "the window could not be grabbed");
    // 1280x720 fitted into 1000x1000: 1000x562.5 at (0, 218.75); bands above and below stay clear.
    struct Probe {
        double x, y;
        QColor want;
        const char* what;
    } probes[] = {
        {500, 5, kBackground, "top band"},
        {500, 214, kBackground, "just above the picture"},
        {250, 224, kLeft, "just inside the picture's top edge"},
        {250, 500, kLeft, "left half"},
        {750, 500, kRight, "right half"},
        {3, 500, kLeft, "left edge (no side bands)"},
        {996, 500, kRight, "right edge (no side bands)"},
        {750, 776, kRight, "just inside the picture's bottom edge"},
        {500, 786, kBackground, "just below the picture"},
        {500, 995, kBackground, "bottom band"},
    };
    // The probes sit about 5 pixels either side of the edges at 218.75 and 781.25, so a fit that
    // is off by more than that fails and names the spot.
    for (const Probe& p : probes) {
        const QColor c = at(g, p.x, p.y);
        QVERIFY2(near(c, p.want), qPrintable(QStringLiteral("%1 at (%2, %3) is %4, want %5")
                                                 .arg(QLatin1String(p.what))
                                                 .arg(p.x)
                                                 .arg(p.y)
                                                 .arg(name(c), name(p.want))));
    }
}

void TstFrameView::letterboxesTallPicture()
{
    // A portrait picture 720x1280 in 1000x1000: 562.5x1000 at (218.75, 0).
    emit m_source->frameReady(halves(720, 1280));
    // The picture spans x from 218.75 to 781.25 at full height, so the same edge distances are
    // probed along the middle row.
    const QImage g = grab();
    QVERIFY(near(at(g, 100, 500), kBackground));
    QVERIFY(near(at(g, 214, 500), kBackground));
    QVERIFY(near(at(g, 224, 500), kLeft));
    QVERIFY(near(at(g, 776, 500), kRight));
    QVERIFY(near(at(g, 786, 500), kBackground));
    QVERIFY(near(at(g, 900, 500), kBackground));
}

void TstFrameView::mirrorsThroughSourceRectangle()
{
    emit m_source->frameReady(halves(1280, 720));
    QSignalSpy mirror(m_view, &FrameView::mirrorChanged);
    m_view->setMirror(true);
    // The second call repeats the value and must not signal again. This is checked before the
    // skip, so it also runs with the software renderer.
    m_view->setMirror(true);
    QCOMPARE(mirror.count(), 1);
    if (m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        QSKIP("the software scene graph draws no mirrored source rectangles; run under a display for this check");
    // No new picture was emitted since setMirror, so the change has to redraw the one already
    // held.
    QImage g = grab();
    QVERIFY2(near(at(g, 250, 500), kRight), qPrintable("mirrored left half is " + name(at(g, 250, 500))));
    QVERIFY2(near(at(g, 750, 500), kLeft), qPrintable("mirrored right half is " + name(at(g, 750, 500))));
    QVERIFY(near(at(g, 500, 100), kBackground));
    m_view->setMirror(false);
    g = grab();
    QVERIFY(near(at(g, 250, 500), kLeft));
    QVERIFY(near(at(g, 750, 500), kRight));
}

void TstFrameView::nullPictureRemovesPreview()
{
    emit m_source->frameReady(halves(1280, 720));
    // Shows that the picture really was drawn; otherwise the background found later would prove
    // nothing.
    QVERIFY(near(at(grab(), 250, 500), kLeft));
    QSignalSpy has(m_view, &FrameView::hasFrameChanged);
    emit m_source->frameReady(QImage()); // the pipeline's stream reset
    QVERIFY(!m_view->hasFrame());
    QCOMPARE(has.count(), 1);
    const QImage g = grab();
    // All three points lie inside the old picture, whose top edge is at 218.75.
    for (const QPointF& p : {QPointF(250, 500), QPointF(750, 500), QPointF(500, 300)})
        QVERIFY2(near(at(g, p.x(), p.y()), kBackground),
                 qPrintable("the old picture is still drawn at " + name(at(g, p.x(), p.y()))));
}

void TstFrameView::clearEmptiesAndNewPictureReturns()
{
    QSignalSpy has(m_view, &FrameView::hasFrameChanged);
    m_view->clear();
    QCOMPARE(has.count(), 0); // nothing to clear yet
    emit m_source->frameReady(halves(640, 480));
    // The second picture replaces the first while hasFrame stays true, so the count remains at
    // one.
    emit m_source->frameReady(halves(640, 480));
    QCOMPARE(has.count(), 1);
    m_view->clear();
    QVERIFY(!m_view->hasFrame());
    QVERIFY(near(at(grab(), 500, 500), kBackground));
    // A new picture after an empty spell shows again, with a fresh node.
    QImage blue(1000, 1000, QImage::Format_RGB32);
    // Yellow is neither the background nor one of the halves, so only the new picture can satisfy
    // the check below.
    blue.fill(QColor(255, 255, 0));
    emit m_source->frameReady(blue);
    QVERIFY(near(at(grab(), 500, 500), QColor(255, 255, 0)));
}

void TstFrameView::sameSourceTwiceConnectsOnce()
{
    // This view is in no window; the test looks at signals and state alone.
    FrameView view;
    FrameSource a;
    FrameSource b;
    QSignalSpy changed(&view, &FrameView::sourceChanged);
    view.setSource(&a);
    view.setSource(&a);
    QCOMPARE(changed.count(), 1);
    QSignalSpy has(&view, &FrameView::hasFrameChanged);
    emit a.frameReady(halves(64, 64));
    QCOMPARE(has.count(), 1);
    // Emptied first, so that hasFrame turning true after the switch could only come from the old
    // source.
    view.clear();
    view.setSource(&b);
    QCOMPARE(changed.count(), 2);
    emit a.frameReady(halves(64, 64)); // the old source no longer reaches the item
    QVERIFY(!view.hasFrame());
    emit b.frameReady(halves(64, 64));
    QVERIFY(view.hasFrame());
    // Locals are destroyed in reverse order, sources before the view, so the view lets go of b
    // while b still exists.
    view.setSource(nullptr);
    QCOMPARE(changed.count(), 3);
}

void TstFrameView::resizeRefitsWithoutNewPicture()
{
    emit m_source->frameReady(halves(1280, 720));
    // Draws once at the old size, so the next grab has to refit a picture that is already on
    // screen.
    grab();
    m_view->setSize(QSizeF(500, 1000)); // now 500x281.25 at (0, 359.375)
    const QImage g = grab();
    // This point was inside the picture before the resize (from 218.75 down) and is now above its
    // top edge at 359.375.
    QVERIFY2(near(at(g, 250, 330), kBackground), qPrintable(name(at(g, 250, 330))));
    QVERIFY(near(at(g, 100, 500), kLeft));
    QVERIFY(near(at(g, 400, 500), kRight));
    QVERIFY(near(at(g, 750, 500), kBackground));
}

void TstFrameView::registeredInQmlModule_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("creatable");
    QTest::newRow("FrameView") << "FrameView" << true;
    // These types must be known to QML yet refuse creation.
    for (const char* t : {"FrameSource", "VirtualCamViewModel", "ConnectionViewModel", "SettingsViewModel",
                          "CameraControlViewModel", "AudioViewModel"})
        QTest::newRow(t) << QString::fromLatin1(t) << false;
}

void TstFrameView::registeredInQmlModule()
{
    QFETCH(QString, type);
    QFETCH(bool, creatable);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Compiles a one-line document from memory. For a type that cannot be created, create()
    // returns null and the reason is in errorString().
    component.setData(QStringLiteral("import Lumenor.Studio\n%1 {}\n").arg(type).toUtf8(), QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (creatable) {
        QVERIFY2(object, qPrintable(component.errorString()));
        QVERIFY(qobject_cast<FrameView*>(object.get()));
    } else {
        QVERIFY2(!object, qPrintable(type + " could be created from QML"));
        // An unknown type would fail to create as well; only this reason shows that it is
        // registered and deliberately closed.
        QVERIFY2(component.errorString().contains(QLatin1String("Owned by AppController")),
                 qPrintable(component.errorString()));
    }
}

int main(int argc, char** argv)
{
    // Under the test runner a virtual X display is provided; alone, fall back to the offscreen platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable above has to
    // be set before it.
    QGuiApplication app(argc, argv);
    qml_register_types_Lumenor_Studio();
    TstFrameView tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_frameview.moc"
