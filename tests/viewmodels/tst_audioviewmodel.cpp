// The audio state: persisted microphone switch, phone echo of the audio controls, and the level meter.
#include "viewmodels/AudioViewModel.h"
#include "viewmodels/Settings.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// 20 ms of 48 kHz mono at a constant sample value.
QByteArray chunk(int16_t value, int samples = 960)
{
    // The QByteArray constructor copies the samples, so the vector may die on return. The length
    // is in bytes: 960 samples give 1920.
    std::vector<int16_t> s(size_t(samples), value);
    return QByteArray(reinterpret_cast<const char*>(s.data()), qsizetype(s.size() * sizeof(int16_t)));
}

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// QtTest calls init() before each test function and each data row, so a case starts with empty
// settings and a new view model whose meter is at zero. The tests feed it through setters,
// applyControlEcho() and reportMicChunk(), then check the value together with the number of change
// signals: setting the same value again must not be signalled.
class TstAudioViewModel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void initialValues();
    void micSwitchIsPersistedAndLogged();
    void speakerSwitchIsNotPersisted();
    void controllerSettersEmitOnChange();
    void levelOfOneChunk_data();
    void levelOfOneChunk();
    void levelFallsAndReachesZero();
    void levelSignalIsThrottled();
    void controlEcho_data();
    void controlEcho();
    void micGoingQuietZeroesMeter();

private:
    // Declared before m_vm so that it is destroyed after it: the view model is constructed with a
    // raw pointer to this store.
    std::unique_ptr<Settings> m_store;
    std::unique_ptr<AudioViewModel> m_vm;
};

void TstAudioViewModel::init()
{
    // The view model goes before the store it was given, and both go before the settings are
    // cleared, so that neither can write an old value back afterwards.
    m_vm.reset();
    m_store.reset();
    {
        QSettings s;
        s.clear();
        s.sync();
    }
    m_store = std::make_unique<Settings>();
    m_vm = std::make_unique<AudioViewModel>(m_store.get(), nullptr);
}

void TstAudioViewModel::initialValues()
{
    QVERIFY(!m_vm->micEnabled());
    QVERIFY(!m_vm->speakerEnabled());
    QVERIFY(!m_vm->micActive());
    QVERIFY(!m_vm->speakerActive());
    QVERIFY(m_vm->micPermission());
    QVERIFY(!m_vm->phoneAudioCapable());
    QVERIFY(!m_vm->virtualMicReady());
    QCOMPARE(m_vm->micSinkDevice(), QString());
    QVERIFY(!m_vm->speakerCaptureRunning());
    QCOMPARE(m_vm->micLevel(), 0.0);
    // An absent key and a stored false both read as off, so the value check above cannot tell them
    // apart. This one looks for the key itself.
    QVERIFY2(!QSettings().contains(QStringLiteral("sources/micEnabled")), "reading the switch wrote it");
}

void TstAudioViewModel::micSwitchIsPersistedAndLogged()
{
    auto log = lu::test::captureLog(1);
    QSignalSpy spy(m_vm.get(), &AudioViewModel::micEnabledChanged);
    m_vm->setMicEnabled(false);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!QSettings().contains(QStringLiteral("sources/micEnabled")));
    m_vm->setMicEnabled(true);
    QCOMPARE(spy.count(), 1);
    QVERIFY(log->contains(QStringLiteral("[info] Phone microphone enabled")));
    QCOMPARE(QSettings().value(QStringLiteral("sources/micEnabled")).toString(), QStringLiteral("true"));

    // The next start of the program comes up with the microphone on.
    m_vm.reset();
    m_store.reset();
    Settings store;
    AudioViewModel again(&store, nullptr);
    QVERIFY2(again.micEnabled(), "the microphone switch did not survive a restart");
    again.setMicEnabled(false);
    QVERIFY(log->contains(QStringLiteral("[info] Phone microphone muted")));
    QCOMPARE(QSettings().value(QStringLiteral("sources/micEnabled")).toString(), QStringLiteral("false"));
}

void TstAudioViewModel::speakerSwitchIsNotPersisted()
{
    auto log = lu::test::captureLog(1);
    QSignalSpy spy(m_vm.get(), &AudioViewModel::speakerEnabledChanged);
    m_vm->setSpeakerEnabled(false);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!log->contains(QStringLiteral("System audio capture")));
    m_vm->setSpeakerEnabled(true);
    QCOMPARE(spy.count(), 1);
    QVERIFY(log->contains(QStringLiteral("[info] System audio capture enabled")));
    m_vm->setSpeakerEnabled(false);
    QVERIFY(log->contains(QStringLiteral("[info] System audio capture disabled")));
    QCOMPARE(QSettings().allKeys(), QStringList());
}

