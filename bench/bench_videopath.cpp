// Video path benchmark: pushes a recorded MJPEG or H.264 stream through FrameDecoder, FramePipeline and
// V4L2LoopbackWriter and prints per-stage times, frames per second and the ffmpeg CLI's figures on the
// same stream. The whole road runs twice: into a (stand-in) v4l2loopback device, and into /dev/null, the
// sink the ffmpeg CLI writes to, which gives the like-for-like ratio. It prints; it never judges.
//
// usage: bench_videopath --device /dev/videoN [--soak N] [--repeat R] [--preview-size WxH|full] STREAM...
//   (STREAM: *.mjpeg or *.h264)
//   --preview-size  the size the window draws the preview into (default 778x862: the live view of the
//               window at its default size on a 1440x900 screen); "full" makes full-size previews
//   --repeat R  throughput runs and ffmpeg CLI runs per stream, interleaved; medians are printed (default 3)
//   --soak N    one more run of N frames through the pipeline, RSS taken after warm-up and at the end
//   --h264-window W  H.264 access units in flight in the throughput runs (default 16): a backlog, as the
//               CLI reads its file ahead; 2 is one unit queued behind the one being decoded
#include "PipeWireVideoReader.h"
#include "RecordedStream.h"
#include "app/HeapSettings.h"
#include "base/Logger.h"
#include "video/FrameSink.h"
#include "video/Picture.h"
#include "video/convert/PlaneHalver.h"
#include "video/convert/Yuv420ToBgra.h"
#include "video/convert/YuvDownscaler.h"
#include "video/decode/FrameDecoder.h"
#include "video/decode/H264Decoder.h"
#include "video/out/pipewire/PipeWireCamera.h"
#include "video/out/v4l2loopback/V4L2LoopbackWriter.h"
#include "video/pipeline/FramePipeline.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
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

// Names a decoded picture by one row from its middle: the noisy streams make every frame's differ, so the
// latency run can tell which submitted frame a published picture came from, and which ones were replaced
// by a newer frame before they were decoded.
size_t fingerprint(const QImage& image)
{
    if (image.isNull())
        return 0;
    return qHashBits(image.constScanLine(image.height() / 2), size_t(image.bytesPerLine()), 1);
}

// A published picture by what the outputs write: the middle row of its luma plane where its planes are the
// picture (a preview made at the window's size differs from the full-size one a pipeline without a window
// makes), the preview's otherwise.
size_t fingerprint(const Picture& picture)
{
    const AVFrame* planes = picture.planes();
    if (!planes || !picture.planesArePicture())
        return fingerprint(picture.preview());
    return qHashBits(planes->data[0] + ptrdiff_t(planes->height / 2) * planes->linesize[0], size_t(planes->width), 1);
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

// The ffmpeg CLI decoding the same file to yuyv422 into /dev/null, from its own -benchmark figures: wall
// time (rtime) and CPU time (utime + stime), both for the whole file.
struct CliRun {
    double fps = 0;
    double cpuMsPerFrame = 0;
};
CliRun ffmpegRun(const Stream& s, const QStringList& threadArgs)
{
    QStringList args{"-hide_banner", "-nostats", "-benchmark"};
    args << threadArgs << QStringList{"-i", s.path, "-f", "rawvideo", "-pix_fmt", "yuyv422", "-y", "/dev/null"};
    QProcess p;
    p.start("ffmpeg", args);
    p.waitForFinished(600000);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    const auto m = QRegularExpression("utime=([0-9.]+)s stime=([0-9.]+)s rtime=([0-9.]+)s").match(err);
    if (!m.hasMatch() || s.frames.isEmpty())
        return {};
    const double frames = double(s.frames.size());
    return {frames / m.captured(3).toDouble(), (m.captured(1).toDouble() + m.captured(2).toDouble()) * 1000.0 / frames};
}

// CPU time of the whole process (every thread), in milliseconds.
double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1000.0 +
           (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) / 1000.0;
}

// One stream through the road at one resolution cap; prints a table row and a line of the single runs.
// The window's preview area, as FrameView reports it to the pipeline; empty: full-size previews.
QSize g_previewSize(778, 862);

