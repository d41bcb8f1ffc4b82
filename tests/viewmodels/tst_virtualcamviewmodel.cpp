// Virtual camera availability and the user's feed switch.
#include "viewmodels/VirtualCamViewModel.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>

// The tests call the view model's setters directly, so no real camera device or PipeWire server is
// needed. They hold two states apart: availability, which follows the kernel device and the
// PipeWire camera together, and the user's switch, which an output coming or going must not
// change.
class TstVirtualCamViewModel : public QObject {
    Q_OBJECT

private slots:
    void startsUnavailableAndEnabled();
    void outputsComeAndGoUnderTheUsersChoice_data();
    void outputsComeAndGoUnderTheUsersChoice();
    void enableLogsOnlyOnChange();
};

void TstVirtualCamViewModel::startsUnavailableAndEnabled()
{
    VirtualCamViewModel vm;
    QVERIFY(!vm.available());
    QVERIFY(vm.enabled());
    QCOMPARE(vm.devicePath(), QString());
}

// Qt Test runs the function of the same name without _data once for each row, here both outputs
// with the switch on and off.
void TstVirtualCamViewModel::outputsComeAndGoUnderTheUsersChoice_data()
{
    QTest::addColumn<bool>("pipeWire"); // which output comes and goes: the PipeWire camera or the kernel device
    QTest::addColumn<bool>("choice");   // the user's switch
    QTest::newRow("kernel device, switch on") << false << true;
    QTest::newRow("kernel device, switch off") << false << false;
    QTest::newRow("PipeWire camera, switch on") << true << true;
    QTest::newRow("PipeWire camera, switch off") << true << false;
}

void TstVirtualCamViewModel::outputsComeAndGoUnderTheUsersChoice()
{
    QFETCH(bool, pipeWire);
    QFETCH(bool, choice);
    VirtualCamViewModel vm;
    vm.setEnabled(choice);
    // Both signals write to one list, so an unexpected enabledChanged fails the comparisons too.
    // The handlers read the getter, so the new value must be in place before the signal goes out;
    // a bool prints as 1 or 0.
    QStringList order;
    connect(&vm, &VirtualCamViewModel::enabledChanged, this,
            [&] { order << QStringLiteral("enabled=%1").arg(vm.enabled()); });
    connect(&vm, &VirtualCamViewModel::availableChanged, this,
            [&] { order << QStringLiteral("available=%1").arg(vm.available()); });
    // The PipeWire setter takes no path, so the device argument is dropped in those rows and
    // devicePath() stays empty.
    const auto setOutput = [&](bool there, const QString& device) {
        if (pipeWire)
            vm.setPipeWireAvailable(there);
        else
            vm.setAvailable(there, device);
    };

    setOutput(true, QStringLiteral("/dev/video10"));
    QCOMPARE(order, QStringList{QStringLiteral("available=1")});
    QCOMPARE(vm.devicePath(), pipeWire ? QString() : QStringLiteral("/dev/video10"));
    // Repeating the same state must not signal again, so the list still has its one entry.
    setOutput(true, QStringLiteral("/dev/video10"));
    QCOMPARE(order.size(), 1);

    // The only output goes away (an audio-server restart, the module unloaded): the user's choice stays.
    order.clear();
    setOutput(false, QString());
    QCOMPARE(order, QStringList{QStringLiteral("available=0")});
    QVERIFY(!vm.available());
    QCOMPARE(vm.enabled(), choice);

    // It comes back: fed again exactly when the user wants it fed, without anybody touching the switch.
    order.clear();
    setOutput(true, QStringLiteral("/dev/video11"));
    QCOMPARE(order, QStringList{QStringLiteral("available=1")});
    QCOMPARE(vm.enabled(), choice);

    // With the other output still there nothing is unavailable at all.
    if (pipeWire)
        vm.setAvailable(true, QStringLiteral("/dev/video10"));
    else
        vm.setPipeWireAvailable(true);
    // Cleared only now, so that signals from adding the second output are not counted.
    order.clear();
    setOutput(false, QString());
    // The signal still comes when one of two outputs leaves, but it reports 1 because the other
    // remains.
    QCOMPARE(order, QStringList{QStringLiteral("available=1")});
    QVERIFY(vm.available());
    QCOMPARE(vm.enabled(), choice);
}

void TstVirtualCamViewModel::enableLogsOnlyOnChange()
{
    auto log = lu::test::captureLog(1);
    VirtualCamViewModel vm;
    QSignalSpy spy(&vm, &VirtualCamViewModel::enabledChanged);
    // The switch starts on, so this call changes nothing and must neither signal nor log.
    vm.setEnabled(true);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!log->contains(QStringLiteral("Virtual camera feed")));
    vm.setEnabled(false);
    QCOMPARE(spy.count(), 1);
    QVERIFY2(log->contains(QStringLiteral("[info] Virtual camera feed disabled")), qPrintable(log->lines().join('\n')));
    // The second real change brings the count to 2; the call that changed nothing added none.
    vm.setEnabled(true);
    QVERIFY(log->contains(QStringLiteral("[info] Virtual camera feed enabled")));
    QCOMPARE(spy.count(), 2);
}

QTEST_GUILESS_MAIN(TstVirtualCamViewModel)
#include "tst_virtualcamviewmodel.moc"
