// Video path benchmark: pushes a recorded MJPEG or H.264 stream through FrameDecoder, FramePipeline and
// V4L2LoopbackWriter and prints per-stage times, frames per second and the ffmpeg CLI's figures on the
// same stream. The whole road runs twice: into a (stand-in) v4l2loopback device, and into /dev/null, the
// sink the ffmpeg CLI writes to, which gives the like-for-like ratio. It prints; it never judges.
//
// usage: bench_videopath --device /dev/videoN [--soak N] [--repeat R] STREAM...   (STREAM: *.mjpeg or *.h264)
//   --repeat R  throughput runs and ffmpeg CLI runs per stream, interleaved; medians are printed (default 3)
//   --soak N    one more run of N frames through the pipeline, RSS taken after warm-up and at the end
#include "FrameDecoder.h"
#include "FrameSink.h"
#include "FramePipeline.h"
#include "H264Decoder.h"
#include "Logger.h"
#include "PipeWireCamera.h"
#include "V4L2LoopbackWriter.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

namespace {

struct Stream {
    QString path;
    lu::FrameFormat format;
    QList<QByteArray> frames;
    QSize size;
};

QList<QByteArray> splitJpegs(const QByteArray& s)
{
    QList<QByteArray> out;
    qsizetype start = -1;
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        const auto a = uint8_t(s[i]), b = uint8_t(s[i + 1]);
        if (a == 0xff && b == 0xd8 && start < 0)
            start = i;
        else if (a == 0xff && b == 0xd9 && start >= 0) {
            out.append(s.mid(start, i + 2 - start));
            start = -1;
            ++i;
        }
    }
    return out;
}

QList<QByteArray> splitAccessUnits(const QByteArray& s)
{
    QList<qsizetype> starts;
    for (qsizetype i = 0; i + 4 < s.size(); ++i)
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 0 && s[i + 3] == 1 && (s[i + 4] & 0x1f) == 9)
            starts.append(i);
    QList<QByteArray> aus;
    for (int k = 0; k < starts.size(); ++k)
        aus.append(s.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : s.size()) - starts[k]));
    return aus;
}

struct Stat {
    double median = 0, p99 = 0;
};
Stat summary(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))]};
}

double medianOf(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString loadAverage()
{
    QFile f("/proc/loadavg");
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll()).section(' ', 0, 2);
}

double nowUs(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1000.0;
}