void benchStream(const Stream& s, const QString& device, int capIndex, const QString& label, int repeat, int soak,
                 qint64 inputBytes, int h264Window)
{
    const int n = int(s.frames.size());
    const bool h264 = s.format == lu::FrameFormat::H264;
    QElapsedTimer clock;
    clock.start();

    // Stages, each timed per frame on the real component, with the settings of the common case (aspect
    // "full", no mirror, no delay, device format equal to the picture):
    //   decode   FrameDecoder::decode: libjpeg straight to BGRX (MJPEG); libavcodec plus the BGRA preview
    //            conversion (H.264)
    //   to-BGRA  the H.264 preview conversion alone, on the same frame's planes, at the size the window
    //            draws it (halved, scaled in YUV, then converted) where that is smaller, as the pipeline does
    //   shape    FramePipeline's shaping and publishing of a decoded picture, without a device
    //   to-YUYV  V4L2LoopbackWriter::consumeFrame into /dev/null (the conversion; the write is free)
    //   write    a bare write of one frame of that size to the device
    std::vector<double> decodeT, bgraT, shapeT, yuyvT, bareWrite;
    QSize outSize;
    QHash<size_t, int> frameOfPicture; // fingerprint of the published picture -> frame index
    {
        FrameDecoder decoder(nullptr);
        V4L2LoopbackWriter writer(nullptr);
        writer.openPlainOutput("/dev/null");
        FramePipeline shaper(nullptr);
        shaper.setMaxResolutionIndex(capIndex);
        FrameDecoder* shaperInput = shaper.findChild<FrameDecoder*>();
        QImage last, shaped;
        QObject::connect(&decoder, &FrameDecoder::imageReady, [&](const QImage& img) { last = img; });
        QObject::connect(&shaper, &FramePipeline::previewReady, [&](const QImage& img) { shaped = img; });
        Yuv420ToBgra converter;
        PlaneHalver halver;
        YuvDownscaler previewScaler;
        QImage bgra;
        for (int i = 0; i < n; ++i) {
            double t0 = nowUs(clock);
            decoder.decode(frameOf(s, i));
            decodeT.push_back(nowUs(clock) - t0);
            if (last.isNull())
                continue;
            if (const AVFrame* planes = decoder.planesOf(last);
                planes && Yuv420ToBgra::supports(planes->width, planes->height)) {
                if (bgra.size() != last.size())
                    bgra = QImage(last.size(), QImage::Format_ARGB32);
                QSize drawn = last.size().scaled(g_previewSize, Qt::KeepAspectRatio);
                drawn = QSize(drawn.width() & ~1, drawn.height() & ~1);
                const bool smaller = !g_previewSize.isEmpty() && drawn.width() <= last.width() * 3 / 4;
                t0 = nowUs(clock);
                if (smaller) {
                    const AVFrame* source = planes;
                    for (int level = 0;
                         level < PlaneHalver::MAX_HALVINGS && source && source->width / 2 >= drawn.width() &&
                         source->height / 2 >= drawn.height() && PlaneHalver::canHalve(source);
                         ++level)
                        source = halver.halve(source, level);
                    if (source)
                        previewScaler.scale(source, drawn.width(), drawn.height(), bgra);
                } else
                    converter.convert(planes->data, planes->linesize, planes->width, planes->height,
                                      planes->color_range == AVCOL_RANGE_JPEG, bgra.bits(), int(bgra.bytesPerLine()));
                bgraT.push_back(nowUs(clock) - t0);
            }
            t0 = nowUs(clock);
            emit shaperInput->imageReady(last);
            shapeT.push_back(nowUs(clock) - t0);
            // The unshaped picture goes out with its planes, as the pipeline sends it; a capped one without.
            const bool unshaped = shaped.size() == last.size();
            t0 = nowUs(clock);
            writer.consumeFrame(Picture(unshaped ? last : shaped, unshaped ? decoder.planesOf(last) : nullptr));
            yuyvT.push_back(nowUs(clock) - t0);
            frameOfPicture.insert(fingerprint(shaped), i);
        }
        outSize = shaped.size();
        const int fd = ::open(device.toLocal8Bit().constData(), O_WRONLY);
        std::vector<char> buf(size_t(outSize.width()) * size_t(outSize.height()) * 2);
        for (int i = 0; i < n && fd >= 0; ++i) {
            const double t0 = nowUs(clock);
            if (::write(fd, buf.data(), buf.size()) < 0)
                break;
            bareWrite.push_back(nowUs(clock) - t0);
        }
        if (fd >= 0)
            ::close(fd);
    }
    // The same frames through a pipeline set up as the measured ones (the window's preview size, the cap),
    // one at a time, so that each picture is known by what the outputs get from it on every route (planes
    // with a smaller preview, or the full-size picture): without this, pictures that went out as planes
    // matched no frame and were counted as dropped.
    if (!h264) {
        struct Fingerprints : FrameSink {
            size_t last = 0;
            int count = 0;
            QString name() const override { return QStringLiteral("fingerprints"); }
            bool open() override { return true; }
            void close() override {}
            void consumeFrame(const Picture& picture) override
            {
                last = fingerprint(picture);
                ++count;
            }
        } prints;
        FramePipeline matcher(nullptr);
        matcher.setMaxResolutionIndex(capIndex);
        matcher.setPreviewSize(g_previewSize);
        matcher.addSink(&prints);
        // Pictures decoded on frame threads come back through a posted call: wait for events, with a tick so
        // that a frame that publishes nothing ends its wait.
        QTimer tick;
        tick.start(1);
        for (int i = 0; i < n; ++i) {
            const int before = prints.count;
            matcher.submitFrame(frameOf(s, i));
            QElapsedTimer waited;
            waited.start();
            while (prints.count == before && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (prints.count != before)
                frameOfPicture.insert(prints.last, i);
        }
    }
    const Stat dec = summary(decodeT), bgra = summary(bgraT), shape = summary(shapeT), yuyv = summary(yuyvT),
               wr = summary(bareWrite);
    // Where an H.264 latency tail comes from: key frames (an IDR slice in the unit) decode apart.
    std::vector<double> keyDecode, otherDecode;
    std::vector<bool> isKey(size_t(n), false);
    for (int i = 0; h264 && i < n; ++i) {
        const QByteArray& au = s.frames[i];
        bool key = false;
        for (qsizetype k = 0; k + 3 < au.size() && !key; ++k)
            key = au[k] == 0 && au[k + 1] == 0 && au[k + 2] == 1 && (au[k + 3] & 0x1f) == 5;
        isKey[size_t(i)] = key;
        if (i < int(decodeT.size()))
            (key ? keyDecode : otherDecode).push_back(decodeT[size_t(i)]);
    }

    // The whole road on "lu-pipeline", into two sinks: the stand-in device (found by device detection,
    // as in the product) and /dev/null, the sink the ffmpeg CLI writes to. Throughput: frames are
    // submitted as fast as the pipeline takes them (see `window`); latency: frames paced at 30 fps (a
    // phone's rate, whether or not the previous one is done), submit to the returned device write.
    // Each published MJPEG picture is matched to its own submitted frame by its fingerprint: a frame
    // replaced by a newer one before it was decoded (MJPEG keeps only the latest) is counted as dropped,
    // and never shifts the pairing of the frames after it. H.264 units all queue and come out in order
    // (their previews may be made smaller than any picture here), so they pair by their order.
    struct WrittenSink : FrameSink {
        const QElapsedTimer* clock = nullptr;
        const QHash<size_t, int>* frameOfPicture = nullptr;
        std::atomic<bool> timing{false};
        std::vector<double> at; // per frame index, 0 = not written; sized before timing starts
        std::atomic<int> count{0};
        QString name() const override { return QStringLiteral("timing"); }
        bool open() override { return true; }
        void close() override {}
        void consumeFrame(const Picture& picture) override
        {
            if (!timing)
                return;
            const double now = nowUs(*clock);
            const int seq = count.fetch_add(1);
            const int k = frameOfPicture ? frameOfPicture->value(fingerprint(picture), -1) : seq;
            if (k >= 0 && k < int(at.size()) && at[size_t(k)] == 0)
                at[size_t(k)] = now;
        }
    };
    struct Rig {
        WrittenSink decoded; // latency runs: when each frame's picture was published (decoded, shaped)
        WrittenSink written;
        V4L2LoopbackWriter writer{nullptr};
        QThread worker;
        FramePipeline* pipeline = nullptr;
        QSemaphore published;
        std::vector<double> publishedAt;
        bool timing = false;                // publishedAt is kept only in throughput runs, so it cannot show in RSS
        std::vector<double> frameIntervals; // between two published pictures, over the throughput runs
    };
    auto makeRig = [&](bool plain) {
        auto rig = std::make_unique<Rig>();
        if (plain)
            rig->writer.openPlainOutput("/dev/null");
        rig->worker.setObjectName("lu-pipeline");
        rig->pipeline = new FramePipeline(nullptr);
        rig->decoded.clock = &clock;
        rig->decoded.frameOfPicture = h264 ? nullptr : &frameOfPicture;
        rig->pipeline->addSink(&rig->decoded); // before the writer: the picture as it was published
        rig->pipeline->addSink(&rig->writer);
        rig->pipeline->setMaxResolutionIndex(capIndex);
        rig->pipeline->setPreviewSize(g_previewSize);
        rig->written.clock = &clock;
        rig->written.frameOfPicture = h264 ? nullptr : &frameOfPicture;
        rig->pipeline->addSink(&rig->written); // after the writer: its call returns with the device write
        rig->pipeline->moveToThread(&rig->worker);
        rig->worker.start();
        Rig* r = rig.get();
        QObject::connect(
            r->pipeline, &FramePipeline::previewReady, r->pipeline,
            [r, &clock](const QImage& img) {
                if (!img.isNull() && r->timing)
                    r->publishedAt.push_back(nowUs(clock));
                r->published.release();
            },
            Qt::DirectConnection);
        // A writer opened on /dev/null already is kept as it is; the stand-in is found by detection.
        r->writer.open();
        return rig;
    };
    auto waitIdle = [](Rig& r) {
        QMetaObject::invokeMethod(
            r.pipeline, [] {}, Qt::BlockingQueuedConnection);
    };
    auto restart = [&](Rig& r) {
        // Each run starts the stream afresh (H.264 at its key frame).
        r.pipeline->resetStream();
        waitIdle(r);
        r.published.tryAcquire(r.published.available());
    };
    // H.264 frames queue, so the next ones are submitted while the previous are still on their way, as
    // the receiver queues a phone's frames after a stall (and as the ffmpeg CLI reads ahead); a waiting
    // JPEG frame would be replaced by a newer one, so MJPEG goes one frame at a time. A run ends at its
    // last frame's picture; the stream goes on behind it (frame threads hand pictures out with later
    // units), and what is still on its way is dropped by the next run's reset.
    const int window = h264 ? h264Window : 1;
    struct RunResult {
        double fps, cpuMsPerFrame;
    };
    auto run = [&](Rig& r, int frames) {
        restart(r);
        r.publishedAt.clear();
        r.timing = true;
        const double t0 = nowUs(clock);
        const double cpu0 = processCpuMs();
        int submitted = 0;
        for (int got = 0; got < frames; ++got) {
            for (; submitted < got + window; ++submitted)
                r.pipeline->submitFrame(frameOf(s, submitted % n));
            r.published.acquire();
        }
        const double cpu = processCpuMs() - cpu0;
        const double seconds = (nowUs(clock) - t0) / 1e6;
        r.timing = false;
        waitIdle(r);
        for (size_t i = 1; i < r.publishedAt.size(); ++i)
            r.frameIntervals.push_back(r.publishedAt[i] - r.publishedAt[i - 1]);
        return RunResult{frames / seconds, cpu / frames};
    };
    // One paced run; per written frame: submit -> written, submit -> decoded (published), decoded -> written.
    struct LatencyRun {
        std::vector<double> total, toDecoded, decodedToWritten;
        std::vector<double> keyTotal, otherTotal; // H.264: the key frames' and the others' (submit -> written)
        int dropped = 0;
    };
    auto latencyRun = [&](Rig& r) {
        restart(r);
        const int frames = std::min(n, 300);
        std::vector<double> submittedAt(static_cast<size_t>(frames));
        r.written.at.assign(size_t(frames), 0.0);
        r.decoded.at.assign(size_t(frames), 0.0);
        r.decoded.count = 0;
        r.written.count = 0;
        r.decoded.timing = true;
        r.written.timing = true;
        for (int i = 0; i < frames; ++i) {
            const double start = nowUs(clock);
            submittedAt[size_t(i)] = start;
            r.pipeline->submitFrame(frameOf(s, i));
            const double next = start + 1e6 / 30;
            while (nowUs(clock) < next)
                QThread::usleep(200);
        }
        // Pictures held by frame threads come out when the pipeline flushes them.
        for (int k = 0, seen = -1, still = 0; k < 400 && r.written.count.load() < frames && still < 60; ++k) {
            QThread::usleep(5000);
            const int c = r.written.count.load();
            still = c == seen ? still + 1 : 0;
            seen = c;
        }
        // (A frame replaced before it was decoded never arrives: the wait above ends at its deadline.)
        r.written.timing = false;
        r.decoded.timing = false;
        waitIdle(r);
        LatencyRun out;
        for (int i = 0; i < frames; ++i) {
            const double written = r.written.at[size_t(i)], decoded = r.decoded.at[size_t(i)];
            if (written == 0) {
                ++out.dropped;
                continue;
            }
            out.total.push_back((written - submittedAt[size_t(i)]) / 1000.0);
            if (h264)
                (isKey[size_t(i % n)] ? out.keyTotal : out.otherTotal).push_back(out.total.back());
            if (decoded > 0) {
                out.toDecoded.push_back((decoded - submittedAt[size_t(i)]) / 1000.0);
                out.decodedToWritten.push_back((written - decoded) / 1000.0);
            }
        }
        return out;
    };
    auto finish = [](Rig& r) {
        FramePipeline* p = r.pipeline;
        QMetaObject::invokeMethod(
            p, [p] { delete p; }, Qt::BlockingQueuedConnection);
        r.worker.quit();
        r.worker.wait();
    };

    auto deviceRig = makeRig(false);
    auto nullRig = makeRig(true);
    waitIdle(*deviceRig);
    waitIdle(*nullRig);

    // The CLI three ways: its defaults (frame threads for H.264: what a user gets from ffmpeg), the same
    // threading as ours (slice threads for H.264; MJPEG has none to set), and everything on one thread
    // (-filter_threads 1 too, or its scale filter still runs on a thread per core).
    const QStringList sameThreads = h264 ? QStringList{"-thread_type", "slice"} : QStringList{};
    const QStringList oneThread{"-threads", "1", "-filter_threads", "1"};
    std::vector<double> devFps, nullFps, nullCpu, ffDefFps, ffDefCpu, ffSameFps, ffSameCpu, ffOneFps, ffOneCpu;
    for (int r = 0; r < repeat; ++r) {
        devFps.push_back(run(*deviceRig, n).fps);
        const RunResult null = run(*nullRig, n);
        nullFps.push_back(null.fps);
        nullCpu.push_back(null.cpuMsPerFrame);
        const CliRun def = ffmpegRun(s, {}), same = ffmpegRun(s, sameThreads), one = ffmpegRun(s, oneThread);
        ffDefFps.push_back(def.fps);
        ffDefCpu.push_back(def.cpuMsPerFrame);
        ffSameFps.push_back(same.fps);
        ffSameCpu.push_back(same.cpuMsPerFrame);
        ffOneFps.push_back(one.fps);
        ffOneCpu.push_back(one.cpuMsPerFrame);
    }
    // What the pipeline costs beyond its stages: median frame interval minus the stage medians (fps is a
    // mean, and key frames and load spikes sit in its tail, so it is not used here). A difference of
    // medians of separate runs; below zero it says nothing and is not printed.
    const double ovh = medianOf(deviceRig->frameIntervals) - (dec.median + shape.median + yuyv.median + wr.median);
    // Latency runs, interleaved like the others; the p99 is taken over all their frames together (a
    // single run's p99 is its third-worst frame, mostly the machine's noise).
    LatencyRun latDev, latNul;
    std::vector<double> latDevRuns, latNullRuns;
    auto append = [](LatencyRun& into, const LatencyRun& r) {
        into.total.insert(into.total.end(), r.total.begin(), r.total.end());
        into.toDecoded.insert(into.toDecoded.end(), r.toDecoded.begin(), r.toDecoded.end());
        into.decodedToWritten.insert(into.decodedToWritten.end(), r.decodedToWritten.begin(), r.decodedToWritten.end());
        into.keyTotal.insert(into.keyTotal.end(), r.keyTotal.begin(), r.keyTotal.end());
        into.otherTotal.insert(into.otherTotal.end(), r.otherTotal.begin(), r.otherTotal.end());
        into.dropped += r.dropped;
    };
    for (int r = 0; r < repeat; ++r) {
        const LatencyRun d = latencyRun(*deviceRig), z = latencyRun(*nullRig);
        latDevRuns.push_back(summary(d.total).p99);
        latNullRuns.push_back(summary(z.total).p99);
        append(latDev, d);
        append(latNul, z);
    }
    const double latDevice = summary(latDev.total).p99;
    const double latNull = summary(latNul.total).p99;
    finish(*nullRig);

    // RSS after a warm-up (output images, converters and device buffer exist by then) and after the run;
    // printed above the input stream, which the benchmark holds in memory as the receiver never would.
    Rig& rig = *deviceRig;
    restart(rig);
    const int warm = std::min(n, 60);
    run(rig, warm);
    const long inputKiB = long(inputBytes / 1024);
    const long rssWarm = rssKiB();
    const int runFrames = soak > 0 ? soak : n;
    const double soakFps = run(rig, runFrames).fps;
    const long rssEnd = rssKiB();
    finish(rig);

    const double cpuOurs = medianOf(nullCpu), cpuOne = medianOf(ffOneCpu);
    const double fpsNull = medianOf(nullFps);
    auto cell = [](Stat x) { return QString("%1/%2").arg(x.median, 0, 'f', 0).arg(x.p99, 0, 'f', 0); };
    auto cli = [&](const std::vector<double>& fps, const std::vector<double>& cpu) {
        const double f = medianOf(fps), c = medianOf(cpu);
        return QString("%1 %2 (%3x)").arg(f, 0, 'f', 0).arg(c, 0, 'f', 1).arg(c > 0 ? cpuOurs / c : 0.0, 0, 'f', 2);
    };
    printf("%-22s | %-11s %-11s %-11s %-11s %-11s %5s | %-5s %-5s %5s | %-17s %-17s %-17s | %-9s | %-9s\n",
           qPrintable(label.left(22)), qPrintable(cell(dec)),
           h264 && !bgraT.empty() ? qPrintable(cell(bgra)) : "in decode", qPrintable(cell(shape)),
           qPrintable(cell(yuyv)), qPrintable(cell(wr)), ovh >= 0 ? qPrintable(QString::number(ovh, 'f', 0)) : "-",
           qPrintable(QString::number(medianOf(devFps), 'f', 0)), qPrintable(QString::number(fpsNull, 'f', 0)),
           qPrintable(QString::number(cpuOurs, 'f', 1)), qPrintable(cli(ffDefFps, ffDefCpu)),
           qPrintable(cli(ffSameFps, ffSameCpu)), qPrintable(cli(ffOneFps, ffOneCpu)),
           qPrintable(QString("%1/%2").arg(latDevice, 0, 'f', 1).arg(latNull, 0, 'f', 1)),
           qPrintable(QString("%1>%2").arg((rssWarm - inputKiB) / 1024).arg((rssEnd - inputKiB) / 1024)));
    auto list = [](const std::vector<double>& v, int prec = 0) {
        QStringList out;
        for (double x : v)
            out << QString::number(x, 'f', prec);
        return out.join(' ');
    };
    printf(
        "%-22s   %dx%d out; fps: device %s, null %s, CLI default %s; CPU ms/frame: ours %s, CLI default %s, "
        "one thread %s; fps ratio vs CLI default %.2fx; CPU ratio vs one-thread CLI %.2fx; input %ld KiB; RSS run %d "
        "frames at %.0f fps, %+ld KiB\n",
        "", outSize.width(), outSize.height(), qPrintable(list(devFps)), qPrintable(list(nullFps)),
        qPrintable(list(ffDefFps)), qPrintable(list(nullCpu, 1)), qPrintable(list(ffDefCpu, 1)),
        qPrintable(list(ffOneCpu, 1)), medianOf(ffDefFps) > 0 ? fpsNull / medianOf(ffDefFps) : 0.0,
        cpuOne > 0 ? cpuOurs / cpuOne : 0.0, inputKiB, runFrames, soakFps, rssEnd - rssWarm);
    if (!keyDecode.empty() && !otherDecode.empty()) {
        const Stat key = summary(keyDecode), other = summary(otherDecode);
        printf("%-22s   decode by unit: %d key frames median %.1f / max %.1f ms, %d others median %.1f / p99 %.1f ms\n",
               "", int(keyDecode.size()), key.median / 1000,
               *std::max_element(keyDecode.begin(), keyDecode.end()) / 1000, int(otherDecode.size()),
               other.median / 1000, other.p99 / 1000);
    }

    auto split = [&](const char* what, const LatencyRun& l, const std::vector<double>& runs) {
        const Stat t = summary(l.total), a = summary(l.toDecoded), b = summary(l.decodedToWritten);
        printf("%-22s   latency %s ms p50/p99 %.1f/%.1f (runs' p99 %s): submit->decoded %.1f/%.1f, decoded->written "
               "%.1f/%.1f; %d of %d frames dropped\n",
               "", what, t.median, t.p99, qPrintable(list(runs, 1)), a.median, a.p99, b.median, b.p99, l.dropped,
               l.dropped + int(l.total.size()));
        if (!l.keyTotal.empty() && !l.otherTotal.empty()) {
            const Stat k = summary(l.keyTotal), o = summary(l.otherTotal);
            printf("%-22s   latency %s by unit: %d key frames p50/max %.1f/%.1f ms, %d others p50/p99 %.1f/%.1f ms\n",
                   "", what, int(l.keyTotal.size()), k.median, *std::max_element(l.keyTotal.begin(), l.keyTotal.end()),
                   int(l.otherTotal.size()), o.median, o.p99);
        }
    };
    split("device", latDev, latDevRuns);
    split("null", latNul, latNullRuns);
    fflush(stdout);
}

// ---- The PipeWire camera beside the v4l2 write ----

// A sink that times what it wraps: the duration of each call and the moment it returned.
class TimedSink : public FrameSink {
public:
    TimedSink(FrameSink* inner, const QElapsedTimer& clock)
        : m_inner(inner)
        , m_clock(clock)
    {}
    QString name() const override { return m_inner->name(); }
    bool open() override { return m_inner->open(); }
    void close() override { m_inner->close(); }
    void consumeFrame(const Picture& picture) override
    {
        const double t0 = nowUs(m_clock);
        m_inner->consumeFrame(picture);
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
// format and notes when each filled buffer arrives.
struct CameraArrivals {
    CameraArrivals(const QElapsedTimer& clock, uint32_t spaFormat)
        : reader(PipeWireCamera::NODE_NAME, spaFormat, [this, &clock](const PipeWireVideoReader::Buffer& b) {
            // Read the picture's last byte, as a consumer reading the frame would.
            volatile uint8_t sink = 0;
            if (b.data && b.size > 0)
                sink = b.data[b.size - 1];
            (void)sink;
            if (b.size > 0) {
                arrivedAt.store(nowUs(clock));
                arrived.release();
            }
        })
    {}
    QSemaphore arrived;
    std::atomic<double> arrivedAt{0};
    PipeWireVideoReader reader; // last: its thread may call back until it is gone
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
    FramePipeline* pipeline = new FramePipeline(nullptr);
    pipeline->setPreviewSize(g_previewSize);
    pipeline->addSink(&sink);
    pipeline->moveToThread(&worker);
    camera.moveToThread(&worker);
    worker.start();
    QSemaphore published;
    QObject::connect(
        pipeline, &FramePipeline::previewReady, pipeline,
        [&](const QImage& img) {
            if (!img.isNull())
                published.release();
        },
        Qt::DirectConnection);
    auto waitIdle = [&] {
        QMetaObject::invokeMethod(
            pipeline, [] {}, Qt::BlockingQueuedConnection);
    };

    std::unique_ptr<CameraArrivals> reader;
    const int n = int(s.frames.size());
    if (usePw) {
        reader = std::make_unique<CameraArrivals>(clock, spaFormat);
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
    QMetaObject::invokeMethod(
        pipeline,
        [&] {
            delete pipeline;
            camera.close();
        },
        Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    HeapSettings::apply(); // as the product does
    QCoreApplication app(argc, argv);
    Logger::init(Logger::Error);
    QString device;
    int soak = 0;
    int repeat = 3;
    // A backlog, as the CLI reads ahead, within the pipeline's overflow limit.
    int h264Window = std::min(16, FramePipeline::H264_QUEUE_MAX_FRAMES - 1);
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
        else if (a[i] == "--h264-window" && i + 1 < a.size())
            h264Window = std::max(1, a[++i].toInt());
        else if (a[i] == "--repeat" && i + 1 < a.size())
            repeat = std::max(1, a[++i].toInt());
        else if (a[i] == "--preview-size" && i + 1 < a.size()) {
            const QString v = a[++i];
            g_previewSize = v == "full" ? QSize() : QSize(v.section('x', 0, 0).toInt(), v.section('x', 1, 1).toInt());
        } else
            paths << a[i];
    }
    if (device.isEmpty() || paths.isEmpty()) {
        fprintf(stderr,
                "usage: bench_videopath --device /dev/videoN [--soak N] [--repeat R] STREAM.mjpeg|STREAM.h264...\n");
        return 2;
    }

    printf("load average at start: %s; %d cores; medians of %d interleaved runs; H.264 throughput with %d units in "
           "flight; lat p99: submit at 30 fps to the returned device write, over all R latency runs' frames; preview "
           "drawn at %s\n",
           qPrintable(loadAverage()), QThread::idealThreadCount(), repeat, h264Window,
           g_previewSize.isEmpty()
               ? "full size"
               : qPrintable(QString("%1x%2").arg(g_previewSize.width()).arg(g_previewSize.height())));
    printf("Headline: CPU ms per frame (all threads, getrusage; the CLI's utime+stime), ours into /dev/null against "
           "the CLI; the x figure is ours/CLI (below 1: we spend less).\n");
    printf("%-22s | %-11s %-11s %-11s %-11s %-11s %5s | %-5s %-5s %5s | %-17s %-17s %-17s | %-9s | %-9s\n", "stream",
           "decode", "to-BGRA", "shape", "to-YUYV", "write", "ovh", "fps", "fps", "CPU", "CLI default", "CLI same-thr",
           "CLI 1 thread", "lat p99", "RSS MiB");
    printf("%-22s | %-11s %-11s %-11s %-11s %-11s %5s | %-5s %-5s %5s | %-17s %-17s %-17s | %-9s | %-9s\n", "",
           "med/p99 us", "med/p99 us", "med/p99 us", "med/p99 us", "med/p99 us", "us", "dev", "null", "ms/f",
           "fps ms/f (CPU x)", "fps ms/f (CPU x)", "fps ms/f (CPU x)", "dev/null", "warm>end");
    fflush(stdout);

    for (const QString& path : paths) {
        Stream s;
        s.path = path;
        s.format = path.endsWith(".h264") ? lu::FrameFormat::H264 : lu::FrameFormat::Mjpeg;
        qint64 inputBytes = 0;
        {
            // The file buffer goes once the frames are split out, so the stream is held once.
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = f.readAll();
            s.frames = s.format == lu::FrameFormat::H264 ? RecordedStream::splitAccessUnits(bytes)
                                                         : RecordedStream::splitJpegs(bytes);
            for (const QByteArray& fr : s.frames)
                inputBytes += fr.size();
        }
        if (s.frames.isEmpty())
            continue;
        {
            // The encoded size, from the first picture.
            FrameDecoder probe(nullptr);
            QImage first;
            QObject::connect(&probe, &FrameDecoder::imageReady, [&](const QImage& img) { first = img; });
            for (int i = 0; i < s.frames.size() && first.isNull(); ++i)
                probe.decode(frameOf(s, i));
            s.size = first.size();
        }
        const QString base = QString("%1 %2").arg(QFileInfo(path).completeBaseName(),
                                                  s.format == lu::FrameFormat::H264 ? "h264" : "mjpeg");
        // Same output size as the CLI: the cap at or above the picture. Above 1080p the default cap's
        // downscale is a row of its own.
        const int sameSizeCap = s.size.height() > 1080 ? 2 : 1;
        benchStream(s, device, sameSizeCap, base, repeat, soak, inputBytes, h264Window);
        if (s.size.height() > 1080)
            benchStream(s, device, 1, base + " >1080", repeat, soak, inputBytes, h264Window);
    }
    if (pipewire) {
        // The PipeWire camera at 1080p30 (paced like a phone), beside the v4l2 write of the same pictures.
        printf(
            "\nPipeWire camera at 1080p30 (paced like a phone) with one consumer linked, beside the v4l2 write of\n"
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
            s.frames = s.format == lu::FrameFormat::H264 ? RecordedStream::splitAccessUnits(bytes)
                                                         : RecordedStream::splitJpegs(bytes);
            if (s.frames.isEmpty() || !QFileInfo(path).completeBaseName().startsWith("1080"))
                continue;
            s.size = QSize(1920, 1080);
            const QString name = QString("%1 %2").arg(QFileInfo(path).completeBaseName(),
                                                      s.format == lu::FrameFormat::H264 ? "h264" : "mjpeg");
            for (uint32_t fmt : {uint32_t(0), uint32_t(SPA_VIDEO_FORMAT_I420), uint32_t(SPA_VIDEO_FORMAT_YUY2)}) {
                const PipeWireFigures r = pipeWireRun(s, device, fmt, clock);
                const QString output = fmt == 0 ? QString("v4l2 YUYV")
                                                : QString("PipeWire %1").arg(r.format.isEmpty() ? "none" : r.format);
                printf(
                    "%-18s | %-16s | %-15s | %-15s | %d (%d)\n", qPrintable(name.left(18)), qPrintable(output),
                    qPrintable(QString("%1/%2").arg(r.cost.median, 0, 'f', 0).arg(r.cost.p99, 0, 'f', 0)),
                    qPrintable(
                        QString("%1/%2").arg(r.latency.median / 1000, 0, 'f', 2).arg(r.latency.p99 / 1000, 0, 'f', 2)),
                    r.frames, r.lost);
                fflush(stdout);
            }
        }
    }
    printf("load average at end: %s\n", qPrintable(loadAverage()));
    return 0;
}
