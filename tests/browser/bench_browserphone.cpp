// Figures, not a test: capture-to-camera latency (the frame header's capture timestamp to the moment a
// PipeWire consumer of Lumenor's camera receives that picture), p50/p99, and Lumenor's CPU per frame
// (this process: the controller with the phone server, the pipeline and the PipeWire camera, as the
// window runs them, less the window itself) for a browser phone in headless Chromium, beside the TCP
// phone simulator replaying the very frames the browser sent (its frame dump). The page's own CPU per
// frame is its browser's process tree's, run on the cores this process is not pinned to (a phone is a
// computer of its own). Run by bench/browserphone.sh, which starts the private PipeWire.
//
// A picture is tied to its capture timestamp by the frame number the pattern carries: every received
// frame is kept (payloads are shared, not copied) and decoded after the measurement to its number; the
// consumer (this program again, with --read-camera, in its own process) reads the number off each
// buffer's luma and notes the wall clock. A buffer's frame is the latest received frame with its number
// captured before the buffer came (numbers repeat every PATTERN_FRAMES, three seconds). The part spent
// in Lumenor runs from the moment "lu-net" had the whole frame to the buffer.

#include "BrowserRunner.h"
#include "CameraConsumer.h"
#include "PatternVideo.h"
#include "PipeWireVideoReader.h"
#include "TestSupport.h"
#include "base/Logger.h"
#include "network/FrameHeader.h"
#include "network/PairingTokens.h"
#include "network/StreamReceiver.h"
#include "viewmodels/AppController.h"
#include "viewmodels/BrowserPhonesViewModel.h"
#include "viewmodels/ConnectionViewModel.h"
#include "viewmodels/FrameSource.h"
#include "viewmodels/SettingsViewModel.h"
#include "viewmodels/VirtualCamViewModel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QResource>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
}
#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

using browsertest::BrowserRunner;
using browsertest::PatternVideo;

namespace {

constexpr int PATTERN_FRAMES = 90;
// The window's live view at its default size: the pipeline makes its preview at this size.
const QSize kPreviewSize(778, 862);

int64_t wallUs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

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

// The frame number in a luma plane.
int64_t indexOfLuma(const uint8_t* y, int stride, int w, int h)
{
    return camtest::patternIndex(w, h, [&](int px, int py) {
        const int v = y[qsizetype(py) * stride + px];
        return qRgb(v, v, v);
    });
}

// ---- The consumer process ----------------------------------------------------------------------

// A PipeWire consumer of lumenor_camera (I420, as a call program takes it): one line per buffer, the
// frame number it shows and the wall clock in µs when it came.
int readCamera()
{
    pw_init(nullptr, nullptr);
    {
        PipeWireVideoReader reader("lumenor_camera", SPA_VIDEO_FORMAT_I420, [](const PipeWireVideoReader::Buffer& b) {
            const int64_t at = wallUs();
            const int stride = b.stride > 0 ? b.stride : ((b.width + 3) & ~3);
            if (b.data && b.width > 0 && b.size >= uint32_t(stride * b.height)) {
                std::printf("%lld %lld\n", static_cast<long long>(indexOfLuma(b.data, stride, b.width, b.height)),
                            static_cast<long long>(at));
                std::fflush(stdout);
            }
        });
        // Ends with the bench: it closes our standard input.
        char c = 0;
        while (read(STDIN_FILENO, &c, 1) > 0) {
        }
    }
    pw_deinit();
    return 0;
}

// ---- Frame numbers of the received frames --------------------------------------------------------

// FFmpeg's decoder on one thread, one picture per frame, for the frame numbers: not Lumenor's own code.
class IndexDecoder {
public:
    explicit IndexDecoder(lu::FrameFormat format)
    {
        const AVCodecID id = format == lu::FrameFormat::H264  ? AV_CODEC_ID_H264
                             : format == lu::FrameFormat::Vp8 ? AV_CODEC_ID_VP8
                                                              : AV_CODEC_ID_MJPEG;
        const AVCodec* codec = avcodec_find_decoder(id);
        m_ctx = avcodec_alloc_context3(codec);
        m_ctx->thread_count = 1;
        m_ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
        avcodec_open2(m_ctx, codec, nullptr);
        m_frame = av_frame_alloc();
        m_packet = av_packet_alloc();
    }
    ~IndexDecoder()
    {
        av_packet_free(&m_packet);
        av_frame_free(&m_frame);
        avcodec_free_context(&m_ctx);
    }
    // -1 when the frame gives no whole picture.
    int64_t index(const QByteArray& data)
    {
        m_packet->data = reinterpret_cast<uint8_t*>(const_cast<char*>(data.constData()));
        m_packet->size = int(data.size());
        int64_t index = -1;
        if (avcodec_send_packet(m_ctx, m_packet) == 0 && avcodec_receive_frame(m_ctx, m_frame) == 0) {
            if (m_frame->decode_error_flags == 0)
                index = indexOfLuma(m_frame->data[0], m_frame->linesize[0], m_frame->width, m_frame->height);
            av_frame_unref(m_frame);
        }
        m_packet->data = nullptr;
        m_packet->size = 0;
        return index;
    }

private:
    AVCodecContext* m_ctx = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
};

// A frame a decoder can start at: every JPEG, a VP8 key frame (frame tag bit 0 clear), an H.264 unit
// with an IDR slice (NAL type 5).
bool isKeyFrame(const FrameData& f)
{
    const QByteArray& d = f.data;
    if (f.format == lu::FrameFormat::Vp8)
        return !d.isEmpty() && (uchar(d[0]) & 1) == 0;
    if (f.format != lu::FrameFormat::H264)
        return true;
    for (qsizetype i = 0; i + 3 < d.size(); ++i)
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1 && (d[i + 3] & 0x1f) == 5)
            return true;
    return false;
}

