/*
 * Fills the target in one of two ways: a plain row copy when the samples need no change, otherwise
 * swscale through two temporary frames wrapped around memory that others own. The source is the
 * decoded planes if given, else the image's pixels. The route is recorded before the work starts,
 * so it describes a failed attempt too.
 */
#include "video/convert/PlanarPacker.h"

#include <cstring>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
}

namespace {

// swscale wants reference-counted frames, yet the memory belongs to others, so dropping the last
// reference must free nothing.
void noFree(void*, uint8_t*) {}

} // namespace

bool PlanarPacker::pack(const AVFrame* planes, const QImage& image, const Target& target)
{
    const int w = target.width;
    const int h = target.height;
    QImage bgra;
    int srcFormat;
    bool srcFullRange;
    if (planes) {
        srcFormat = planes->format;
        srcFullRange = planes->format == AV_PIX_FMT_YUVJ420P || planes->format == AV_PIX_FMT_YUVJ422P ||
                       planes->format == AV_PIX_FMT_YUVJ444P || planes->color_range == AVCOL_RANGE_JPEG;
    } else {
        // On little-endian machines both formats lie in memory as B, G, R, A, so their pixels go
        // to swscale as they are.
        bgra = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                   ? image
                   : image.convertToFormat(QImage::Format_RGB32);
        srcFormat = AV_PIX_FMT_BGRA;
        srcFullRange = true;
    }
    // A full-range source is kept off this path because its samples must be rescaled to limited
    // range.
    const bool copyRows =
        planes && srcFormat == AV_PIX_FMT_YUV420P && !srcFullRange && target.format == AV_PIX_FMT_YUV420P;
    m_route = Route{srcFormat, srcFullRange, target.format, copyRows};
    if (copyRows) {
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? h : h / 2;
            const size_t bytes = size_t(plane == 0 ? w : w / 2);
            // The two sides may pad their rows differently, so each row is found by its own side's
            // stride.
            for (int y = 0; y < rows; ++y)
                std::memcpy(target.data[plane] + size_t(y) * size_t(target.stride[plane]),
                            planes->data[plane] + ptrdiff_t(y) * planes->linesize[plane], bytes);
        }
        return true;
    }

    // Both frames only borrow memory: the source's pixels and the destination (no copies).
    AVFrame* src = av_frame_alloc();
    AVFrame* out = av_frame_alloc();
    bool ok = src && out;
    if (ok) {
        src->width = w;
        src->height = h;
        src->format = srcFormat;
        if (planes) {
            for (int i = 0; i < AV_NUM_DATA_POINTERS; ++i) {
                src->data[i] = planes->data[i];
                src->linesize[i] = planes->linesize[i];
            }
            src->buf[0] = av_buffer_ref(planes->buf[0]);
        } else {
            src->data[0] = const_cast<uint8_t*>(bgra.constBits());
            src->linesize[0] = int(bgra.bytesPerLine());
            src->buf[0] = av_buffer_create(src->data[0], size_t(bgra.sizeInBytes()), noFree, nullptr, 0);
        }
        out->width = w;
        out->height = h;
        out->format = target.format;
        for (int i = 0; i < 3; ++i) {
            // A zero stride ends the plane list, as for a packed layout with one plane.
            if (target.stride[i] == 0)
                break;
            out->data[i] = target.data[i];
            out->linesize[i] = target.stride[i];
        }
        out->buf[0] = av_buffer_create(target.block, target.size, noFree, nullptr, 0);
        ok = src->buf[0] && out->buf[0] && m_converter.convert(src, srcFullRange, out);
    }
    av_frame_free(&src);
    av_frame_free(&out);
    return ok;
}