void TstAudioViewModel::controllerSettersEmitOnChange()
{
    QSignalSpy capable(m_vm.get(), &AudioViewModel::phoneAudioCapableChanged);
    QSignalSpy ready(m_vm.get(), &AudioViewModel::virtualMicReadyChanged);
    QSignalSpy device(m_vm.get(), &AudioViewModel::micSinkDeviceChanged);
    QSignalSpy capture(m_vm.get(), &AudioViewModel::speakerCaptureRunningChanged);
    for (int i = 0; i < 2; ++i) {
        m_vm->setPhoneAudioCapable(true);
        m_vm->setVirtualMicReady(true);
        m_vm->setMicSinkDevice(QStringLiteral("lumenor_mic"));
        m_vm->setSpeakerCaptureRunning(true);
    }
    QCOMPARE(capable.count(), 1);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(device.count(), 1);
    QCOMPARE(capture.count(), 1);
    QCOMPARE(m_vm->micSinkDevice(), QStringLiteral("lumenor_mic"));
}

void TstAudioViewModel::levelOfOneChunk_data()
{
    QTest::addColumn<QByteArray>("pcm");
    QTest::addColumn<double>("level");
    // The square root of 32767 / 32768 times the factor 1.35 is about 1.35, so the expected 1.0
    // shows that the meter is capped.
    QTest::newRow("full scale positive") << chunk(32767) << 1.0;
    QTest::newRow("full scale negative") << chunk(-32768) << 1.0;
    // The level is the square root of RMS / 32768, times 1.35. Here 328 / 32768 is about 0.01, its
    // root about 0.1, and the meter shows about 0.135.
    QTest::newRow("about -40 dBFS") << chunk(328) << std::sqrt(328.0 / 32768.0) * 1.35;
    QTest::newRow("silence") << chunk(0) << 0.0;
    // A single 1 among 961 samples has an RMS of 1/31, about 0.032. The formula alone would give
    // about 0.0013, so the expected 0.0 shows that tiny levels are cut off.
    QTest::newRow("below the floor") << chunk(0) + chunk(1, 1) << 0.0;
    QTest::newRow("one odd byte only") << QByteArray(1, '\x7f') << 0.0;
    // Alternating +1000/-1000 has the same RMS as a constant 1000.
    QByteArray alternating;
    for (int i = 0; i < 480; ++i)
        alternating += chunk(1000, 1) + chunk(-1000, 1);
    QTest::newRow("alternating signs") << alternating << std::sqrt(1000.0 / 32768.0) * 1.35;
}

void TstAudioViewModel::levelOfOneChunk()
{
    QFETCH(QByteArray, pcm);
    QFETCH(double, level);
    m_vm->reportMicChunk(pcm);
    // The tolerance is absolute because some rows expect 0.0, where the relative qFuzzyCompare()
    // is of no use.
    QVERIFY2(std::abs(m_vm->micLevel() - level) < 1e-9,
             qPrintable(QStringLiteral("meter shows %1, want %2").arg(m_vm->micLevel()).arg(level)));
}

void TstAudioViewModel::levelFallsAndReachesZero()
{
    m_vm->reportMicChunk(chunk(32767));
    QCOMPARE(m_vm->micLevel(), 1.0);
    double expected = 1.0;
    for (int i = 1; i <= 27; ++i) {
        m_vm->reportMicChunk(chunk(0));
        expected *= 0.82;
        QVERIFY2(qFuzzyCompare(m_vm->micLevel(), expected),
                 qPrintable(
                     QStringLiteral("silent chunk %1: meter %2, want %3").arg(i).arg(m_vm->micLevel()).arg(expected)));
    }
    QVERIFY(m_vm->micLevel() > 0.004);
    m_vm->reportMicChunk(chunk(0));
    QVERIFY2(m_vm->micLevel() == 0.0,
             qPrintable(QStringLiteral("28th silent chunk left the meter at %1").arg(m_vm->micLevel())));

    // A quieter chunk during the fall does not pull the meter down faster than the fall.
    m_vm->reportMicChunk(chunk(32767));
    m_vm->reportMicChunk(chunk(100));
    QVERIFY(qFuzzyCompare(m_vm->micLevel(), 0.82));
}

