// Camera controls: the patches user actions send, the zoom debounce, and the phone's reports taken back in.
#include "viewmodels/CameraControlViewModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Malformed text gives an empty object and no error, so a slip in a literal would look like a
// report without keys.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// Each entry of the spy is the argument list of one emission, and the patch is its first argument.
// The index must be below spy.count(), so the tests check or wait for the count first.
QJsonObject patchAt(const QSignalSpy& spy, int i)
{
    return spy.at(i).at(0).toJsonObject();
}

} // namespace

class TstCameraControlViewModel : public QObject {
    Q_OBJECT

private slots:
    void initialValuesAndSnapshot();
    void userActionsSendPatches_data();
    void userActionsSendPatches();
    void outOfRangeResolutionIsIgnored();
    void flipLensAlwaysSends();
    void zoomBurstSendsOnePatch();
    void zoomIgnoresNonPositiveFactors();
    void resetZoomSendsAtOnce();
    void phoneZoomIgnoredWhileUserZoomPending();
    void applyControls_data();
    void applyControls();
    void zoomMaxReportRaisesCeiling();
    void unknownReportsChangeNothing_data();
    void unknownReportsChangeNothing();
    void resetRestoresInitialValues();
};

void TstCameraControlViewModel::initialValuesAndSnapshot()
{
    CameraControlViewModel vm;
    QVERIFY(!vm.torch());
    QVERIFY(!vm.focusLock());
    QVERIFY(vm.exposureLock());
    QVERIFY(vm.hdr());
    QVERIFY(vm.hdrSupported());
    QVERIFY(vm.torchAvailable());
    QCOMPARE(vm.resolutionIndex(), 1);
    QVERIFY(!vm.lensFront());
    QCOMPARE(vm.aspectRatio(), QStringLiteral("full"));
    QCOMPARE(vm.zoom(), 1.0);
    QCOMPARE(vm.zoomMax(), 4.0);
    // The whole object is compared, so an extra key fails as well as a missing one. Resolution
    // index 1 appears as 1280 x 720; the index itself is not part of the snapshot.
    QCOMPARE(vm.snapshot(), json(R"({"torch": false, "focusLock": false, "exposureLock": true, "hdr": true,
                                    "aspect": "full", "resWidth": 1280, "resHeight": 720})"));
    vm.setResolution(2);
    vm.setAspectRatio(QStringLiteral("4:3"));
    vm.setTorch(true);
    const QJsonObject s = vm.snapshot();
    QCOMPARE(s.value(QStringLiteral("resWidth")).toInt(), 1920);
    QCOMPARE(s.value(QStringLiteral("resHeight")).toInt(), 1080);
    QCOMPARE(s.value(QStringLiteral("aspect")).toString(), QStringLiteral("4:3"));
    QCOMPARE(s.value(QStringLiteral("torch")).toBool(), true);
    // Zoom and lens are left out of the snapshot although the model holds both; they travel only
    // in patches of their own.
    QVERIFY(!s.contains(QStringLiteral("zoom")));
    QVERIFY(!s.contains(QStringLiteral("lens")));
}

void TstCameraControlViewModel::userActionsSendPatches_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("torch") << "torch" << QByteArray(R"({"torch": true})") << QByteArray("torch");
    QTest::newRow("focus lock") << "focusLock" << QByteArray(R"({"focusLock": true})") << QByteArray("focusLock");
    QTest::newRow("exposure lock") << "exposureLock" << QByteArray(R"({"exposureLock": false})")
                                   << QByteArray("exposureLock");
    QTest::newRow("hdr") << "hdr" << QByteArray(R"({"hdr": false})") << QByteArray("hdr");
    QTest::newRow("resolution") << "resolution" << QByteArray(R"({"resWidth": 640, "resHeight": 480})")
                                << QByteArray("resolutionIndex");
    QTest::newRow("aspect") << "aspect" << QByteArray(R"({"aspect": "16:9"})") << QByteArray("aspectRatio");
}