long rssKiB()
{
    QFile f("/proc/self/statm");
    f.open(QIODevice::ReadOnly);
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

FrameData frameOf(const Stream& s, int i)
{
    FrameData f;
    f.data = s.frames[i];
    f.format = s.format;
    f.width = uint32_t(s.size.width());
    f.height = uint32_t(s.size.height());
    return f;
}

// libavcodec alone, with the decoder's own settings: the share of the H.264 path that is decoding.
std::vector<double> h264DecodeOnly(const Stream& s)
{
    std::vector<double> t;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
    ctx->thread_type = FF_THREAD_SLICE;
    ctx->thread_count = 0;
    avcodec_open2(ctx, codec, nullptr);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* fr = av_frame_alloc();
    QElapsedTimer clock;
    clock.start();
    for (const QByteArray& au : s.frames) {
        const double t0 = nowUs(clock);
        av_new_packet(pkt, int(au.size()));
        memcpy(pkt->data, au.constData(), size_t(au.size()));
        avcodec_send_packet(ctx, pkt);
        av_packet_unref(pkt);
        while (avcodec_receive_frame(ctx, fr) == 0)
            av_frame_unref(fr);
        t.push_back(nowUs(clock) - t0);
    }
    av_frame_free(&fr);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    return t;
}

// The ffmpeg CLI decoding the same file to yuyv422 into /dev/null; fps from its own -benchmark rtime.
double ffmpegFps(const Stream& s, const QStringList& threadArgs)
{
    QStringList args{"-hide_banner", "-nostats", "-benchmark"};
    args << threadArgs << QStringList{"-i", s.path, "-f", "rawvideo", "-pix_fmt", "yuyv422", "-y", "/dev/null"};
    QProcess p;
    p.start("ffmpeg", args);
    p.waitForFinished(600000);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    const auto m = QRegularExpression("rtime=([0-9.]+)s").match(err);
    if (!m.hasMatch())
        return 0;
    return double(s.frames.size()) / m.captured(1).toDouble();
}

// ---- The PipeWire camera beside the v4l2 write ----

// A sink that times what it wraps: the duration of each call and the moment it returned.
class TimedSink : public FrameSink {
public:
    TimedSink(FrameSink* inner, const QElapsedTimer& clock) : m_inner(inner), m_clock(clock) {}
    void consumeFrame(const QImage& image, const AVFrame* planes) override
    {
        const double t0 = nowUs(m_clock);
        m_inner->consumeFrame(image, planes);
        const double t1 = nowUs(m_clock);
        if (timing) {
            cost.push_back(t1 - t0);
            returnedAt.store(t1);
        }
    }
    std::atomic<bool> timing{false};
    std::vector<double> cost;
    std::atomic<double> returnedAt{0};

private:
    FrameSink* m_inner;
    const QElapsedTimer& m_clock;
};

// A PipeWire consumer of lumenor_camera on its own loop, as a call program would be: it takes one
// format and notes when each buffer arrives.
class CameraReader {
public:
    CameraReader(const QElapsedTimer& clock, uint32_t spaFormat) : m_clock(clock)
    {
        m_events.version = PW_VERSION_STREAM_EVENTS;
        m_events.process = [](void* d) { static_cast<CameraReader*>(d)->onProcess(); };
        m_loop = pw_thread_loop_new("bench-reader", nullptr);
        pw_thread_loop_start(m_loop);
        pw_thread_loop_lock(m_loop);
        pw_properties* props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                                 PW_KEY_MEDIA_ROLE, "Camera", PW_KEY_TARGET_OBJECT,
                                                 PipeWireCamera::NODE_NAME, nullptr);
        m_stream = pw_stream_new_simple(pw_thread_loop_get_loop(m_loop), "bench-reader", props, &m_events, this);
        uint8_t buffer[1024];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        const spa_rectangle minSize = SPA_RECTANGLE(1, 1), defSize = SPA_RECTANGLE(1920, 1080),
                            maxSize = SPA_RECTANGLE(8192, 8192);
        const spa_fraction minRate = SPA_FRACTION(0, 1), defRate = SPA_FRACTION(30, 1), maxRate = SPA_FRACTION(240, 1);
        const spa_pod* params[1] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
            SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format, SPA_POD_Id(spaFormat),
            SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defSize, &minSize, &maxSize),
            SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&defRate, &minRate, &maxRate)))};
        pw_stream_connect(m_stream, PW_DIRECTION_INPUT, PW_ID_ANY,
                          pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS), params, 1);
        pw_thread_loop_unlock(m_loop);
    }
    ~CameraReader()
    {
        pw_thread_loop_lock(m_loop);
        pw_stream_destroy(m_stream);
        pw_thread_loop_unlock(m_loop);
        pw_thread_loop_stop(m_loop);
        pw_thread_loop_destroy(m_loop);
    }
    QSemaphore arrived;
    std::atomic<double> arrivedAt{0};

private:
    void onProcess()
    {
        pw_buffer* b = pw_stream_dequeue_buffer(m_stream);
        if (!b)
            return;
        const spa_data& d = b->buffer->datas[0];
        // Read the picture's last byte, as a consumer reading the frame would.
        volatile uint8_t sink = 0;
        if (d.data && d.chunk->size > 0)
            sink = static_cast<const uint8_t*>(d.data)[d.chunk->size - 1];
        (void)sink;
        const bool full = d.chunk->size > 0;
        pw_stream_queue_buffer(m_stream, b);
        if (full) {
            arrivedAt.store(nowUs(m_clock));
            arrived.release();
        }
    }

    const QElapsedTimer& m_clock;
    pw_thread_loop* m_loop = nullptr;
    pw_stream* m_stream = nullptr;
    pw_stream_events m_events{};
};

