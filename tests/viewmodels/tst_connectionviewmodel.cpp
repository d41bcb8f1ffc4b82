// Connection state, identity and the one-second link statistics, fed with frames on real timers.
#include "viewmodels/ConnectionViewModel.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Builds a frame for feeding the model. The payload is filler, not a decodable picture, since the
// tests look only at its length, the format, the size and the rotation. A payload of 0 gives an
// empty buffer.
FrameData frame(lu::FrameFormat format = lu::FrameFormat::Mjpeg, int payload = 1000, uint32_t w = 1280,
                uint32_t h = 720, int rotation = 0)
{
    FrameData f;
    f.data = QByteArray(payload, '\x42');
    f.format = format;
    f.width = w;
    f.height = h;
    f.rotation = rotation;
    return f;
}

} // namespace

// Each test slot builds its own model, so nothing carries over from one slot or data row to the
// next. A slot ending in _data fills the rows for the slot of the same name, which Qt Test then
// runs once per row.
class TstConnectionViewModel : public QObject {
    Q_OBJECT

private slots:
    void initialState();
    void connectingAndHelloFillIdentity();
    void powerStatus_data();
    void powerStatus();
    void uptimeText_data();
    void uptimeText();
    void sizeFollowsRotationAndCodecFollowsFormat();
    void frameGapsGiveLinkQuality();
    void linkQualityThresholds_data();
    void linkQualityThresholds();
    void gapSpanningWindowCountsWhereItEnds();
    void disconnectClearsStatisticsButKeepsIdentity();
    void errorOutlivesDisconnectUntilNextAttempt();
    void socketErrorsNameAddressAndReason_data();
    void socketErrorsNameAddressAndReason();
    void lostPhoneAndReconnectPlan();
    void codecUnknownUntilTheSessionsFirstFrame();
    void batchedFramesNameTheCodec_data();
    void batchedFramesNameTheCodec();
};

// Pins what a model shows before any call: a battery of -1 stands for no reading, the quality
// label is a dash rather than a word, and MJPEG is already assumed as the codec.
void TstConnectionViewModel::initialState()
{
    ConnectionViewModel vm;
    QCOMPARE(vm.state(), ConnectionViewModel::Disconnected);
    QVERIFY(!vm.connected());
    QCOMPARE(vm.linkQuality(), 0);
    QCOMPARE(vm.linkQualityLabel(), QStringLiteral("—"));
    QCOMPARE(vm.uptimeText(), QStringLiteral("00:00:00"));
    QCOMPARE(vm.port(), 8080);
    QCOMPARE(vm.battery(), -1);
    QCOMPARE(vm.streamCodec(), QStringLiteral("MJPEG"));
    QCOMPARE(vm.phoneCodecs(), QStringList{QStringLiteral("mjpeg")});
    // The numbers themselves are pinned, so reordering or inserting enum values fails here even if
    // the names still compile.
    QCOMPARE(int(ConnectionViewModel::Connecting), 1);
    QCOMPARE(int(ConnectionViewModel::Connected), 2);
}

