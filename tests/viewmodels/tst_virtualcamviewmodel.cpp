// Virtual camera availability and the user's feed switch.
#include "viewmodels/VirtualCamViewModel.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>

class TstVirtualCamViewModel : public QObject {
    Q_OBJECT

private slots:
    void startsUnavailableAndEnabled();
    void unavailableDeviceForcesFeedOff();
    void enableLogsOnlyOnChange();
};

void TstVirtualCamViewModel::startsUnavailableAndEnabled()
{
    VirtualCamViewModel vm;
    QVERIFY(!vm.available());
    QVERIFY(vm.enabled());
    QCOMPARE(vm.devicePath(), QString());
}

void TstVirtualCamViewModel::unavailableDeviceForcesFeedOff()
{
    VirtualCamViewModel vm;
    QStringList order;
    connect(&vm, &VirtualCamViewModel::enabledChanged, this,
            [&] { order << QStringLiteral("enabled=%1").arg(vm.enabled()); });
    connect(&vm, &VirtualCamViewModel::availableChanged, this,
            [&] { order << QStringLiteral("available=%1").arg(vm.available()); });

    vm.setAvailable(true, QStringLiteral("/dev/video10"));
    QCOMPARE(order, QStringList{QStringLiteral("available=1")});
    QCOMPARE(vm.devicePath(), QStringLiteral("/dev/video10"));
    vm.setAvailable(true, QStringLiteral("/dev/video10"));
    QCOMPARE(order.size(), 1);

    order.clear();
    vm.setAvailable(false, QString());
    QCOMPARE(order, (QStringList{QStringLiteral("enabled=0"), QStringLiteral("available=0")}));
    QVERIFY(!vm.enabled());

    // The device coming back does not turn the feed on by itself.
    order.clear();
    vm.setAvailable(true, QStringLiteral("/dev/video11"));
    QCOMPARE(order, QStringList{QStringLiteral("available=1")});
    QVERIFY(!vm.enabled());
}

void TstVirtualCamViewModel::enableLogsOnlyOnChange()
{
    auto log = lu::test::captureLog(1);
    VirtualCamViewModel vm;
    QSignalSpy spy(&vm, &VirtualCamViewModel::enabledChanged);
    vm.setEnabled(true);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!log->contains(QStringLiteral("Virtual camera feed")));
    vm.setEnabled(false);
    QCOMPARE(spy.count(), 1);
    QVERIFY2(log->contains(QStringLiteral("[info] Virtual camera feed disabled")), qPrintable(log->lines().join('\n')));
    vm.setEnabled(true);
    QVERIFY(log->contains(QStringLiteral("[info] Virtual camera feed enabled")));
    QCOMPARE(spy.count(), 2);
}

QTEST_GUILESS_MAIN(TstVirtualCamViewModel)
#include "tst_virtualcamviewmodel.moc"
