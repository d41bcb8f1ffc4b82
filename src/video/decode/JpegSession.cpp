#include "video/decode/JpegSession.h"

#include "video/decode/JpegDecoder.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <jerror.h>
}

namespace {

[[noreturn]] void onError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegSession::ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings (corrupt but decodable data) are tolerated exactly as Qt's reader tolerates them; they are
// counted by libjpeg, not printed.
void onMessage(j_common_ptr) {}

void bandInit(j_decompress_ptr) {}
void bandTerm(j_decompress_ptr) {}

boolean bandFill(j_decompress_ptr cinfo)
{
    static const JOCTET eoi[2] = {0xFF, JPEG_EOI};
    auto* src = reinterpret_cast<JpegSession::BandSource*>(cinfo->src);
    if (!src->inData) {
        src->inData = true;
        src->pub.next_input_byte = src->data;
        src->pub.bytes_in_buffer = src->size;
        if (src->size > 0)
            return TRUE;
    }
    // Past the end, as libjpeg's memory source does: a warning and an end marker.
    WARNMS(cinfo, JWRN_JPEG_EOF);
    src->pub.next_input_byte = eoi;
    src->pub.bytes_in_buffer = 2;
    return TRUE;
}

void bandSkip(j_decompress_ptr cinfo, long count)
{
    jpeg_source_mgr* src = cinfo->src;
    while (count > long(src->bytes_in_buffer)) {
        count -= long(src->bytes_in_buffer);
        src->bytes_in_buffer = 0;
        bandFill(cinfo);
    }
    if (count > 0) {
        src->next_input_byte += count;
        src->bytes_in_buffer -= size_t(count);
    }
}

// The band's intervals carry the numbers they have in the whole picture, which were checked in order
// before the band was started (findRestarts): a restart marker met here is the one due.
boolean bandResync(j_decompress_ptr cinfo, int desired)
{
    if (cinfo->unread_marker >= JPEG_RST0 && cinfo->unread_marker <= JPEG_RST0 + 7) {
        cinfo->unread_marker = 0;
        return TRUE;
    }
    return jpeg_resync_to_restart(cinfo, desired);
}

bool hasMarker(const jpeg_decompress_struct& info, int code, const char* prefix, size_t prefixLen)
{
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next)
        if (m->marker == code && m->data_length >= prefixLen && memcmp(m->data, prefix, prefixLen) == 0)
            return true;
    return false;
}

// Whether a started header is plain 4:2:0 (yuvj420p) or 4:2:2 (chroma halved across only, coded 2x1/1x1 as
// cameras write it or 2x2/1x2 as FFmpeg does) in one scan with an even size: the pictures the raw-plane
// route takes.
bool isPlainRaw(const jpeg_decompress_struct& info, bool multipleScans)
{
    const jpeg_component_info* c = info.comp_info;
    const int v = c[0].v_samp_factor;
    const int cv = c[1].v_samp_factor;
    const bool sampling = c[0].h_samp_factor == 2 && (v == 1 || v == 2) && c[1].h_samp_factor == 1 &&
                          c[2].h_samp_factor == 1 && c[2].v_samp_factor == cv && (cv == v || 2 * cv == v);
    return sampling && !multipleScans && info.image_width % 2 == 0 && info.image_height % 2 == 0;
}

} // namespace

JpegSession::JpegSession()
{
    info.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = onError;
    error.pub.output_message = onMessage;
    jpeg_create_decompress(&info);
}

JpegSession::~JpegSession()
{
    jpeg_destroy_decompress(&info);
}

bool JpegSession::start(const QByteArray& data, bool vetted, bool fromBand, bool raw)
{
    oversized = false;
    declined = false;
    if (setjmp(error.jump)) {
        jpeg_abort_decompress(&info);
        return false;
    }
    // A frame decodes as it would alone: libjpeg keeps the quantisation and Huffman tables of earlier
    // frames across an abort, and a frame that lacks its own would be decoded with them. A new
    // decompressor per frame (the error manager survives, jpeg_create_decompress keeps `err`) costs a
    // few small allocations.
    jpeg_destroy_decompress(&info);
    jpeg_create_decompress(&info);
    if (fromBand) {
        BandSource& src = band;
        src.pub.init_source = bandInit;
        src.pub.fill_input_buffer = bandFill;
        src.pub.skip_input_data = bandSkip;
        src.pub.resync_to_restart = bandResync;
        src.pub.term_source = bandTerm;
        src.pub.next_input_byte = src.header.data();
        src.pub.bytes_in_buffer = src.header.size();
        src.inData = false;
        info.src = &src.pub;
    } else {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                     static_cast<unsigned long>(data.size()));
    }
    if (vetted) {
        // Exif orientation and colour profiles make Qt's reader attach more than pixels: leave those to it.
        jpeg_save_markers(&info, JPEG_APP0 + 1, 0xffff);
        jpeg_save_markers(&info, JPEG_APP0 + 2, 0xffff);
    }
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_abort_decompress(&info);
        return false;
    }
    // The header reader stops right after the scan's header, where the coded data starts.
    if (!fromBand)
        scanStart = size_t(info.src->next_input_byte - reinterpret_cast<const JOCTET*>(data.constData()));
    // The header alone decides the allocations that follow: a few hundred bytes may claim 65500x65500.
    // Checked before any other test, so that no decoder gets such a picture.
    if (qint64(info.image_width) * info.image_height > JpegDecoder::MAX_PIXELS) {
        oversized = true;
        jpeg_abort_decompress(&info);
        return false;
    }
    if (info.jpeg_color_space != JCS_YCbCr || info.num_components != 3 ||
        (vetted && (hasMarker(info, JPEG_APP0 + 1, "Exif", 4) || hasMarker(info, JPEG_APP0 + 2, "ICC_PROFILE", 11)))) {
        jpeg_abort_decompress(&info);
        return false;
    }
    multipleScans = jpeg_has_multiple_scans(&info);
    if (raw) {
        if (!isPlainRaw(info, multipleScans)) {
            declined = true;
            jpeg_abort_decompress(&info);
            return false;
        }
        info.raw_data_out = TRUE;
    } else {
        info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32 on little-endian
    }
    jpeg_start_decompress(&info);
    if (info.output_width == 0 || info.output_height == 0) {
        jpeg_abort_decompress(&info);
        return false;
    }
    return true;
}

bool JpegSession::readRows(uchar* bits, qsizetype stride, JDIMENSION first, JDIMENSION last, JDIMENSION rowOffset)
{
    if (setjmp(error.jump)) {
        jpeg_abort_decompress(&info);
        return false;
    }
    if (info.output_scanline < first)
        jpeg_skip_scanlines(&info, first - info.output_scanline);
    while (info.output_scanline < last) {
        JSAMPROW rows[16];
        const JDIMENSION n = std::min<JDIMENSION>(16, last - info.output_scanline);
        for (JDIMENSION i = 0; i < n; ++i)
            rows[i] = bits + qsizetype(info.output_scanline + i + rowOffset) * stride;
        jpeg_read_scanlines(&info, rows, n);
    }
    return true;
}

bool JpegSession::finish()
{
    if (setjmp(error.jump)) {
        jpeg_abort_decompress(&info);
        return false;
    }
    if (info.output_scanline == info.output_height)
        jpeg_finish_decompress(&info);
    else
        jpeg_abort_decompress(&info);
    return true;
}