// Walks one model through connecting, HELLO, connected and a new attempt. The spies count
// notifications along the way, so a setter that signals without a change fails just like one that
// stays silent.
void TstConnectionViewModel::connectingAndHelloFillIdentity()
{
    ConnectionViewModel vm;
    QSignalSpy state(&vm, &ConnectionViewModel::stateChanged);
    QSignalSpy device(&vm, &ConnectionViewModel::deviceChanged);
    QSignalSpy battery(&vm, &ConnectionViewModel::batteryChanged);
    QSignalSpy error(&vm, &ConnectionViewModel::errorChanged);

    vm.beginConnecting(QStringLiteral("Pixel"), QStringLiteral("127.0.0.1"), 9000, QStringLiteral("id-1"));
    QCOMPARE(vm.state(), ConnectionViewModel::Connecting);
    // One call fills several fields, yet each of the four signals must fire exactly once for it.
    QCOMPARE(state.count(), 1);
    QCOMPARE(device.count(), 1);
    QCOMPARE(battery.count(), 1);
    QCOMPARE(error.count(), 1);
    QCOMPARE(vm.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(vm.port(), 9000);
    QCOMPARE(vm.deviceId(), QStringLiteral("id-1"));

    // A retry while already connecting does not flap the state.
    vm.beginConnecting(QStringLiteral("Pixel"), QStringLiteral("127.0.0.1"), 9000, QStringLiteral("id-1"));
    QCOMPARE(state.count(), 1);

    // An empty name in the HELLO keeps the name given to beginConnecting, while the OS is still
    // taken over. The second HELLO carries a name, and that one replaces it.
    vm.setHelloInfo(QString(), QStringLiteral("Android 14"));
    QCOMPARE(vm.deviceName(), QStringLiteral("Pixel"));
    QCOMPARE(vm.deviceOs(), QStringLiteral("Android 14"));
    vm.setHelloInfo(QStringLiteral("Pixel 8"), QStringLiteral("Android 15"));
    QCOMPARE(vm.deviceName(), QStringLiteral("Pixel 8"));

    // Clearing the spy leaves only the setters below in the count. Each is called twice with the
    // same value, so lens and codecs add one signal each: 1, then 2.
    device.clear();
    vm.setLens(QStringLiteral("back"));
    vm.setLens(QStringLiteral("back"));
    QCOMPARE(device.count(), 1);
    vm.setPhoneCodecs({QStringLiteral("mjpeg"), QStringLiteral("h264")});
    vm.setPhoneCodecs({QStringLiteral("mjpeg"), QStringLiteral("h264")});
    QCOMPARE(device.count(), 2);

    vm.markConnected();
    QVERIFY(vm.connected());
    // The two changes are Disconnected to Connecting and Connecting to Connected; the repeated
    // beginConnecting above added none, and neither does a second markConnected below.
    QCOMPARE(state.count(), 2);
    QCOMPARE(vm.linkQualityLabel(), QStringLiteral("Strong")); // nothing measured yet
    vm.markConnected();
    QCOMPARE(state.count(), 2);

    // The next attempt clears what belonged to the previous phone.
    vm.beginConnecting(QStringLiteral("Other"), QStringLiteral("::1"), 8080, QStringLiteral("id-2"));
    QCOMPARE(vm.deviceOs(), QString());
    QCOMPARE(vm.lens(), QString());
    QCOMPARE(vm.linkQualityLabel(), QStringLiteral("—"));
}

// A level counts only from 0 to 100. Anything outside, such as 150 or -7, is stored as -1 instead
// of being clamped, and the charging flag is kept whatever the level.
void TstConnectionViewModel::powerStatus_data()
{
    QTest::addColumn<int>("battery");
    QTest::addColumn<bool>("charging");
    QTest::addColumn<int>("storedBattery");
    QTest::newRow("normal") << 85 << false << 85;
    QTest::newRow("full charging") << 100 << true << 100;
    QTest::newRow("empty") << 0 << false << 0;
    QTest::newRow("above range") << 150 << true << -1;
    QTest::newRow("negative") << -7 << false << -1;
}

void TstConnectionViewModel::powerStatus()
{
    QFETCH(int, battery);
    QFETCH(bool, charging);
    QFETCH(int, storedBattery);
    ConnectionViewModel vm;
    QSignalSpy spy(&vm, &ConnectionViewModel::batteryChanged);
    vm.setPowerStatus(battery, charging);
    QCOMPARE(vm.battery(), storedBattery);
    QCOMPARE(vm.charging(), charging);
    // A new model already holds -1 and not charging. The row with -7 ends on just those values and
    // must stay silent, while 150 with charging also ends on -1 but flips the flag, so it signals
    // once.
    QCOMPARE(spy.count(), (storedBattery == -1 && !charging) ? 0 : 1);
    // The same report again changes nothing, so the count must stay where it was.
    vm.setPowerStatus(battery, charging);
    QCOMPARE(spy.count(), (storedBattery == -1 && !charging) ? 0 : 1);
}

// Part seconds are cut off, not rounded: 59999 ms reads 59 s. 3725000 ms is 3600 + 120 + 5 s.
// Hours do not wrap into days: 360000000 ms / 3600000 gives 100, and the field simply grows to
// three digits.
void TstConnectionViewModel::uptimeText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    QTest::newRow("just under a minute") << qint64(59999) << "00:00:59";
    QTest::newRow("one hour two minutes five seconds") << qint64(3725000) << "01:02:05";
    QTest::newRow("a hundred hours") << qint64(360000000) << "100:00:00";
}