struct Figures {
    QList<double> latencyMs;
    QList<double> inLumenorMs; // of it, from the whole frame on "lu-net" to the camera's buffer
    int frames = 0;            // received in the window
    int pictures = 0;          // camera buffers in the window
    double cpu = 0;            // Lumenor's, in the window
    double pageCpu = -1;       // the browser's, in the window
};

// Everything one phone sent (kept from its first frame: a decoder needs the key frame) and what the
// camera's consumer read, while the window is open.
class Session : public QObject {
public:
    explicit Session(StreamReceiver* rx)
    {
        // On "lu-net", beside the pipeline's own connection.
        connect(
            rx, &StreamReceiver::frameReceived, this,
            [this](const FrameData& f) {
                QMutexLocker lock(&m_mutex);
                m_frames.append({f, m_window.load(), wallUs()});
            },
            Qt::DirectConnection);
    }
    ~Session() override
    {
        stopReader();
        disconnect();
        QMutexLocker lock(&m_mutex); // a frame being noted on "lu-net" is done
    }

    int received() const
    {
        QMutexLocker lock(&m_mutex);
        return int(m_frames.size());
    }
    bool startReader()
    {
        m_reader.setProgram(QCoreApplication::applicationFilePath());
        m_reader.setArguments({"--read-camera"});
        m_reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_reader, &QProcess::readyReadStandardOutput, this, [this] {
            m_readerOut += m_reader.readAllStandardOutput();
            qsizetype nl;
            while ((nl = m_readerOut.indexOf('\n')) >= 0) {
                const QList<QByteArray> f = m_readerOut.left(nl).split(' ');
                m_readerOut.remove(0, nl + 1);
                if (f.size() == 2) {
                    ++m_buffers;
                    if (m_window.load())
                        m_camera.append({f[0].toLongLong(), f[1].toLongLong()});
                }
            }
        });
        m_reader.start();
        return m_reader.waitForStarted(5000) && QTest::qWaitFor([this] { return m_buffers >= 10; }, 30000);
    }
    void stopReader()
    {
        if (m_reader.state() == QProcess::NotRunning)
            return;
        m_reader.closeWriteChannel();
        if (!m_reader.waitForFinished(5000)) {
            m_reader.kill();
            m_reader.waitForFinished(5000);
        }
    }

    // Opens the window for `seconds` once frames and buffers flow; `pageCpu` may be empty.
    Figures measure(int seconds, const std::function<double()>& pageCpu)
    {
        Figures fig;
        const int before = received();
        if (!QTest::qWaitFor([&] { return received() >= before + 30; }, 30000)) // a second to settle
            std::fprintf(stderr, "the stream did not settle: %d frames in 30 s\n", received() - before);
        const double cpu0 = cpuSeconds();
        const double page0 = pageCpu ? pageCpu() : 0;
        timespec from{}, to{};
        clock_gettime(CLOCK_MONOTONIC, &from);
        m_window = true;
        QTest::qWait(seconds * 1000);
        m_window = false;
        clock_gettime(CLOCK_MONOTONIC, &to);
        // For a profile of the window alone (perf record -k CLOCK_MONOTONIC, perf report --time).
        std::fprintf(stderr, "window %ld.%06ld,%ld.%06ld\n", long(from.tv_sec), from.tv_nsec / 1000, long(to.tv_sec),
                     to.tv_nsec / 1000);
        fig.cpu = cpuSeconds() - cpu0;
        if (pageCpu)
            fig.pageCpu = pageCpu() - page0;
        QTest::qWait(500); // buffers of the window's last frames still on their way
        stopReader();

        QList<Frame> frames;
        {
            QMutexLocker lock(&m_mutex);
            frames = m_frames;
        }
        QList<Numbered> numbered;
        if (!frames.isEmpty()) {
            IndexDecoder decoder(frames.first().data.format);
            for (const Frame& f : frames) {
                fig.frames += f.inWindow ? 1 : 0;
                const int64_t index = decoder.index(f.data.data);
                if (index >= 0 && index < PATTERN_FRAMES)
                    numbered.append({index, f.data.timestampUs, f.receivedUs});
            }
        }
        for (const Picture& p : std::as_const(m_camera)) {
            ++fig.pictures;
            const Numbered* tied = nullptr;
            for (const Numbered& n : std::as_const(numbered))
                if (n.index == p.index && n.capturedUs <= p.arrivedUs)
                    tied = &n;
            if (tied) {
                fig.latencyMs << double(p.arrivedUs - tied->capturedUs) / 1000.0;
                fig.inLumenorMs << double(p.arrivedUs - tied->receivedUs) / 1000.0;
            }
        }
        return fig;
    }

    // The frames received from the first key frame on, in the stream's layout (the simulator's --replay).
    bool writeDump(const QString& path) const
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        QMutexLocker lock(&m_mutex);
        bool started = false;
        for (const Frame& f : m_frames) {
            started = started || isKeyFrame(f.data);
            if (!started)
                continue;
            FrameHeader h;
            h.payloadLen = uint32_t(f.data.data.size());
            h.timestampUs = f.data.timestampUs;
            h.width = f.data.width;
            h.height = f.data.height;
            h.format = uint8_t(f.data.format);
            out.write(h.toBytes());
            out.write(f.data.data);
        }
        return started && out.flush();
    }