void TstAudioViewModel::levelSignalIsThrottled()
{
    QSignalSpy spy(m_vm.get(), &AudioViewModel::micLevelChanged);
    QTest::qWait(40);
    m_vm->reportMicChunk(chunk(328));
    QCOMPARE(spy.count(), 1);
    // Straight after an emission: the value moves, the signal waits.
    m_vm->reportMicChunk(chunk(32767));
    QCOMPARE(m_vm->micLevel(), 1.0);
    QCOMPARE(spy.count(), 1);
    QTest::qWait(40);
    m_vm->reportMicChunk(chunk(0));
    QCOMPARE(spy.count(), 2);
    // The fall starts from 1.0, the value that was never signalled, so a throttled chunk still
    // counts in the meter.
    QCOMPARE(m_vm->micLevel(), 0.82);

    // A flood of chunks over about 200 ms is signalled at most about 30 times a second.
    spy.clear();
    QElapsedTimer clock;
    clock.start();
    int chunks = 0;
    while (clock.elapsed() < 200) {
        // Loud and silent chunks take turns, so the meter moves between 1.0 and 0.82 once the
        // first loud one is in. As each chunk changes the value, the throttle alone limits the
        // signals.
        m_vm->reportMicChunk(chunk(chunks % 2 ? 32767 : 0));
        ++chunks;
        QTest::qWait(1);
    }
    QVERIFY(chunks > 20);
    // The division is in integers: 200 / 32 is 6, so at most 7 signals pass. The lower bound below
    // catches a throttle that never opens again.
    QVERIFY2(spy.count() <= 200 / 32 + 1,
             qPrintable(QStringLiteral("%1 meter signals for %2 chunks in 200 ms").arg(spy.count()).arg(chunks)));
    QVERIFY(spy.count() >= 2);

    // resetLevel is immediate even inside the throttle window, and silent when already at zero.
    m_vm->reportMicChunk(chunk(32767));
    spy.clear();
    m_vm->resetLevel();
    QCOMPARE(m_vm->micLevel(), 0.0);
    QCOMPARE(spy.count(), 1);
    m_vm->resetLevel();
    QCOMPARE(spy.count(), 1);
}

void TstAudioViewModel::controlEcho_data()
{
    QTest::addColumn<QByteArray>("echo");
    QTest::addColumn<bool>("micActive");
    QTest::addColumn<bool>("speakerActive");
    QTest::addColumn<bool>("micPermission");
    QTest::newRow("all on") << QByteArray(R"({"mic": true, "speaker": true, "micPermission": true})") << true << true
                            << true;
    QTest::newRow("no permission") << QByteArray(R"({"micPermission": false})") << false << false << false;
    QTest::newRow("permission as text counts as granted")
        << QByteArray(R"({"micPermission": "no"})") << false << false << true;
    QTest::newRow("mic as number counts as off")
        << QByteArray(R"({"mic": 1, "speaker": "yes"})") << false << false << true;
    QTest::newRow("absent keys change nothing") << QByteArray(R"({"torch": true})") << false << false << true;
}

void TstAudioViewModel::controlEcho()
{
    QFETCH(QByteArray, echo);
    QFETCH(bool, micActive);
    QFETCH(bool, speakerActive);
    QFETCH(bool, micPermission);
    QSignalSpy mic(m_vm.get(), &AudioViewModel::micActiveChanged);
    QSignalSpy speaker(m_vm.get(), &AudioViewModel::speakerActiveChanged);
    QSignalSpy permission(m_vm.get(), &AudioViewModel::micPermissionChanged);
    m_vm->applyControlEcho(QJsonDocument::fromJson(echo).object());
    m_vm->applyControlEcho(QJsonDocument::fromJson(echo).object());
    QCOMPARE(m_vm->micActive(), micActive);
    QCOMPARE(m_vm->speakerActive(), speakerActive);
    QCOMPARE(m_vm->micPermission(), micPermission);
    QCOMPARE(mic.count(), micActive ? 1 : 0);
    QCOMPARE(speaker.count(), speakerActive ? 1 : 0);
    QCOMPARE(permission.count(), micPermission ? 0 : 1);
}

void TstAudioViewModel::micGoingQuietZeroesMeter()
{
    m_vm->applyControlEcho(json(R"({"mic": true})"));
    m_vm->reportMicChunk(chunk(32767));
    // Created after the loud chunk, so it counts only what the echo causes. The zero must be
    // signalled even if that chunk has just been.
    QSignalSpy level(m_vm.get(), &AudioViewModel::micLevelChanged);
    // What the controller sends on a disconnect.
    m_vm->applyControlEcho(json(R"({"mic": false, "speaker": false, "micPermission": true})"));
    QVERIFY(!m_vm->micActive());
    QCOMPARE(m_vm->micLevel(), 0.0);
    QCOMPARE(level.count(), 1);
}

int main(int argc, char** argv)
{
    // Never the user's own profile.
    QTemporaryDir profile;
    if (!profile.isValid())
        return 1;
    // Both variables must be set before the first QSettings object, because Qt works out the
    // settings path once and keeps it. XDG_CONFIG_HOME decides that path on Unix; HOME covers
    // whatever is looked up from the home directory.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(profile.path() + QStringLiteral("/config")));
    qputenv("HOME", QFile::encodeName(profile.path()));
    QCoreApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Quillon Software"));
    app.setApplicationName(QStringLiteral("Lumenor"));
    // Declared after the temporary directory, so the store and view model it owns are gone before
    // the directory is deleted.
    TstAudioViewModel tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_audioviewmodel.moc"