void TstConnectionViewModel::uptimeText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(ConnectionViewModel::formatUptime(ms), text);
}

// The size shown is the upright one: 90 and 270 degrees swap width and height, 0 and 180 do not.
// The event loop never runs between these calls, so the statistics timer cannot add a signal to
// the counts.
void TstConnectionViewModel::sizeFollowsRotationAndCodecFollowsFormat()
{
    ConnectionViewModel vm;
    vm.markConnected();
    QSignalSpy stats(&vm, &ConnectionViewModel::statsChanged);
    vm.onFrame(frame(lu::FrameFormat::H264, 500, 1920, 1080, 90));
    QCOMPARE(vm.frameWidth(), 1080);
    QCOMPARE(vm.frameHeight(), 1920);
    QCOMPARE(vm.streamCodec(), QStringLiteral("H.264"));
    // Size and codec both change with this frame. The test accepts one signal for both or one for
    // each.
    QVERIFY(stats.count() >= 1);
    stats.clear();
    // Turning from 90 to 270 degrees gives 1080 x 1920 again with the same codec, so listeners
    // must hear nothing.
    vm.onFrame(frame(lu::FrameFormat::H264, 500, 1920, 1080, 270));
    QCOMPARE(stats.count(), 0); // nothing changed
    vm.onFrame(frame(lu::FrameFormat::Mjpeg, 500, 1920, 1080, 180));
    QCOMPARE(vm.frameWidth(), 1920);
    QCOMPARE(vm.frameHeight(), 1080);
    QCOMPARE(vm.streamCodec(), QStringLiteral("MJPEG"));
}

void TstConnectionViewModel::frameGapsGiveLinkQuality()
{
    // All rows share one second of wall clock: each model gets frames from a drift-free timer,
    // so the window's mean gap is the timer's interval even when single ticks jitter.
    struct Row {
        int gapMs;
        int quality;
        const char* label;
    };
    // Each gap lies well inside its quality band, whose upper limits are 38, 60 and 120 ms, so
    // timer jitter cannot tip a row into its neighbour. The exact limits are tested in
    // linkQualityThresholds.
    const Row rows[] = {{33, 3, "Strong"}, {50, 2, "Fine"}, {100, 1, "Low"}, {150, 0, "Terrible"}};
    constexpr int kPayload = 2500;
    std::vector<std::unique_ptr<ConnectionViewModel>> models;
    // Declared after the models, so the timers are destroyed first and none outlives the model it
    // feeds.
    std::vector<std::unique_ptr<QTimer>> feeders;
    for (const Row& r : rows) {
        auto vm = std::make_unique<ConnectionViewModel>();
        auto feeder = std::make_unique<QTimer>();
        feeder->setTimerType(Qt::PreciseTimer);
        feeder->setInterval(r.gapMs);
        // The model moves into the vector below, but only its owning pointer moves. The object
        // stays at the same address, so the raw pointer in the lambda remains valid.
        ConnectionViewModel* raw = vm.get();
        connect(feeder.get(), &QTimer::timeout, raw, [raw] { raw->onFrame(frame(lu::FrameFormat::Mjpeg, kPayload)); });
        vm->markConnected();
        // This frame at time zero gives the timer's first tick a gap to end. Without it the first
        // tick would be the first frame and measure nothing.
        vm->onFrame(frame(lu::FrameFormat::Mjpeg, kPayload));
        feeder->start();
        models.push_back(std::move(vm));
        feeders.push_back(std::move(feeder));
    }
    // The first window closes 1000 ms after going live; read before the second one does.
    QTest::qWait(1300);
    // The event loop does not run during these checks, so no window can close between reading one
    // model and the next.
    for (size_t i = 0; i < models.size(); ++i) {
        const Row& r = rows[i];
        const ConnectionViewModel& vm = *models[i];
        const QString where = QStringLiteral("frames every %1 ms: ").arg(r.gapMs);
        // The tolerance grows with the gap: about 5 ms at 33 ms, 22.5 ms at 150 ms.
        QVERIFY2(qAbs(vm.frameIntervalMs() - r.gapMs) < r.gapMs * 0.15,
                 qPrintable(where + QStringLiteral("mean gap %1 ms").arg(vm.frameIntervalMs())));
        // The ticks that fit into one second plus the frame sent at once: 1000 / 33 + 1 = 31, and
        // 1000 / 150 + 1 = 7. The margin of 2 covers ticks that fall on either side of the
        // window's end.
        const int expectedFps = 1000 / r.gapMs + 1;
        QVERIFY2(qAbs(vm.fps() - expectedFps) <= 2,
                 qPrintable(where + QStringLiteral("%1 fps, want about %2").arg(vm.fps()).arg(expectedFps)));
        // Computed from the measured rate, not the expected one, so a missed tick does not matter:
        // 31 frames of 2500 bytes in a second make 0.62 Mbit/s.
        QCOMPARE(vm.bitrateMbps(), vm.fps() * kPayload * 8 / 1e6);
        QVERIFY2(vm.linkQuality() == r.quality && vm.linkQualityLabel() == QLatin1String(r.label),
                 qPrintable(where + QStringLiteral("quality %1 \"%2\", want %3 \"%4\"")
                                        .arg(vm.linkQuality())
                                        .arg(vm.linkQualityLabel())
                                        .arg(r.quality)
                                        .arg(QLatin1String(r.label))));
    }
}