private:
    struct Frame {
        FrameData data;
        bool inWindow = false;
        int64_t receivedUs = 0; // when lu-net had it whole
    };
    struct Numbered {
        int64_t index;
        int64_t capturedUs;
        int64_t receivedUs;
    };
    struct Picture {
        int64_t index;
        int64_t arrivedUs;
    };
    mutable QMutex m_mutex;
    QList<Frame> m_frames; // guarded by m_mutex
    std::atomic<bool> m_window{false};
    QProcess m_reader;
    QByteArray m_readerOut;
    int m_buffers = 0;
    QList<Picture> m_camera;
};

void print(const char* path, const QString& codec, int h, const Figures& f)
{
    std::printf("%-8s %-5s %5dp  frames %4d  camera %4d  latency p50 %6.1f ms  p99 %6.1f ms (%4lld tied; in "
                "Lumenor %.1f / %.1f)  Lumenor CPU %5.2f ms/frame",
                path, qPrintable(codec), h, f.frames, f.pictures, percentile(f.latencyMs, 0.5),
                percentile(f.latencyMs, 0.99), static_cast<long long>(f.latencyMs.size()),
                percentile(f.inLumenorMs, 0.5), percentile(f.inLumenorMs, 0.99),
                f.frames ? f.cpu * 1000 / f.frames : 0.0);
    if (f.pageCpu >= 0)
        std::printf("  page CPU %5.2f ms/frame", f.frames ? f.pageCpu * 1000 / f.frames : 0.0);
    std::printf("\n");
    std::fflush(stdout);
}