void TstCameraControlViewModel::userActionsSendPatches()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, patch);
    QFETCH(QByteArray, property);
    CameraControlViewModel vm;
    QSignalSpy patches(&vm, &CameraControlViewModel::controlPatch);
    // The notify signal is looked up from the property name, so one test body can serve each row.
    // The name in the row must match a declared property exactly, otherwise the index is -1 and
    // the spy has no signal to watch.
    const int notify = vm.metaObject()->property(vm.metaObject()->indexOfProperty(property)).notifySignalIndex();
    QSignalSpy changed(&vm, vm.metaObject()->method(notify));
    // Each action twice: the second one changes nothing and sends nothing.
    for (int i = 0; i < 2; ++i) {
        if (action == QLatin1String("torch"))
            vm.setTorch(true);
        else if (action == QLatin1String("focusLock"))
            vm.setFocusLock(true);
        else if (action == QLatin1String("exposureLock"))
            vm.setExposureLock(false);
        else if (action == QLatin1String("hdr"))
            vm.setHdr(false);
        else if (action == QLatin1String("resolution"))
            vm.setResolution(0);
        else if (action == QLatin1String("aspect"))
            vm.setAspectRatio(QStringLiteral("16:9"));
    }
    // The values in the rows all differ from the initial ones, so the first call is a real change
    // and the second a repeat. One patch and one signal therefore cover both halves of the rule.
    QCOMPARE(patches.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(patchAt(patches, 0), QJsonDocument::fromJson(patch).object());
}

void TstCameraControlViewModel::outOfRangeResolutionIsIgnored()
{
    CameraControlViewModel vm;
    QSignalSpy patches(&vm, &CameraControlViewModel::controlPatch);
    // Valid indexes are 0 to 2, so 3 and -1 lie just outside on either side. The third call is
    // valid but names the current resolution, which is no change either.
    vm.setResolution(3);
    vm.setResolution(-1);
    vm.setResolution(1);
    QCOMPARE(patches.count(), 0);
    QCOMPARE(vm.resolutionIndex(), 1);
}

void TstCameraControlViewModel::flipLensAlwaysSends()
{
    CameraControlViewModel vm;
    QSignalSpy patches(&vm, &CameraControlViewModel::controlPatch);
    vm.flipLens();
    QVERIFY(vm.lensFront());
    vm.flipLens();
    QVERIFY(!vm.lensFront());
    vm.triggerFocus();
    QCOMPARE(patches.count(), 3);
    // The patch names the lens that is active after the flip. Focusing has no state to compare
    // with, so triggerFocus() sends its patch unconditionally.
    QCOMPARE(patchAt(patches, 0), json(R"({"lens": "front"})"));
    QCOMPARE(patchAt(patches, 1), json(R"({"lens": "back"})"));
    QCOMPARE(patchAt(patches, 2), json(R"({"focusTap": true})"));
}

void TstCameraControlViewModel::zoomBurstSendsOnePatch()
{
    CameraControlViewModel vm;
    QSignalSpy patches(&vm, &CameraControlViewModel::controlPatch);
    QSignalSpy zoomChanged(&vm, &CameraControlViewModel::zoomChanged);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i)
        vm.zoomBy(1.1);
    const qint64 burstEnd = clock.elapsed();
    QCOMPARE(zoomChanged.count(), 10);
    QVERIFY(qFuzzyCompare(vm.zoom(), std::pow(1.1, 10)));
    QCOMPARE(patches.count(), 0); // nothing yet: the burst is still going on as far as the model knows

    QVERIFY(patches.wait(1000));
    const qint64 sentAfter = clock.elapsed() - burstEnd;
    QVERIFY2(sentAfter >= 65,
             qPrintable(QStringLiteral("zoom patch sent %1 ms after the last step, want 70").arg(sentAfter)));
    QCOMPARE(patches.count(), 1);
    QVERIFY(qFuzzyCompare(patchAt(patches, 0).value(QStringLiteral("zoom")).toDouble(), std::pow(1.1, 10)));
    QCOMPARE(patchAt(patches, 0).size(), 1);

    // Up to the ceiling, then nothing more changes or is sent.
    for (int i = 0; i < 20; ++i)
        vm.zoomBy(1.1);
    QCOMPARE(vm.zoom(), 4.0);
    QVERIFY(patches.wait(1000));
    QCOMPARE(patchAt(patches, 1).value(QStringLiteral("zoom")).toDouble(), 4.0);
    zoomChanged.clear();
    vm.zoomBy(1.1);
    QCOMPARE(zoomChanged.count(), 0);
    QTest::qWait(150);
    QCOMPARE(patches.count(), 2);

    // Zooming out stops at 1.
    for (int i = 0; i < 30; ++i)
        vm.zoomBy(1 / 1.1);
    QCOMPARE(vm.zoom(), 1.0);
}

