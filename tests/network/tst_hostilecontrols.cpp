// A phone that reports camera controls the desktop does not know: the application with its real
// StreamReceiver over loopback. Whatever one STATUS said, every later HELLO is still answered, and the
// answer holds only known values.

#include "TestSupport.h"
#include "base/Logger.h"
#include "network/FrameHeader.h"
#include "viewmodels/AppController.h"
#include "viewmodels/ConnectionViewModel.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// The payload length in the header is taken from the payload itself, so the receiver can find
// where the frame ends; the other header fields keep their defaults.
QByteArray frame(lu::FrameFormat fmt, const QByteArray& payload)
{
    FrameHeader h;
    h.payloadLen = uint32_t(payload.size());
    h.format = uint8_t(fmt);
    return h.toBytes() + payload;
}

const QByteArray kHello = R"({"name":"Pixel","os":"Android","codecs":["mjpeg"]})";

} // namespace

// Plays the phone's side of the connection in the same process as the application. For each row
// the controller dials the local server, a first HELLO sets the baseline, then a STATUS with one
// odd control value and a second HELLO go out. The second answer is compared with fixed expected
// values. The controller and the server live through all rows, so each row clears the shared
// buffer and log first and ends disconnected.
class TestHostileControls : public QObject {
    Q_OBJECT

    std::shared_ptr<lu::test::LogCapture> log;
    QQmlEngine* engine = nullptr;
    AppController* c = nullptr;
    QTcpServer server;
    // Kept between calls because TCP may split a frame anywhere or deliver several at once.
    QByteArray received; // bytes from the desktop not yet cut into frames

    // The next CONTROL from the desktop that answers a HELLO (it alone carries the codec list).
    bool takeHelloAnswer(QTcpSocket* phone, QJsonObject& answer, int& payloadBytes)
    {
        received += phone->readAll();
        while (received.size() >= FrameHeader::SIZE) {
            const FrameHeader h = FrameHeader::parse(received.constData());
            // The incomplete frame stays in the buffer, and the next call parses its header again
            // once more bytes are there.
            if (received.size() < FrameHeader::SIZE + qsizetype(h.payloadLen))
                return false;
            const QByteArray payload = received.mid(FrameHeader::SIZE, h.payloadLen);
            // Removed before the format is checked, so a frame of another kind is skipped and the
            // loop moves on.
            received.remove(0, FrameHeader::SIZE + h.payloadLen);
            if (h.format != uint8_t(lu::FrameFormat::Control))
                continue;
            // A payload that is not a JSON object becomes an empty object here, which has no codec
            // list and is passed over.
            const QJsonObject o = QJsonDocument::fromJson(payload).object();
            if (o.contains(QLatin1String("codecs"))) {
                answer = o;
                payloadBytes = int(payload.size());
                return true;
            }
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        log = lu::test::captureLog(Logger::Debug);
        engine = new QQmlEngine;
        c = AppController::create(engine, engine);
        QVERIFY(c);
        // Port 0 lets the system pick a free port, which each row reads back with serverPort().
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    }

    void cleanupTestCase() { delete engine; }

    void helloAnswerSurvivesAnyReport_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        const QString huge(2 * 1024 * 1024, QLatin1Char('a'));
        // 13 keys with two values each, plus the three single rows below, make 29 rows.
        for (const char* key : {"torch", "focusLock", "exposureLock", "hdr", "hdrSupported", "torchAvailable", "aspect",
                                "lens", "zoom", "zoomMax", "resWidth", "resHeight", "jpegQuality"}) {
            QTest::addRow("%s: 2 MiB", key) << QString(key) << QJsonValue(huge);
            QTest::addRow("%s: unknown", key) << QString(key) << QJsonValue(QJsonArray{1, "21:9", true});
        }
        QTest::newRow("aspect: 21:9") << "aspect" << QJsonValue("21:9");
        QTest::newRow("resWidth: 100000") << "resWidth" << QJsonValue(100000);
        QTest::newRow("zoomMax: 1e300") << "zoomMax" << QJsonValue(1e300);
    }

    // Bound: the answer to HELLO stays well under 1 KiB, holds the desktop's own values, and is sent.
    void helloAnswerSurvivesAnyReport()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        received.clear();
        // The check for dropped CONTROLs at the end must see only this row's lines.
        log->clear();
        c->connectToDevice(QStringLiteral("Pixel"), QStringLiteral("127.0.0.1"), server.serverPort(),
                           QStringLiteral("phone-c"));
        QVERIFY(server.waitForNewConnection(5000));
        std::unique_ptr<QTcpSocket> phone(server.nextPendingConnection());
        phone->write(frame(lu::FrameFormat::Hello, kHello));
        QJsonObject answer;
        int bytes = 0;
        // qWaitFor keeps running the event loop between tries, which the sockets on this thread
        // need to make progress.
        QVERIFY2(QTest::qWaitFor([&] { return takeHelloAnswer(phone.get(), answer, bytes); }, 10000),
                 "the first HELLO got no answer");
        QTRY_COMPARE_WITH_TIMEOUT(c->connectionModel()->state(), ConnectionViewModel::Connected, 5000);

        const QJsonObject status{{"charging", false}, {"controls", QJsonObject{{key, value}}}};
        // Both frames use one TCP stream, so the STATUS arrives ahead of the HELLO whose answer is
        // checked.
        phone->write(frame(lu::FrameFormat::Status, QJsonDocument(status).toJson(QJsonDocument::Compact)));
        phone->write(frame(lu::FrameFormat::Hello, kHello));
        QVERIFY2(QTest::qWaitFor([&] { return takeHelloAnswer(phone.get(), answer, bytes); }, 10000),
                 "the second HELLO got no answer");
        QVERIFY2(bytes < 1024, qPrintable(QStringLiteral("the answer to HELLO is %1 bytes").arg(bytes)));
        // These hold even when the row reported that very key: after a resWidth of 100000 the
        // answer must still say 1280. An echoed string would fail too, since toInt() gives 0 for
        // it.
        QCOMPARE(answer.value(QLatin1String("aspect")).toString(), QStringLiteral("full"));
        QCOMPARE(answer.value(QLatin1String("resWidth")).toInt(), 1280);
        QCOMPARE(answer.value(QLatin1String("resHeight")).toInt(), 720);
        for (const char* b : {"torch", "focusLock", "exposureLock", "hdr"})
            QVERIFY2(answer.value(QLatin1String(b)).isBool(), b);
        QVERIFY(!log->contains("CONTROL dropped"));
        QCOMPARE(c->connectionModel()->state(), ConnectionViewModel::Connected);
        c->disconnectDevice();
        // The next row connects with the same controller, so this one waits until the state has
        // settled.
        QTRY_COMPARE_WITH_TIMEOUT(c->connectionModel()->state(), ConnectionViewModel::Disconnected, 5000);
    }
};

int main(int argc, char** argv)
{
    lu::test::isolateUserEnvironment();
    // The platform plugin is chosen when QGuiApplication is constructed, so this has to come
    // first; a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Quillon Software");
    QCoreApplication::setApplicationName("Lumenor");
    TestHostileControls t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_hostilecontrols.moc"