struct Row {
    QString codec;
    int height = 0;
    Figures browser;
    std::optional<Figures> sim;
};

double perFrameMs(double seconds, int frames)
{
    return frames ? seconds * 1000 / frames : 0.0;
}

// One line a row: latency p50/p99 browser and simulator, Lumenor's CPU per frame for both and their
// ratio, the page's CPU per frame.
void printTable(const QList<Row>& rows)
{
    const auto pair = [](const QList<double>& v) {
        return QString::asprintf("%.1f / %.1f", percentile(v, 0.5), percentile(v, 0.99));
    };
    std::printf("\n%-11s %-47s  %-22s  %s\n", "", "latency p50 / p99 (ms)", "Lumenor CPU (ms/frame)", "page CPU");
    std::printf("%-5s %5s  %-15s %-15s %-15s  %-7s %-7s %-6s  %s\n", "codec", "size", "browser", "(in Lumenor)",
                "tcp-sim", "browser", "tcp-sim", "ratio", "(ms/frame)");
    for (const Row& r : rows) {
        const Figures& b = r.browser;
        const double cpu = perFrameMs(b.cpu, b.frames);
        QString sl = "-", sc = "-", ratio = "-";
        if (r.sim) {
            const double simCpu = perFrameMs(r.sim->cpu, r.sim->frames);
            sl = pair(r.sim->latencyMs);
            sc = QString::asprintf("%.2f", simCpu);
            ratio = simCpu > 0 ? QString::asprintf("%.2f", cpu / simCpu) : "-";
        }
        std::printf("%-5s %4dp  %-15s %-15s %-15s  %-7.2f %-7s %-6s  %.2f\n", qPrintable(r.codec), r.height,
                    qPrintable(pair(b.latencyMs)), qPrintable(pair(b.inLumenorMs)), qPrintable(sl), cpu, qPrintable(sc),
                    qPrintable(ratio), perFrameMs(b.pageCpu, b.frames));
    }
    std::fflush(stdout);
}

// The cores this process may not run on: the browser's, as a phone is a computer of its own. Empty when
// this process may run anywhere (the browser then shares its cores).
QList<int> otherCpus()
{
    cpu_set_t mine;
    CPU_ZERO(&mine);
    QList<int> others;
    if (sched_getaffinity(0, sizeof mine, &mine) != 0)
        return others;
    for (int cpu = 0; cpu < int(sysconf(_SC_NPROCESSORS_ONLN)); ++cpu)
        if (!CPU_ISSET(cpu, &mine))
            others.append(cpu);
    return others;
}

bool waitConnected(AppController* c, int width, int ms)
{
    return QTest::qWaitFor(
        [&] {
            return c->connectionModel()->state() == ConnectionViewModel::Connected &&
                   c->connectionModel()->frameWidth() == width;
        },
        ms);
}