// Each limit belongs to the better band: a mean of exactly 38 ms is still Strong, and 38.01 ms is
// already Fine. The pairs around 60 and 120 ms pin the same rule.
void TstConnectionViewModel::linkQualityThresholds_data()
{
    QTest::addColumn<double>("meanGapMs");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("label");
    QTest::newRow("38 ms") << 38.0 << 3 << "Strong";
    QTest::newRow("just over 38 ms") << 38.01 << 2 << "Fine";
    QTest::newRow("60 ms") << 60.0 << 2 << "Fine";
    QTest::newRow("just over 60 ms") << 60.01 << 1 << "Low";
    QTest::newRow("120 ms") << 120.0 << 1 << "Low";
    QTest::newRow("just over 120 ms") << 120.01 << 0 << "Terrible";
}

// The window's mean gap is set exactly (real timers cannot hit a boundary); the window then closes
// as its timer would.
void TstConnectionViewModel::linkQualityThresholds()
{
    QFETCH(double, meanGapMs);
    QFETCH(int, quality);
    QFETCH(QString, label);
    ConnectionViewModel vm;
    vm.markConnected();
    // These lines stand in for a second of frames by writing the window's counters directly, so
    // renaming or redefining those members means changing this test too.
    vm.m_frameCount = 1;
    vm.m_intervalCount = 4;
    // Multiplying by 4 and dividing by 4 again loses nothing in binary floating point, so the mean
    // comes back exactly as given. A count such as 3 could round a boundary value to the wrong
    // side.
    vm.m_intervalSumMs = meanGapMs * 4;
    vm.closeStatsWindow();
    QCOMPARE(vm.frameIntervalMs(), meanGapMs);
    QCOMPARE(vm.linkQuality(), quality);
    QCOMPARE(vm.linkQualityLabel(), label);
}