void TstCameraControlViewModel::zoomIgnoresNonPositiveFactors()
{
    CameraControlViewModel vm;
    QSignalSpy patches(&vm, &CameraControlViewModel::controlPatch);
    QSignalSpy zoomChanged(&vm, &CameraControlViewModel::zoomChanged);
    vm.zoomBy(0);
    vm.zoomBy(-2);
    vm.zoomBy(std::nan(""));
    vm.zoomBy(0.5); // already at the floor
    QTest::qWait(120);
    QCOMPARE(zoomChanged.count(), 0);
    QCOMPARE(patches.count(), 0);
    QCOMPARE(vm.zoom(), 1.0);
}

void TstCameraControlViewModel::resetZoomSendsAtOnce()
{
    CameraControlViewModel vm;
    QSignalSpy patches(&vm, &CameraControlViewModel::controlPatch);
    vm.resetZoom();
    QCOMPARE(patches.count(), 0);
    vm.zoomBy(2);
    vm.resetZoom(); // before the debounce fires: the pending 2.0 must never reach the phone
    QCOMPARE(patches.count(), 1);
    QCOMPARE(patchAt(patches, 0), json(R"({"zoom": 1})"));
    QTest::qWait(150);
    QCOMPARE(patches.count(), 1);
}

void TstCameraControlViewModel::phoneZoomIgnoredWhileUserZoomPending()
{
    CameraControlViewModel vm;
    QSignalSpy patches(&vm, &CameraControlViewModel::controlPatch);
    vm.zoomBy(1.5);
    vm.applyControls(json(R"({"zoom": 2.0, "torch": true})"));
    QCOMPARE(vm.zoom(), 1.5);
    QVERIFY(vm.torch()); // the rest of the report still counts
    QVERIFY(patches.wait(1000));
    QCOMPARE(patchAt(patches, 0).value(QStringLiteral("zoom")).toDouble(), 1.5);
    vm.applyControls(json(R"({"zoom": 2.0})"));
    QCOMPARE(vm.zoom(), 2.0);
    QCOMPARE(patches.count(), 1); // a phone report never produces a patch
}

void TstCameraControlViewModel::applyControls_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("changes");
    QTest::newRow("torch") << QByteArray(R"({"torch": true})") << QByteArray("torch") << QVariant(true) << 1;
    QTest::newRow("torch not a boolean") << QByteArray(R"({"torch": "yes"})") << QByteArray("torch") << QVariant(false)
                                         << 0;
    QTest::newRow("exposure lock as number ignored")
        << QByteArray(R"({"exposureLock": 1})") << QByteArray("exposureLock") << QVariant(true) << 0;
    QTest::newRow("hdr unsupported") << QByteArray(R"({"hdrSupported": false})") << QByteArray("hdrSupported")
                                     << QVariant(false) << 1;
    QTest::newRow("no flash") << QByteArray(R"({"torchAvailable": false})") << QByteArray("torchAvailable")
                              << QVariant(false) << 1;
    QTest::newRow("front lens") << QByteArray(R"({"lens": "front"})") << QByteArray("lensFront") << QVariant(true) << 1;
    QTest::newRow("FRONT in capitals") << QByteArray(R"({"lens": "FRONT"})") << QByteArray("lensFront")
                                       << QVariant(false) << 0;
    QTest::newRow("aspect") << QByteArray(R"({"aspect": "1:1"})") << QByteArray("aspectRatio")
                            << QVariant(QStringLiteral("1:1")) << 1;
    QTest::newRow("empty aspect ignored")
        << QByteArray(R"({"aspect": ""})") << QByteArray("aspectRatio") << QVariant(QStringLiteral("full")) << 0;
    QTest::newRow("zoomMax below 1 ignored")
        << QByteArray(R"({"zoomMax": 0.5})") << QByteArray("zoomMax") << QVariant(4.0) << 0;
    QTest::newRow("zoomMax not a number")
        << QByteArray(R"({"zoomMax": "8"})") << QByteArray("zoomMax") << QVariant(4.0) << 0;
    QTest::newRow("zoom below 1 ignored") << QByteArray(R"({"zoom": 0.9})") << QByteArray("zoom") << QVariant(1.0) << 0;
    QTest::newRow("zoom above max taken") << QByteArray(R"({"zoom": 6})") << QByteArray("zoom") << QVariant(6.0) << 1;
    QTest::newRow("same zoom, fuzzily") << QByteArray(R"({"zoom": 1.0000000000001})") << QByteArray("zoom")
                                        << QVariant(1.0) << 0;
    QTest::newRow("resolution not taken")
        << QByteArray(R"({"resWidth": 1920, "resHeight": 1080})") << QByteArray("resolutionIndex") << QVariant(1) << 0;
}