// 1080p30 paced through the pipeline into the stand-in device and the PipeWire camera at once, with
// a consumer of the chosen format linked: per-frame cost of each output and the latency from
// submitFrame to the consumer's buffer (PipeWire) and to the returned write (v4l2).
struct PipeWireFigures {
    Stat cost, latency;
    int frames = 0, lost = 0;
    QString format;
};

// spaFormat 0: the v4l2 write alone (latency to its return); otherwise the PipeWire camera alone with a
// consumer of that format (latency to the consumer's buffer), so that neither output's cost sits in the
// other's latency.
PipeWireFigures pipeWireRun(const Stream& s, const QString& device, uint32_t spaFormat, const QElapsedTimer& clock)
{
    PipeWireFigures out;
    const bool usePw = spaFormat != 0;
    V4L2LoopbackWriter writer(nullptr);
    PipeWireCamera camera(nullptr);
    if (usePw ? !camera.open() : !writer.open(device.toStdString()))
        return out;
    TimedSink sink(usePw ? static_cast<FrameSink*>(&camera) : &writer, clock);
    QThread worker;
    worker.setObjectName("lu-pipeline");
    FramePipeline* pipeline = new FramePipeline(nullptr, nullptr);
    pipeline->addSink(&sink);
    pipeline->moveToThread(&worker);
    camera.moveToThread(&worker);
    worker.start();
    QSemaphore published;
    QObject::connect(pipeline, &FramePipeline::previewReady, pipeline, [&](const QImage& img) {
        if (!img.isNull())
            published.release();
    }, Qt::DirectConnection);
    auto waitIdle = [&] { QMetaObject::invokeMethod(pipeline, [] {}, Qt::BlockingQueuedConnection); };

    std::unique_ptr<CameraReader> reader;
    const int n = int(s.frames.size());
    if (usePw) {
        reader = std::make_unique<CameraReader>(clock, spaFormat);
        // Warm-up until the consumer is linked and its buffers arrive.
        for (int i = 0; i < 90 && !reader->arrived.tryAcquire(1, 0); ++i) {
            pipeline->submitFrame(frameOf(s, i % n));
            published.tryAcquire(1, 2000);
            QThread::usleep(33333);
        }
        waitIdle();
        out.format = PipeWireCamera::formatName(camera.negotiatedFormat());
    }
    pipeline->resetStream();
    waitIdle();
    published.tryAcquire(published.available());
    if (reader)
        reader->arrived.tryAcquire(reader->arrived.available());

    std::vector<double> latency;
    sink.timing = true;
    for (int i = 0; i < n; ++i) {
        const double start = nowUs(clock);
        pipeline->submitFrame(frameOf(s, i));
        if (!published.tryAcquire(1, 2000))
            break;
        if (reader) {
            if (reader->arrived.tryAcquire(1, 500))
                latency.push_back(reader->arrivedAt.load() - start);
            else
                ++out.lost;
        } else {
            waitIdle();
            latency.push_back(sink.returnedAt.load() - start);
        }
        const double next = start + 1e6 / 30;
        while (nowUs(clock) < next)
            QThread::usleep(200);
    }
    sink.timing = false;
    out.frames = int(latency.size());
    out.cost = summary(sink.cost);
    out.latency = summary(latency);
    reader.reset();
    QMetaObject::invokeMethod(pipeline, [&] {
        delete pipeline;
        camera.close();
    }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Logger::init(Logger::Error);
    QString device;
    int soak = 0;
    int repeat = 3;
    QStringList paths;
    bool pipewire = false;
    const QStringList a = app.arguments();
    for (int i = 1; i < a.size(); ++i) {
        if (a[i] == "--device" && i + 1 < a.size())
            device = a[++i];
        else if (a[i] == "--soak" && i + 1 < a.size())
            soak = a[++i].toInt();
        else if (a[i] == "--pipewire")
            pipewire = true;
        else if (a[i] == "--repeat" && i + 1 < a.size())
            repeat = std::max(1, a[++i].toInt());
        else
            paths << a[i];
    }
    if (device.isEmpty() || paths.isEmpty()) {
        fprintf(stderr, "usage: bench_videopath --device /dev/videoN [--soak N] [--repeat R] STREAM.mjpeg|STREAM.h264...\n");
        return 2;
    }

    printf("load average at start: %s; %d cores; medians of %d interleaved runs\n", qPrintable(loadAverage()),
           QThread::idealThreadCount(), repeat);
    printf("%-18s | %-12s %-12s %-12s %-12s %-12s %6s | %-11s %-11s | %-14s %-14s | %-11s | %-17s\n", "stream", "decode",
           "to-BGRA", "shape", "to-YUYV", "write", "ovh", "fps device", "fps null", "ffmpeg same-thr", "ffmpeg -thr 1",
           "lat p99 ms", "RSS KiB");
    printf("%-18s | %-12s %-12s %-12s %-12s %-12s %6s | %-11s %-11s | %-14s %-14s | %-11s | %-17s\n", "", "med/p99 us",
           "med/p99 us", "med/p99 us", "med/p99 us", "med/p99 us", "us", "(stand-in)", "(/dev/null)", "fps (null/ff)",
           "fps (null/ff)", "device/null", "warm>end");
    fflush(stdout);

    for (const QString& path : paths) {
        Stream s;
        s.path = path;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = f.readAll();
        s.format = path.endsWith(".h264") ? lu::FrameFormat::H264 : lu::FrameFormat::Mjpeg;
        s.frames = s.format == lu::FrameFormat::H264 ? splitAccessUnits(bytes) : splitJpegs(bytes);
        const int n = int(s.frames.size());
        if (n == 0)
            continue;
        const bool h264 = s.format == lu::FrameFormat::H264;

        QElapsedTimer clock;
        clock.start();

        // Stages, each on the real component, with the settings of the common case (aspect "full", no cap
        // hit, no mirror, no delay, device format equal to the picture):
        //   decode   libavcodec alone (H.264) / libjpeg straight to BGRX (MJPEG)
        //   to-BGRA  FrameDecoder::decode minus decode (H.264; MJPEG decodes to BGRX directly)
        //   shape    FramePipeline's shaping and publishing of a decoded picture, without a device
        //   to-YUYV  V4L2LoopbackWriter::writeDecodedFrame minus a bare write of the same size
        //   write    a bare write of one frame to the device
        std::vector<double> decodeTotal, shapeT, writeTotal, bareWrite;
        {
            FrameDecoder decoder(nullptr);
            V4L2LoopbackWriter writer(nullptr);
            if (!writer.open(device.toStdString())) {
                fprintf(stderr, "cannot open %s\n", qPrintable(device));
                return 1;
            }
            FramePipeline shaper(nullptr, nullptr);
            FrameDecoder* shaperInput = shaper.findChild<FrameDecoder*>();
            QImage last;
            QObject::connect(&decoder, &FrameDecoder::imageReady, [&](const QImage& img) { last = img; });
            for (int i = 0; i < n; ++i) {
                double t0 = nowUs(clock);
                decoder.decode(frameOf(s, i));
                decodeTotal.push_back(nowUs(clock) - t0);
                if (last.isNull())
                    continue;
                t0 = nowUs(clock);
                emit shaperInput->imageReady(last);
                shapeT.push_back(nowUs(clock) - t0);
                t0 = nowUs(clock);
                writer.writeDecodedFrame(last, decoder.planesOf(last));
                writeTotal.push_back(nowUs(clock) - t0);
            }
            s.size = last.size();
            const int fd = ::open(device.toLocal8Bit().constData(), O_WRONLY);
            std::vector<char> buf(size_t(s.size.width()) * size_t(s.size.height()) * 2);
            for (int i = 0; i < n; ++i) {
                const double t0 = nowUs(clock);
                if (::write(fd, buf.data(), buf.size()) < 0)
                    break;
                bareWrite.push_back(nowUs(clock) - t0);
            }
            ::close(fd);
        }
        const Stat total = summary(decodeTotal);
        const std::vector<double> decodeOnly = h264 ? h264DecodeOnly(s) : decodeTotal;
        const Stat dec = summary(decodeOnly);
        // Derived stages per frame: the same frame's decode-only time, the bare write's median.
        std::vector<double> bgraT, yuyvT;
        for (size_t i = 0; i < std::min(decodeTotal.size(), decodeOnly.size()); ++i)
            bgraT.push_back(decodeTotal[i] - decodeOnly[i]);
        const Stat bgra = summary(bgraT);
        const Stat shape = summary(shapeT);
        const Stat wr = summary(bareWrite);
        const Stat wt = summary(writeTotal);
        for (double t : writeTotal)
            yuyvT.push_back(t - wr.median);
        const Stat yuyv = summary(yuyvT);

        // The whole road on "lu-pipeline", into two sinks: the stand-in device (found by device detection,
        // as in the product) and /dev/null, the sink the ffmpeg CLI writes to. Throughput: frames are
        // submitted as fast as the pipeline takes them (see `window`); latency: frames paced at 60 fps,
        // submit to the returned write.
        struct Rig {
            V4L2LoopbackWriter writer{nullptr};
            QThread worker;
            FramePipeline* pipeline = nullptr;
            QSemaphore published;
            std::vector<double> publishedAt;
            bool timing = false; // publishedAt is kept only in throughput runs, so it cannot show in RSS
            std::vector<double> frameIntervals; // between two published pictures, over the throughput runs
        };
        auto makeRig = [&](bool plain) {
            auto rig = std::make_unique<Rig>();
            if (plain)
                rig->writer.openPlainOutput("/dev/null");
            rig->worker.setObjectName("lu-pipeline");
            rig->pipeline = new FramePipeline(&rig->writer, nullptr);
            rig->pipeline->moveToThread(&rig->worker);
            rig->worker.start();
            Rig* r = rig.get();
            QObject::connect(r->pipeline, &FramePipeline::previewReady, r->pipeline, [r, &clock](const QImage& img) {
                if (!img.isNull() && r->timing)
                    r->publishedAt.push_back(nowUs(clock));
                r->published.release();
            }, Qt::DirectConnection);
            // A writer opened on /dev/null already is kept as it is; the stand-in is found by detection.
            r->pipeline->openVirtualCamera();
            return rig;
        };
        auto waitIdle = [](Rig& r) { QMetaObject::invokeMethod(r.pipeline, [] {}, Qt::BlockingQueuedConnection); };
        auto restart = [&](Rig& r) {
            // Each run starts the stream afresh (H.264 at its key frame).
            r.pipeline->resetStream();
            waitIdle(r);
            r.published.tryAcquire(r.published.available());
        };
        // H.264 frames queue, so the next one is submitted while the previous is still on its way, as the
        // receiver would queue a phone's frames (and as the ffmpeg CLI reads ahead); a waiting JPEG frame
        // would be replaced by a newer one, so MJPEG goes one frame at a time.
        const int window = h264 ? 2 : 1;
        auto run = [&](Rig& r, int frames) {
            restart(r);
            r.publishedAt.clear();
            r.timing = true;
            const double t0 = nowUs(clock);
            for (int i = 0; i < frames; ++i) {
                if (i >= window)
                    r.published.acquire();
                r.pipeline->submitFrame(frameOf(s, i % n));
            }
            r.published.acquire(std::min(window, frames));
            waitIdle(r);
            r.timing = false;
            for (size_t i = 1; i < r.publishedAt.size(); ++i)
                r.frameIntervals.push_back(r.publishedAt[i] - r.publishedAt[i - 1]);
            return frames / ((nowUs(clock) - t0) / 1e6);
        };
        auto latencyP99 = [&](Rig& r) {
            std::vector<double> latency;
            restart(r);
            for (int i = 0; i < std::min(n, 300); ++i) {
                const double start = nowUs(clock);
                double done = 0;
                r.pipeline->submitFrame(frameOf(s, i));
                r.published.acquire();
                QMetaObject::invokeMethod(r.pipeline, [&] { done = nowUs(clock); }, Qt::BlockingQueuedConnection);
                latency.push_back(done - start);
                const double next = start + 1e6 / 60;
                while (nowUs(clock) < next)
                    QThread::usleep(200);
            }
            return summary(latency).p99 / 1000.0;
        };
        auto finish = [](Rig& r) {
            FramePipeline* p = r.pipeline;
            QMetaObject::invokeMethod(p, [p] { delete p; }, Qt::BlockingQueuedConnection);
            r.worker.quit();
            r.worker.wait();
        };

        auto device = makeRig(false);
        auto null = makeRig(true);
        waitIdle(*device);
        waitIdle(*null);

        const QStringList sameThreads = h264 ? QStringList{"-thread_type", "slice"} : QStringList{};
        std::vector<double> oursFps, oursNullFps, ffSame, ffOne;
        for (int r = 0; r < repeat; ++r) {
            oursFps.push_back(run(*device, n));
            oursNullFps.push_back(run(*null, n));
            ffSame.push_back(ffmpegFps(s, sameThreads));
            ffOne.push_back(ffmpegFps(s, {"-threads", "1"}));
        }
        const double fps = medianOf(oursFps);
        const double fpsNull = medianOf(oursNullFps);
        const double ffA = medianOf(ffSame);
        const double ffB = medianOf(ffOne);
        // What the pipeline costs beyond its stages: median frame interval minus the stage medians (fps is a
        // mean, and key frames and load spikes sit in its tail, so it is not used here).
        const double ovh = medianOf(device->frameIntervals) - (total.median + shape.median + wt.median);
        const double latDevice = latencyP99(*device);
        const double latNull = latencyP99(*null);
        finish(*null);

        // RSS after a warm-up (output images, converters and device buffer exist by then) and after the run.
        Rig& rig = *device;
        restart(rig);
        const int warm = std::min(n, 60);
        for (int i = 0; i < warm; ++i) {
            rig.pipeline->submitFrame(frameOf(s, i));
            rig.published.acquire();
        }
        waitIdle(rig);
        const long rssWarm = rssKiB();
        const int runFrames = soak > 0 ? soak : n;
        double soakFps = 0;
        {
            const double t0 = nowUs(clock);
            for (int i = 0; i < runFrames; ++i) {
                rig.pipeline->submitFrame(frameOf(s, (warm + i) % n));
                rig.published.acquire();
            }
            waitIdle(rig);
            soakFps = runFrames / ((nowUs(clock) - t0) / 1e6);
        }
        const long rssEnd = rssKiB();
        finish(rig);

        const QString name = QString("%1 %2").arg(QFileInfo(path).completeBaseName(), h264 ? "h264" : "mjpeg");
        auto cell = [](Stat x) { return QString("%1/%2").arg(x.median, 0, 'f', 0).arg(x.p99, 0, 'f', 0); };
        auto ratio = [&](double ff) { return QString("%1 (%2x)").arg(ff, 0, 'f', 0).arg(ff > 0 ? fpsNull / ff : 0.0, 0, 'f', 2); };
        printf("%-18s | %-12s %-12s %-12s %-12s %-12s %6.0f | %-11s %-11s | %-14s %-14s | %-11s | %-17s\n",
               qPrintable(name.left(18)), qPrintable(cell(dec)), h264 ? qPrintable(cell(bgra)) : "in decode",
               qPrintable(cell(shape)), qPrintable(cell(yuyv)), qPrintable(cell(wr)), ovh,
               qPrintable(QString("%1 (%2x)").arg(fps, 0, 'f', 0).arg(ffA > 0 ? fps / ffA : 0.0, 0, 'f', 2)),
               qPrintable(QString::number(fpsNull, 'f', 0)), qPrintable(ratio(ffA)), qPrintable(ratio(ffB)),
               qPrintable(QString("%1/%2").arg(latDevice, 0, 'f', 1).arg(latNull, 0, 'f', 1)),
               qPrintable(QString("%1>%2").arg(rssWarm).arg(rssEnd)));
        auto list = [](const std::vector<double>& v) {
            QStringList out;
            for (double x : v)
                out << QString::number(x, 'f', 0);
            return out.join(' ');
        };
        printf("%-18s   runs (fps): ours device %s, null %s | ffmpeg same-thr %s | -threads 1 %s; RSS run: %d frames at %.0f fps, %+ld KiB\n",
               "", qPrintable(list(oursFps)), qPrintable(list(oursNullFps)), qPrintable(list(ffSame)), qPrintable(list(ffOne)), runFrames,
               soakFps, rssEnd - rssWarm);
        fflush(stdout);
    }
    if (pipewire) {
        // The PipeWire camera at 1080p30 (paced like a phone), beside the v4l2 write of the same pictures.
        printf("\nPipeWire camera at 1080p30 (paced like a phone) with one consumer linked, beside the v4l2 write of\n"
               "the same pictures into the stand-in; each output alone in its pipeline. write: the output's own call on\n"
               "\"lu-pipeline\" (conversion + hand-over); latency: submitFrame to the consumer's buffer (PipeWire) or to\n"
               "the returned write (v4l2), decode and shaping included.\n");
        printf("%-18s | %-16s | %-15s | %-15s | %s\n", "stream", "output", "write med/p99 us", "latency p50/p99 ms",
               "frames (lost)");
        QElapsedTimer clock;
        clock.start();
        for (const QString& path : paths) {
            Stream s;
            s.path = path;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = f.readAll();
            s.format = path.endsWith(".h264") ? lu::FrameFormat::H264 : lu::FrameFormat::Mjpeg;
            s.frames = s.format == lu::FrameFormat::H264 ? splitAccessUnits(bytes) : splitJpegs(bytes);
            if (s.frames.isEmpty() || !QFileInfo(path).completeBaseName().startsWith("1080"))
                continue;
            s.size = QSize(1920, 1080);
            const QString name = QString("%1 %2").arg(QFileInfo(path).completeBaseName(),
                                                      s.format == lu::FrameFormat::H264 ? "h264" : "mjpeg");
            for (uint32_t fmt : {uint32_t(0), uint32_t(SPA_VIDEO_FORMAT_I420), uint32_t(SPA_VIDEO_FORMAT_YUY2)}) {
                const PipeWireFigures r = pipeWireRun(s, device, fmt, clock);
                const QString output = fmt == 0 ? QString("v4l2 YUYV") : QString("PipeWire %1").arg(r.format.isEmpty() ? "none" : r.format);
                printf("%-18s | %-16s | %-15s | %-15s | %d (%d)\n", qPrintable(name.left(18)), qPrintable(output),
                       qPrintable(QString("%1/%2").arg(r.cost.median, 0, 'f', 0).arg(r.cost.p99, 0, 'f', 0)),
                       qPrintable(QString("%1/%2").arg(r.latency.median / 1000, 0, 'f', 2).arg(r.latency.p99 / 1000, 0, 'f', 2)),
                       r.frames, r.lost);
                fflush(stdout);
            }
        }
    }
    printf("load average at end: %s\n", qPrintable(loadAverage()));
    return 0;
}