// A timeline of three windows: frames at about 0, 600 and 1300 ms, with windows closing at about
// 1000, 2000 and 3000 ms. A gap counts in full in the window where its later frame arrives.
void TstConnectionViewModel::gapSpanningWindowCountsWhereItEnds()
{
    ConnectionViewModel vm;
    QSignalSpy uptime(&vm, &ConnectionViewModel::uptimeChanged);
    vm.markConnected();
    // Going live announces the uptime itself, before any tick.
    QCOMPARE(uptime.count(), 1);
    QCOMPARE(vm.uptimeText(), QStringLiteral("00:00:00"));
    vm.onFrame(frame()); // the first frame has no gap
    QTest::qWait(600);
    vm.onFrame(frame()); // a 600 ms gap, inside the first window
    QTest::qWait(700);   // the first window closes meanwhile
    // Read at about 1300 ms, after the first window closed with the frames from 0 and 600 ms. The
    // mean rests on the single gap between them.
    QCOMPARE(vm.fps(), 2);
    QVERIFY2(qAbs(vm.frameIntervalMs() - 600) < 60, qPrintable(QString::number(vm.frameIntervalMs())));
    vm.onFrame(frame()); // its 700 ms gap began in the first window and ends in the second
    // The second window holds one frame only, so the rate falling from 2 to 1 shows that it has
    // closed.
    QTRY_COMPARE_WITH_TIMEOUT(vm.fps(), 1, 1500);
    // Counting only the part after the window border would give about 300 ms, and dropping the gap
    // would give 0. Either would hide a stall that crosses the border.
    QVERIFY2(qAbs(vm.frameIntervalMs() - 700) < 70,
             qPrintable(QStringLiteral("spanning gap gave %1 ms, want about 700").arg(vm.frameIntervalMs())));
    QCOMPARE(vm.uptimeText(), QStringLiteral("00:00:02"));
    // One of these came from markConnected, so a second proves that the ticker runs.
    QVERIFY2(uptime.count() >= 2, "the uptime ticker did not tick");
    // A window without frames measures nothing: interval 0 and a strong link.
    QTRY_COMPARE_WITH_TIMEOUT(vm.fps(), 0, 1500);
    QCOMPARE(vm.frameIntervalMs(), 0.0);
    QCOMPARE(vm.bitrateMbps(), 0.0);
    QCOMPARE(vm.linkQualityLabel(), QStringLiteral("Strong"));
}

// A disconnect clears what described the stream (size, rate, uptime) and the phone's codec list,
// but keeps name, battery, charging and last codec, so the lost phone can still be shown.
void TstConnectionViewModel::disconnectClearsStatisticsButKeepsIdentity()
{
    ConnectionViewModel vm;
    vm.beginConnecting(QStringLiteral("Pixel"), QStringLiteral("127.0.0.1"), 8080, QStringLiteral("id"));
    vm.setPowerStatus(40, true);
    vm.setPhoneCodecs({QStringLiteral("mjpeg"), QStringLiteral("h264")});
    vm.markConnected();
    vm.onFrame(frame(lu::FrameFormat::H264));
    QCOMPARE(vm.frameWidth(), 1280);

    QString labelSeenOnStats;
    // Reads the label from inside the signal, as a bound view would. The state has to change
    // before statsChanged goes out; otherwise a listener would pick up the old label and keep it.
    connect(&vm, &ConnectionViewModel::statsChanged, this, [&] { labelSeenOnStats = vm.linkQualityLabel(); });
    QSignalSpy state(&vm, &ConnectionViewModel::stateChanged);
    QSignalSpy device(&vm, &ConnectionViewModel::deviceChanged);
    QSignalSpy uptime(&vm, &ConnectionViewModel::uptimeChanged);
    vm.markDisconnected();
    QCOMPARE(state.count(), 1);
    QCOMPARE(device.count(), 1);
    QCOMPARE(labelSeenOnStats, QStringLiteral("—"));
    QVERIFY2(uptime.count() >= 1, "the uptime text went back to zero without notice");
    QCOMPARE(vm.uptimeText(), QStringLiteral("00:00:00"));
    // The list falls back to the one codec assumed for a phone that has not reported any, as in a
    // new model.
    QCOMPARE(vm.phoneCodecs(), QStringList{QStringLiteral("mjpeg")});
    QCOMPARE(vm.frameWidth(), 0);
    QCOMPARE(vm.frameHeight(), 0);
    QCOMPARE(vm.fps(), 0);
    QCOMPARE(vm.streamCodec(), QStringLiteral("H.264"));
    QCOMPARE(vm.deviceName(), QStringLiteral("Pixel"));
    QCOMPARE(vm.battery(), 40);
    QVERIFY(vm.charging());

    // A second disconnect must be silent, since an error and a close can both report the same
    // drop.
    vm.markDisconnected();
    QCOMPARE(state.count(), 1);
    QCOMPARE(device.count(), 1);
}

