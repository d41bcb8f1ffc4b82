// The MJPEG decode path of a video frame: the raw-plane route, then the libjpeg decoder, then Qt's reader
// for what they decline.
#include "network/FrameData.h"
#include "video/decode/FrameDecoder.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt's image reader plug-ins need an application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FrameDecoder decoder(nullptr);
    FrameData f;
    f.data = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    f.format = lu::FrameFormat::Mjpeg;
    f.width = 640;
    f.height = 480;
    // A picture that comes out must be whole.
    const auto c = QObject::connect(&decoder, &FrameDecoder::imageReady, [](const QImage& img) {
        if (img.isNull() || img.width() <= 0 || img.height() <= 0)
            std::abort();
    });
    // Planes that come out must be whole 4:2:0 or 4:2:2 planes of the picture's size; every byte of them is
    // read, so that the sanitizers see a short buffer.
    static AVFrame* planes = av_frame_alloc();
    bool refused = false;
    if (decoder.decodeJpegPlanes(f.data, planes, refused)) {
        const bool is422 = planes->format == AV_PIX_FMT_YUVJ422P;
        if ((planes->format != AV_PIX_FMT_YUVJ420P && !is422) || planes->width <= 0 || planes->height <= 0 ||
            !planes->buf[0])
            std::abort();
        unsigned sum = 0;
        for (int p = 0; p < 3; ++p) {
            const int w = p ? (planes->width + 1) / 2 : planes->width;
            const int h = p && !is422 ? (planes->height + 1) / 2 : planes->height;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    sum += planes->data[p][ptrdiff_t(y) * planes->linesize[p] + x];
        }
        if (sum == 0xFFFFFFFFu) // keeps the reads
            std::abort();
        av_frame_unref(planes);
    }
    if (!refused)
        decoder.decode(f);
    QObject::disconnect(c);
    return 0;
}
