// Video path benchmark: pushes a recorded MJPEG or H.264 stream through FrameDecoder, FramePipeline and
// V4L2LoopbackWriter into a (stand-in) v4l2loopback device and prints per-stage times, frames per second
// and the ffmpeg CLI's figures on the same stream. It prints; it never judges.
//
// usage: bench_videopath --device /dev/videoN [--soak N] STREAM...   (STREAM: *.mjpeg or *.h264)
#include "FrameDecoder.h"
#include "FramePipeline.h"
#include "H264Decoder.h"
#include "Logger.h"
#include "V4L2LoopbackWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Logger::init(Logger::Warning);
    QString device;
    int soak = 0;
    QStringList paths;
    const QStringList a = app.arguments();
    for (int i = 1; i < a.size(); ++i) {
        if (a[i] == "--device" && i + 1 < a.size())
            device = a[++i];
        else if (a[i] == "--soak" && i + 1 < a.size())
            soak = a[++i].toInt();
        else
            paths << a[i];
    }
    if (device.isEmpty() || paths.isEmpty()) {
        fprintf(stderr, "usage: bench_videopath --device /dev/videoN [--soak N] STREAM.mjpeg|STREAM.h264...\n");
        return 2;
    }

    printf("%-18s %5s | %-13s %-13s %-13s %-13s %-13s | %7s %9s | %-17s %-17s\n", "stream", "fps", "decode", "to-BGRA",
           "to-YUYV", "write", "pipeline ovh", "lat p99", "RSS KiB", "ffmpeg default", "ffmpeg -threads 1");
    printf("%-18s %5s | %-13s %-13s %-13s %-13s %-13s | %7s %9s | %-17s %-17s\n", "", "", "med/p99 us", "med/p99 us",
           "med/p99 us", "med/p99 us", "med/p99 us", "ms", "start>end", "fps (ours/ff)", "fps (ours/ff)");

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

        QElapsedTimer clock;
        clock.start();

        // Stage 1: FrameDecoder (decode, and for H.264 the conversion to BGRA).
        std::vector<double> decodeTotal;
        QList<QImage> pictures;
        {
            FrameDecoder decoder(nullptr);
            QImage last;
            QObject::connect(&decoder, &FrameDecoder::imageReady, [&](const QImage& img) { last = img; });
            for (int i = 0; i < n; ++i) {
                const double t0 = nowUs(clock);
                decoder.decode(frameOf(s, i));
                decodeTotal.push_back(nowUs(clock) - t0);
                if (i < 8)
                    pictures.append(last.copy());
            }
            s.size = last.size();
        }
        std::vector<double> decodeOnly = s.format == lu::FrameFormat::H264 ? h264DecodeOnly(s) : decodeTotal;
        const Stat dec = summary(decodeOnly);
        Stat bgra;
        if (s.format == lu::FrameFormat::H264) {
            const Stat total = summary(decodeTotal);
            bgra = {total.median - dec.median, total.p99 - dec.p99};
        }

        // Stage 2: the writer (to YUYV and one write), and the bare write of the same size.
        std::vector<double> writeTotal, bareWrite;
        {
            V4L2LoopbackWriter writer(nullptr);
            if (!writer.open(device.toStdString())) {
                fprintf(stderr, "cannot open %s\n", qPrintable(device));
                return 1;
            }
            for (int i = 0; i < n; ++i) {
                const double t0 = nowUs(clock);
                writer.writeFrame(pictures[i % pictures.size()]);
                writeTotal.push_back(nowUs(clock) - t0);
            }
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
        const Stat wr = summary(bareWrite);
        const Stat wt = summary(writeTotal);
        const Stat yuyv{wt.median - wr.median, wt.p99 - wr.p99};

        // Stage 3: the whole road on "lu-pipeline": throughput (the next frame is submitted as soon as the
        // previous one is published) and latency (frames paced at 60 fps, submit to the returned write).
        V4L2LoopbackWriter writer(nullptr); // opened by the pipeline, through device detection
        QThread worker;
        worker.setObjectName("lu-pipeline");
        auto* pipeline = new FramePipeline(&writer, nullptr);
        pipeline->moveToThread(&worker);
        worker.start();
        pipeline->openVirtualCamera();
        QSemaphore published;
        QObject::connect(pipeline, &FramePipeline::previewReady, pipeline, [&](const QImage&) { published.release(); },
                         Qt::DirectConnection);
        auto waitIdle = [&] { QMetaObject::invokeMethod(pipeline, [] {}, Qt::BlockingQueuedConnection); };
        waitIdle();
        published.tryAcquire(published.available());

        const long rssStart = rssKiB();
        const int runFrames = soak > 0 ? soak : n;
        const double t0 = nowUs(clock);
        for (int i = 0; i < runFrames; ++i) {
            pipeline->submitFrame(frameOf(s, i % n));
            published.acquire();
        }
        waitIdle();
        const double elapsed = nowUs(clock) - t0;
        const double fps = runFrames / (elapsed / 1e6);
        const long rssEnd = rssKiB();
        const double ovhMed = std::max(0.0, elapsed / runFrames - (summary(decodeTotal).median + wt.median));

        std::vector<double> latency;
        if (s.format == lu::FrameFormat::H264) {
            // Restart the stream so pacing begins at a key frame.
            pipeline->resetStream();
            waitIdle();
        }
        for (int i = 0; i < std::min(n, 120); ++i) {
            const double start = nowUs(clock);
            double done = 0;
            pipeline->submitFrame(frameOf(s, i));
            published.acquire();
            QMetaObject::invokeMethod(pipeline, [&] { done = nowUs(clock); }, Qt::BlockingQueuedConnection);
            latency.push_back(done - start);
            const double next = start + 1e6 / 60;
            while (nowUs(clock) < next)
                QThread::usleep(200);
        }
        QMetaObject::invokeMethod(pipeline, [pipeline] { delete pipeline; }, Qt::BlockingQueuedConnection);
        worker.quit();
        worker.wait();

        const QStringList ffDefault = s.format == lu::FrameFormat::H264 ? QStringList{"-thread_type", "slice"} : QStringList{};
        const double ffA = ffmpegFps(s, ffDefault);
        const double ffB = ffmpegFps(s, {"-threads", "1"});

        const QString name = QString("%1 %2").arg(QFileInfo(path).completeBaseName(),
                                                  s.format == lu::FrameFormat::H264 ? "h264" : "mjpeg");
        auto cell = [](Stat x) { return QString("%1/%2").arg(x.median, 0, 'f', 0).arg(x.p99, 0, 'f', 0); };
        printf("%-18s %5.0f | %-13s %-13s %-13s %-13s %-13s | %7.1f %9s | %4.0f (%4.2fx) %-6s %4.0f (%4.2fx)\n",
               qPrintable(name.left(18)), fps, qPrintable(cell(dec)),
               s.format == lu::FrameFormat::H264 ? qPrintable(cell(bgra)) : "in decode", qPrintable(cell(yuyv)),
               qPrintable(cell(wr)), qPrintable(QString("%1").arg(ovhMed, 0, 'f', 0)), summary(latency).p99 / 1000.0,
               qPrintable(QString("%1>%2").arg(rssStart).arg(rssEnd)), ffA, ffA > 0 ? fps / ffA : 0.0, "", ffB,
               ffB > 0 ? fps / ffB : 0.0);
        fflush(stdout);
    }
    return 0;
}