void TstConnectionViewModel::errorOutlivesDisconnectUntilNextAttempt()
{
    ConnectionViewModel vm;
    vm.beginConnecting(QStringLiteral("Pixel"), QStringLiteral("127.0.0.1"), 8080, QStringLiteral("id"));
    vm.markConnected();
    // Set up after beginConnecting, which signals errorChanged itself, so that the count covers
    // markError alone.
    QSignalSpy error(&vm, &ConnectionViewModel::errorChanged);
    // markError also ends the session, with no separate call to markDisconnected.
    vm.markError(QStringLiteral("Connection refused"));
    QCOMPARE(error.count(), 1);
    QCOMPARE(vm.state(), ConnectionViewModel::Disconnected);
    QCOMPARE(vm.errorText(), QStringLiteral("Connection refused"));
    vm.beginConnecting(QStringLiteral("Pixel"), QStringLiteral("127.0.0.1"), 8080, QStringLiteral("id"));
    QCOMPARE(vm.errorText(), QString());
}

// Qt's own socket texts become the product's words, with the address that was tried.
void TstConnectionViewModel::socketErrorsNameAddressAndReason_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("shown");
    QTest::newRow("refused") << "192.168.1.45" << false << "Connection refused"
                             << "Could not connect to 192.168.1.45:8080 — connection refused";
    QTest::newRow("not found") << "pixel.local" << false << "Host not found"
                               << "Could not connect to pixel.local:8080 — host not found";
    // An IPv6 address gets brackets, without which its last colon would run into the one before
    // the port.
    QTest::newRow("IPv6 timed out") << "::1" << false << "Connection timed out"
                                    << "Could not connect to [::1]:8080 — no answer in time";
    // The same call words a failure by the state it strikes: a live session reads as a lost
    // connection, an attempt as one that could not connect.
    QTest::newRow("closed while live") << "10.0.0.2" << true << "The remote host closed the connection"
                                       << "Lost connection to 10.0.0.2:8080 — the phone closed the connection";
    // A text the model does not know becomes a general reason, so the raw socket text never
    // reaches the user.
    QTest::newRow("unknown text") << "10.0.0.2" << false << "Something odd"
                                  << "Could not connect to 10.0.0.2:8080 — network error";
}

void TstConnectionViewModel::socketErrorsNameAddressAndReason()
{
    QFETCH(QString, host);
    QFETCH(bool, live);
    QFETCH(QString, raw);
    QFETCH(QString, shown);
    ConnectionViewModel vm;
    vm.beginConnecting(QStringLiteral("Phone"), host, 8080, QStringLiteral("id"));
    if (live)
        vm.markConnected();
    vm.markSocketError(raw);
    QCOMPARE(vm.errorText(), shown);
    QCOMPARE(vm.state(), ConnectionViewModel::Disconnected);
    // Only a session that had been live can be lost; a failed first attempt leaves nothing to
    // lose.
    QCOMPARE(vm.lost(), live);
}

// A live session that drops is "lost" through its reconnect attempts; another phone starts afresh.
void TstConnectionViewModel::lostPhoneAndReconnectPlan()
{
    ConnectionViewModel vm;
    vm.beginConnecting(QStringLiteral("Phone"), QStringLiteral("10.0.0.2"), 8080, QStringLiteral("a"));
    vm.markConnected();
    vm.markDisconnected();
    QVERIFY(vm.lost());
    // Attempt 3 of 40, due in 2500 ms.
    vm.setReconnectPlan(3, 40, 2500);
    QCOMPARE(vm.reconnectAttempt(), 3);
    QCOMPARE(vm.reconnectMaxAttempts(), 40);
    QCOMPARE(vm.reconnectSeconds(), 3); // 2.5 s left reads as 3, never as 2 too early
    // Created after the plan is set, so the plan's own notification is not counted as a tick.
    QSignalSpy ticks(&vm, &ConnectionViewModel::reconnectChanged);
    // 3 → 2 → 1 → 0: one notification per second shown.
    QTRY_VERIFY2_WITH_TIMEOUT(ticks.count() >= 3, "the countdown did not tick once a second", 6000);
    QCOMPARE(vm.reconnectSeconds(), 0);
    // The phone is recognised by its id, not its address: "a" at a new address is still the lost
    // one, while "b" below clears both the loss and the attempt count.
    vm.beginConnecting(QStringLiteral("Phone"), QStringLiteral("10.0.0.9"), 8080, QStringLiteral("a"));
    QVERIFY2(vm.lost(), "an attempt at the same phone (new address) forgot that it was lost");
    vm.beginConnecting(QStringLiteral("Other"), QStringLiteral("10.0.0.3"), 8080, QStringLiteral("b"));
    QVERIFY(!vm.lost());
    QCOMPARE(vm.reconnectAttempt(), 0);
}