void TstCameraControlViewModel::applyControls()
{
    QFETCH(QByteArray, report);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QFETCH(int, changes);
    CameraControlViewModel vm;
    QSignalSpy patches(&vm, &CameraControlViewModel::controlPatch);
    const int notify = vm.metaObject()->property(vm.metaObject()->indexOfProperty(property)).notifySignalIndex();
    QSignalSpy changed(&vm, vm.metaObject()->method(notify));
    vm.applyControls(QJsonDocument::fromJson(report).object());
    // The repeat must add no signal, so the changes column holds the total for both calls.
    vm.applyControls(QJsonDocument::fromJson(report).object());
    QCOMPARE(vm.property(property), expected);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(patches.count(), 0);
}

void TstCameraControlViewModel::zoomMaxReportRaisesCeiling()
{
    CameraControlViewModel vm;
    vm.applyControls(json(R"({"zoomMax": 8})"));
    QCOMPARE(vm.zoomMax(), 8.0);
    vm.zoomBy(6);
    // 6.0 is above the initial ceiling of 4.0, so the new one is in force. The next step would
    // give 36 and is held at 8.0.
    QCOMPARE(vm.zoom(), 6.0);
    vm.zoomBy(6);
    QCOMPARE(vm.zoom(), 8.0);
}

void TstCameraControlViewModel::unknownReportsChangeNothing_data()
{
    // Every control a phone may report, with a value the desktop does not know and one far too long:
    // none may change a property, and the snapshot (the answer to every later HELLO) stays as it was.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    const QString huge(2 * 1024 * 1024, QLatin1Char('x'));
    const QJsonValue hugeArray = QJsonArray::fromStringList(QStringList(64, huge.left(1024)));
    for (const char* key : {"torch", "focusLock", "exposureLock", "hdr", "hdrSupported", "torchAvailable"}) {
        QTest::addRow("%s: 2 MiB string", key) << QString(key) << QJsonValue(huge);
        QTest::addRow("%s: number", key) << QString(key) << QJsonValue(7);
        QTest::addRow("%s: array", key) << QString(key) << hugeArray;
    }
    QTest::newRow("aspect: 2 MiB") << "aspect" << QJsonValue(huge);
    QTest::newRow("aspect: 21:9") << "aspect" << QJsonValue("21:9");
    QTest::newRow("aspect: padded") << "aspect" << QJsonValue("4:3 ");
    QTest::newRow("aspect: known prefix, long") << "aspect" << QJsonValue(QStringLiteral("16:9") + huge);
    QTest::newRow("aspect: number") << "aspect" << QJsonValue(1.5);
    QTest::newRow("lens: 2 MiB") << "lens" << QJsonValue(huge);
    QTest::newRow("lens: wide") << "lens" << QJsonValue("wide");
    QTest::newRow("zoom: 1e300") << "zoom" << QJsonValue(1e300);
    QTest::newRow("zoom: string") << "zoom" << QJsonValue("2");
    QTest::newRow("zoomMax: 1e9") << "zoomMax" << QJsonValue(1e9);
    QTest::newRow("zoomMax: 2 MiB string") << "zoomMax" << QJsonValue(huge);
    QTest::newRow("resWidth: 99999") << "resWidth" << QJsonValue(99999);
    QTest::newRow("resHeight: 2 MiB") << "resHeight" << QJsonValue(huge);
    QTest::newRow("jpegQuality: 1000") << "jpegQuality" << QJsonValue(1000);
    QTest::newRow("jpegQuality: 2 MiB") << "jpegQuality" << QJsonValue(huge);
}

