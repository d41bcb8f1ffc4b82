#include "JpegDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

extern "C" {
#include <jpeglib.h>
}

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings (corrupt but decodable data) are tolerated exactly as Qt's reader tolerates them; they are
// counted by libjpeg, not printed.
void onMessage(j_common_ptr) {}

bool hasMarker(const jpeg_decompress_struct& info, int code, const char* prefix, size_t prefixLen)
{
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next)
        if (m->marker == code && m->data_length >= prefixLen && memcmp(m->data, prefix, prefixLen) == 0)
            return true;
    return false;
}

} // namespace

struct JpegDecoder::Context {
    jpeg_decompress_struct info{};
    ErrorManager error{};
};

JpegDecoder::JpegDecoder()
    : m_ctx(std::make_unique<Context>())
{
    m_ctx->info.err = jpeg_std_error(&m_ctx->error.pub);
    m_ctx->error.pub.error_exit = onError;
    m_ctx->error.pub.output_message = onMessage;
    jpeg_create_decompress(&m_ctx->info);
}

JpegDecoder::~JpegDecoder()
{
    jpeg_destroy_decompress(&m_ctx->info);
}

bool JpegDecoder::decode(const QByteArray& data, QImage& out)
{
    jpeg_decompress_struct& info = m_ctx->info;
    if (data.isEmpty())
        return false;
    QImage* volatile target = nullptr;
    if (setjmp(m_ctx->error.jump)) {
        jpeg_abort_decompress(&info);
        // A half-written slot must not be handed out later as if it were whole.
        if (target)
            *target = QImage();
        return false;
    }
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    // Exif orientation and colour profiles make Qt's reader attach more than pixels: leave those to it.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xffff);
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xffff);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.jpeg_color_space != JCS_YCbCr || info.num_components != 3
        || hasMarker(info, JPEG_APP0 + 1, "Exif", 4) || hasMarker(info, JPEG_APP0 + 2, "ICC_PROFILE", 11)) {
        jpeg_abort_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32 on little-endian
    jpeg_calc_output_dimensions(&info);
    const int w = int(info.output_width);
    const int h = int(info.output_height);
    if (w <= 0 || h <= 0) {
        jpeg_abort_decompress(&info);
        return false;
    }

    QImage& image = m_outputRing[size_t(m_ringIndex)];
    m_ringIndex = (m_ringIndex + 1) % 3;
    // A slot still held by a consumer gets a fresh buffer instead of a copy of pixels about to be replaced.
    if (image.width() != w || image.height() != h || image.format() != QImage::Format_RGB32 || !image.isDetached())
        image = QImage(w, h, QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_abort_decompress(&info);
        return false;
    }
    target = &image;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();

    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[16];
        const int n = std::min<int>(16, int(info.output_height - info.output_scanline));
        for (int i = 0; i < n; ++i)
            rows[i] = bits + qsizetype(info.output_scanline + unsigned(i)) * stride;
        jpeg_read_scanlines(&info, rows, JDIMENSION(n));
    }
    jpeg_finish_decompress(&info);

    // The pixel density Qt's reader takes from the JFIF header.
    if (info.density_unit == 1) {
        image.setDotsPerMeterX(int(100. * info.X_density / 2.54));
        image.setDotsPerMeterY(int(100. * info.Y_density / 2.54));
    } else if (info.density_unit == 2) {
        image.setDotsPerMeterX(int(100. * info.X_density));
        image.setDotsPerMeterY(int(100. * info.Y_density));
    }
    out = image;
    return true;
}
