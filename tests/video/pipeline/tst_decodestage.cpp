// DecodeStage: a job runs on the stage's own thread, start() does not wait for it, wait() does.
#include "video/pipeline/DecodeStage.h"

#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <pthread.h>

class TestDecodeStage : public QObject {
    Q_OBJECT

private slots:
    void jobRunsBesideTheCaller();
};

void TestDecodeStage::jobRunsBesideTheCaller()
{
    DecodeStage stage;
    for (int round = 0; round < 3; ++round) {
        QSemaphore go, done;
        char name[16] = {};
        std::atomic<bool> overlapped{false};
        stage.start([&] {
            pthread_getname_np(pthread_self(), name, sizeof name);
            // Proceeds only once the caller got past start(): the two run side by side.
            overlapped = go.tryAcquire(1, 10000);
            done.release();
        });
        go.release();
        stage.wait();
        QVERIFY2(done.available() == 1, "wait() returned before the job finished");
        QVERIFY2(overlapped, "start() waited for the job instead of handing it over");
        QCOMPARE(QByteArray(name), QByteArray("lu-decode"));
    }
    stage.wait(); // no job running: returns at once
}

QTEST_GUILESS_MAIN(TestDecodeStage)
#include "tst_decodestage.moc"