// streamCodec names an assumed codec from the start, whereas streamCodecText stays empty until a
// frame of this session proves one. The second session must not show the H.264 left from the
// first.
void TstConnectionViewModel::codecUnknownUntilTheSessionsFirstFrame()
{
    ConnectionViewModel vm;
    vm.beginConnecting(QStringLiteral("Phone"), QStringLiteral("10.0.0.2"), 8080, QStringLiteral("a"));
    vm.markConnected();
    QCOMPARE(vm.streamCodecText(), QString());
    vm.onFrame(frame(lu::FrameFormat::H264));
    QCOMPARE(vm.streamCodecText(), QStringLiteral("H.264"));
    vm.markDisconnected();
    vm.beginConnecting(QStringLiteral("Next"), QStringLiteral("10.0.0.3"), 8080, QStringLiteral("b"));
    vm.markConnected();
    QCOMPARE(vm.streamCodecText(), QString());
}

void TstConnectionViewModel::batchedFramesNameTheCodec_data()
{
    QTest::addColumn<QList<int>>("formats"); // lu::FrameFormat of each batch's newest frame, in order
    QTest::addColumn<QString>("text");
    const int mjpeg = int(lu::FrameFormat::Mjpeg);
    const int h264 = int(lu::FrameFormat::H264);
    // MJPEG is also the codec assumed before any frame: the first batch must still name it.
    QTest::newRow("mjpeg") << QList<int>{mjpeg} << QStringLiteral("MJPEG");
    QTest::newRow("h264") << QList<int>{h264} << QStringLiteral("H.264");
    QTest::newRow("h264 then mjpeg") << QList<int>{h264, mjpeg} << QStringLiteral("MJPEG");
    QTest::newRow("mjpeg then h264") << QList<int>{mjpeg, h264} << QStringLiteral("H.264");
}

// The relay hands frames over in batches; the connection row reads the codec from them.
void TstConnectionViewModel::batchedFramesNameTheCodec()
{
    QFETCH(QList<int>, formats);
    QFETCH(QString, text);
    ConnectionViewModel vm;
    vm.beginConnecting(QStringLiteral("Phone"), QStringLiteral("10.0.0.2"), 8080, QStringLiteral("a"));
    vm.markConnected();
    QSignalSpy stats(&vm, &ConnectionViewModel::statsChanged);
    for (int format : formats) {
        FrameBatch batch;
        batch.frames = 3;
        batch.bytes = 3000;
        // The newest frame has no payload here; the batch carries its frame and byte totals
        // separately, and the codec comes from the frame's format.
        batch.newest = frame(lu::FrameFormat(format), 0);
        vm.onFrames(batch);
    }
    QVERIFY2(
        vm.streamCodecText() == text,
        qPrintable(QStringLiteral("connection row shows codec \"%1\", want \"%2\"").arg(vm.streamCodecText(), text)));
    // Each batch in the rows changes the text shown, the first one from empty to a name, so there
    // must be at least one signal per batch.
    QVERIFY2(stats.count() >= formats.size(), "a codec change through a batch did not tell the window");
}

// Runs the slots under a QCoreApplication: the timers and qWait need its event loop, but nothing
// here needs a display.
QTEST_GUILESS_MAIN(TstConnectionViewModel)
#include "tst_connectionviewmodel.moc"