bool waitDisconnected(AppController* c)
{
    return QTest::qWaitFor([&] { return c->connectionModel()->state() != ConnectionViewModel::Connected; }, 15000);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--read-camera") == 0)
        return readCamera();
    lu::test::isolateUserEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Quillon Software");
    QCoreApplication::setApplicationName("Lumenor");
    Logger::init(Logger::Warning);
    const int seconds =
        qEnvironmentVariableIntValue("LU_BENCH_SECONDS") > 0 ? qEnvironmentVariableIntValue("LU_BENCH_SECONDS") : 8;
    const QString only = qEnvironmentVariable("LU_BENCH_ONLY"); // e.g. "vp8 720": those codecs at those sizes
    QSettings().setValue("browserPhones/port", 0);
    QSettings().setValue("browserPhones/enabled", false);
    if (!QResource::registerResource(lu::test::binDir() + "/lumenor.rcc")) {
        std::fprintf(stderr, "no lumenor.rcc beside the bench\n");
        return 1;
    }
    QQmlApplicationEngine engine;
    AppController* c = AppController::create(&engine, &engine);
    c->frameSourceObject()->setViewSize(kPreviewSize);
    if (!QTest::qWaitFor([&] { return c->virtualCamModel()->pipeWireAvailable(); }, 15000)) {
        std::fprintf(stderr, "no PipeWire camera (run through bench/browserphone.sh)\n");
        return 1;
    }
    c->browserPhonesModel()->setEnabled(true);
    if (!QTest::qWaitFor([&] { return c->browserPhonesModel()->running(); }, 10000)) {
        std::fprintf(stderr, "the phone server did not start\n");
        return 1;
    }

    QTemporaryDir media;
    const QString sim = QCoreApplication::applicationDirPath() + "/lumenor-phone-sim";
    const QString dumps = qEnvironmentVariable("LU_BENCH_DUMPS"); // keeps the frame dumps there when set
    QList<Row> rows;
    for (const int h : {720, 1080}) {
        const int w = h == 720 ? 1280 : 1920;
        PatternVideo video;
        const QString file = media.filePath(QString("p%1.y4m").arg(h));
        video.write(file, w, h, PATTERN_FRAMES);
        for (const QString codec : {"jpeg", "h264", "vp8"}) {
            const QStringList words = only.split(' ', Qt::SkipEmptyParts);
            const bool codecNamed = words.contains("jpeg") || words.contains("h264") || words.contains("vp8");
            const bool sizeNamed = words.contains("720") || words.contains("1080");
            if ((codecNamed && !words.contains(codec)) || (sizeNamed && !words.contains(QString::number(h))))
                continue;
            c->settingsModel()->setStreamProtocol(codec == "jpeg" ? 0 : 1);
            const QString dump = (dumps.isEmpty() ? media.path() : dumps) + QString("/%1-%2.frames").arg(codec).arg(h);
            {
                Session session(c->streamReceiver());
                BrowserRunner browser(BrowserRunner::Kind::Chromium);
                browser.setFakeVideo(file);
                browser.setAudioOutput(false);
                browser.setCpus(otherCpus());
                const QString token = c->browserPhonesModel()->tokens()->issue().text;
                browser.open(QString("https://127.0.0.1:%1/?autostart=1&codec=%2&width=%3&height=%4#%5")
                                 .arg(c->browserPhonesModel()->port())
                                 .arg(codec)
                                 .arg(w)
                                 .arg(h)
                                 .arg(token));
                if (!waitConnected(c, w, 30000) || !session.startReader()) {
                    std::printf("browser  %-5s %5dp  did not stream into the camera\n", qPrintable(codec), h);
                    continue;
                }
                const qint64 pid = browser.pid();
                rows.append({codec == "h264" ? "H.264" : codec.toUpper(), h,
                             session.measure(seconds, [pid] { return treeCpuSeconds(pid); }), std::nullopt});
                print("browser", codec, h, rows.last().browser);
                session.writeDump(dump);
                browser.close();
                waitDisconnected(c);
            }
            if (codec == "vp8") {
                std::printf("tcp-sim  %-5s %5dp  (the TCP stream carries no VP8)\n", qPrintable(codec), h);
                continue;
            }
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(sim, {"--port", "0", "--no-beacon", "--fps", "30", "--no-audio", "--replay", dump});
            int port = 0;
            QByteArray out;
            // On a timeout the port stays 0, which the row below reports.
            static_cast<void>(QTest::qWaitFor(
                [&] {
                    out += p.readAll();
                    const auto m = QRegularExpression("listening on port (\\d+)").match(QString::fromUtf8(out));
                    port = m.hasMatch() ? m.captured(1).toInt() : 0;
                    return port > 0 || p.state() == QProcess::NotRunning;
                },
                10000));
            Session session(c->streamReceiver());
            c->connectToDevice("Lumenor Phone Sim", "127.0.0.1", port, QString());
            if (port == 0 || !waitConnected(c, w, 30000) || !session.startReader()) {
                std::printf("tcp-sim  %-5s %5dp  did not stream into the camera: %s\n", qPrintable(codec), h,
                            out.right(400).constData());
            } else {
                if (!rows.isEmpty() && rows.last().height == h) {
                    rows.last().sim = session.measure(seconds, {});
                    print("tcp-sim", codec, h, *rows.last().sim);
                }
            }
            c->disconnectDevice();
            p.kill();
            p.waitForFinished(5000);
            waitDisconnected(c);
        }
    }
    printTable(rows);
    return 0;
}