void TstCameraControlViewModel::unknownReportsChangeNothing()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    CameraControlViewModel vm;
    // A phone that first reported front lens, 4:3, zoom 2 of 8 with everything switched on.
    vm.applyControls(json(R"({"torch": true, "focusLock": true, "exposureLock": true, "hdr": true,
                             "hdrSupported": true, "torchAvailable": true, "lens": "front", "aspect": "4:3",
                             "zoom": 2, "zoomMax": 8})"));
    QSignalSpy patches(&vm, &CameraControlViewModel::controlPatch);
    std::vector<std::unique_ptr<QSignalSpy>> notifies;
    for (int i = vm.metaObject()->propertyOffset(); i < vm.metaObject()->propertyCount(); ++i)
        notifies.push_back(std::make_unique<QSignalSpy>(&vm, vm.metaObject()->property(i).notifySignal()));
    vm.applyControls(QJsonObject{{key, value}});
    for (const auto& spy : notifies)
        QVERIFY2(spy->isEmpty(), qPrintable(key + QStringLiteral(" changed a property")));
    QVERIFY(patches.isEmpty());
    QCOMPARE(vm.snapshot(), json(R"({"torch": true, "focusLock": true, "exposureLock": true, "hdr": true,
                                    "aspect": "4:3", "resWidth": 1280, "resHeight": 720})"));
    QVERIFY(vm.lensFront());
    QCOMPARE(vm.zoom(), 2.0);
    QCOMPARE(vm.zoomMax(), 8.0);
}

void TstCameraControlViewModel::resetRestoresInitialValues()
{
    CameraControlViewModel vm;
    QSignalSpy patches(&vm, &CameraControlViewModel::controlPatch);
    vm.applyControls(json(R"({"torch": true, "exposureLock": false, "hdr": false, "aspect": "9:16", "lens": "front",
                             "zoomMax": 10, "zoom": 3, "hdrSupported": false})"));
    vm.setResolution(2);
    vm.zoomBy(1.5);
    patches.clear();
    QSignalSpy focus(&vm, &CameraControlViewModel::focusLockChanged);
    QSignalSpy hdr(&vm, &CameraControlViewModel::hdrChanged);
    QSignalSpy zoom(&vm, &CameraControlViewModel::zoomChanged);
    vm.reset();
    QVERIFY(vm.exposureLock());
    QVERIFY(vm.hdr());
    QVERIFY(vm.hdrSupported());
    QVERIFY(!vm.torch());
    QVERIFY(!vm.lensFront());
    QCOMPARE(vm.aspectRatio(), QStringLiteral("full"));
    QCOMPARE(vm.resolutionIndex(), 1);
    QCOMPARE(vm.zoom(), 1.0);
    QCOMPARE(vm.zoomMax(), 4.0);
    QCOMPARE(focus.count(), 0); // it never changed
    QCOMPARE(hdr.count(), 1);
    QCOMPARE(zoom.count(), 1);
    QTest::qWait(150);
    QCOMPARE(patches.count(), 0); // the pending zoom died with the session
}

// Supplies a main() with a QCoreApplication and no GUI. The zoom timer and the waits need its
// event loop.
QTEST_GUILESS_MAIN(TstCameraControlViewModel)
#include "tst_cameracontrolviewmodel.moc"
