// Figures, not a test: capture-to-decoded-picture latency (p50/p99) and this process's CPU per frame
// (network, TLS, WebSocket and decode, as Lumenor does them on "lu-net" and "lu-pipeline") for a
// browser phone in headless Chromium, beside the TCP phone simulator sending the same size and codec.
// The page's own CPU per frame is its browser's process tree's. Run by bench/browserphone.sh.

#include "BrowserPhoneHarness.h"
#include "BrowserRunner.h"
#include "PatternVideo.h"
#include "video/decode/FrameDecoder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using browsertest::BrowserPhoneHarness;
using browsertest::BrowserRunner;
using browsertest::PatternVideo;

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of a process and all its descendants, from /proc.
double treeCpuSeconds(qint64 root)
{
    QHash<qint64, qint64> parent;
    QHash<qint64, double> cpu;
    const double tick = double(sysconf(_SC_CLK_TCK));
    for (const QString& d : QDir("/proc").entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = d.toLongLong(&ok);
        if (!ok)
            continue;
        QFile f("/proc/" + d + "/stat");
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = f.readAll();
        const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        parent[pid] = fields[1].toLongLong();
        cpu[pid] = (fields[11].toDouble() + fields[12].toDouble()) / tick;
    }
    double sum = 0;
    for (auto it = cpu.begin(); it != cpu.end(); ++it) {
        for (qint64 p = it.key(); p > 1; p = parent.value(p, 0))
            if (p == root) {
                sum += it.value();
                break;
            }
    }
    return sum;
}

double percentile(QList<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.at(std::min<qsizetype>(v.size() - 1, qsizetype(p * double(v.size()))));
}

struct Figures {
    QList<double> latencyMs;
    int frames = 0;
    double cpu = 0;
    double browserCpu = -1;
};

// Decodes what `rx` receives, measures from frame 30 on for `seconds`.
Figures measure(StreamReceiver* rx, int seconds, const std::function<double()>& browserCpu)
{
    Figures fig;
    FrameDecoder decoder(nullptr);
    int seen = 0;
    double cpu0 = 0, browser0 = 0;
    QElapsedTimer clock;
    QObject::connect(rx, &StreamReceiver::frameReceived, &decoder, [&](const FrameData& f) {
        decoder.decode(f);
        if (++seen == 30) {
            cpu0 = cpuSeconds();
            browser0 = browserCpu ? browserCpu() : 0;
            clock.start();
        } else if (seen > 30 && clock.elapsed() < seconds * 1000) {
            fig.latencyMs << double(QDateTime::currentMSecsSinceEpoch() * 1000 - f.timestampUs) / 1000.0;
            ++fig.frames;
        }
    });
    QTest::qWaitFor([&] { return clock.isValid() && clock.elapsed() >= seconds * 1000; }, 60000 + seconds * 1000);
    fig.cpu = cpuSeconds() - cpu0;
    if (browserCpu)
        fig.browserCpu = browserCpu() - browser0;
    return fig;
}

void print(const char* path, const QString& codec, int h, const Figures& f)
{
    std::printf("%-8s %-5s %5dp  frames %4d  latency p50 %6.1f ms  p99 %6.1f ms  Lumenor CPU %5.2f ms/frame", path,
                qPrintable(codec), h, f.frames, percentile(f.latencyMs, 0.5), percentile(f.latencyMs, 0.99),
                f.frames ? f.cpu * 1000 / f.frames : 0.0);
    if (f.browserCpu >= 0)
        std::printf("  page CPU %5.2f ms/frame", f.frames ? f.browserCpu * 1000 / f.frames : 0.0);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds =
        qEnvironmentVariableIntValue("LU_BENCH_SECONDS") > 0 ? qEnvironmentVariableIntValue("LU_BENCH_SECONDS") : 8;
    QTemporaryDir media;
    const QString sim = QCoreApplication::applicationDirPath() + "/lumenor-phone-sim";
    for (const int h : {720, 1080}) {
        const int w = h == 720 ? 1280 : 1920;
        PatternVideo video;
        const QString file = media.filePath(QString("p%1.y4m").arg(h));
        video.write(file, w, h, 90);
        for (const QString codec : {"jpeg", "h264", "vp8"}) {
            BrowserPhoneHarness harness;
            harness.start();
            QObject::connect(harness.receiver.get(), &StreamReceiver::helloReceived, harness.receiver.get(), [&] {
                harness.receiver->sendControl(
                    QJsonObject{{"codecs", QJsonArray{"mjpeg", "h264"}}, {"jpegQuality", 85}});
            });
            BrowserRunner browser(BrowserRunner::Kind::Chromium);
            browser.setFakeVideo(file);
            browser.open(harness.pageUrl(QString("autostart=1&codec=%1&width=%2&height=%3").arg(codec).arg(w).arg(h),
                                         harness.tokens.issue().text));
            const qint64 pid = browser.pid();
            print("browser", codec, h, measure(harness.receiver.get(), seconds, [pid] { return treeCpuSeconds(pid); }));
        }
        for (const QString codec : {"jpeg", "h264"}) {
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(sim, {"--port", "0", "--no-beacon", "--fps", "30", "--width", QString::number(w), "--height",
                          QString::number(h), "--no-audio"});
            int port = 0;
            QByteArray out;
            QTest::qWaitFor(
                [&] {
                    out += p.readAll();
                    const auto m = QRegularExpression("listening on port (\\d+)").match(QString::fromUtf8(out));
                    port = m.hasMatch() ? m.captured(1).toInt() : 0;
                    return port > 0;
                },
                10000);
            StreamReceiver rx;
            QObject::connect(&rx, &StreamReceiver::helloReceived, &rx, [&] {
                rx.sendControl(
                    QJsonObject{{"codecs", codec == "h264" ? QJsonArray{"mjpeg", "h264"} : QJsonArray{"mjpeg"}},
                                {"jpegQuality", 85}});
            });
            rx.connectToHost("127.0.0.1", port);
            print("tcp-sim", codec, h, measure(&rx, seconds, {}));
            p.kill();
            p.waitForFinished(5000);
        }
    }
    return 0;
}
