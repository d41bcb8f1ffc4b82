#include "video/convert/FormatConverter.h"

#include <QThread>
#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// Formats other than the hand-written routes' go through swscale, on its slice threads (same bytes).
int converterThreads()
{
    return std::clamp(QThread::idealThreadCount(), 1, 16);
}

} // namespace

FormatConverter::~FormatConverter()
{
    reset();
}

void FormatConverter::reset()
{
    sws_freeContext(m_context);
    m_context = nullptr;
    m_width = m_height = 0;
    m_srcFormat = m_srcRange = m_dstFormat = -1;
}

bool FormatConverter::convert(const AVFrame* src, bool srcFullRange, AVFrame* dst)
{
    const int w = src->width;
    const int h = src->height;
    const int srcRange = srcFullRange ? 1 : 0;
    if (!m_context || w != m_width || h != m_height || src->format != m_srcFormat || srcRange != m_srcRange ||
        dst->format != m_dstFormat) {
        reset();
        m_context = sws_alloc_context();
        if (!m_context)
            return false;
        av_opt_set_int(m_context, "srcw", w, 0);
        av_opt_set_int(m_context, "srch", h, 0);
        av_opt_set_int(m_context, "src_format", src->format, 0);
        av_opt_set_int(m_context, "dstw", w, 0);
        av_opt_set_int(m_context, "dsth", h, 0);
        av_opt_set_int(m_context, "dst_format", dst->format, 0);
        // The ranges are set before initialisation, so that swscale picks a route that honours them.
        av_opt_set_int(m_context, "src_range", srcRange, 0);
        av_opt_set_int(m_context, "dst_range", 0, 0);
        // Bicubic chroma upsampling, as the ffmpeg CLI's yuyv422 conversion does: the bytes are those of
        // `ffmpeg -pix_fmt yuyv422` on the same stream, read with the same range.
        av_opt_set_int(m_context, "sws_flags", SWS_BICUBIC, 0);
        av_opt_set_int(m_context, "threads", converterThreads(), 0);
        if (sws_init_context(m_context, nullptr, nullptr) < 0) {
            reset();
            return false;
        }
        m_width = w;
        m_height = h;
        m_srcFormat = src->format;
        m_srcRange = srcRange;
        m_dstFormat = dst->format;
    }
    return sws_scale_frame(m_context, dst, src) >= 0;
}
