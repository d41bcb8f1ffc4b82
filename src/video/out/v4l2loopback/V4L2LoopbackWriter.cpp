#include "video/out/v4l2loopback/V4L2LoopbackWriter.h"
#include "base/PackageManager.h"

#include "base/ExternalCommand.h"
#include "base/Logger.h"

#include <QFileInfo>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// Decoded planes other than 8-bit 4:2:0 go through swscale, on its slice threads (same bytes).
int converterThreads()
{
    return std::clamp(QThread::idealThreadCount(), 1, 16);
}

void noFree(void*, uint8_t*) {}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(strerror(err));
}

// BGRA -> YUYV by hand, with the bytes of swscale's SWS_POINT route for this pair at the same size (its
// threaded form costs 1.9 ms median and 4 ms p99 at 1080p on a shared VM, mostly waiting for its slice
// threads to wake; these loops take about 1 ms on one thread). That route reads luma with the rounding
// (16.5 << 15) and the fixed BT.601 limited-range table, chroma from the sum of each pixel pair, and
// truncates both to 8 bits on output except in the last two rows.
struct RgbToYuvTable {
    int ry, gy, by, ru, gu, bu, rv, gv, bv;
};
// swscale's table for its default colour space, computed the way it computes it.
const RgbToYuvTable BT601_LIMITED{int(0.299 * 219 / 255 * (1 << 15) + 0.5),  int(0.587 * 219 / 255 * (1 << 15) + 0.5),
                                  int(0.114 * 219 / 255 * (1 << 15) + 0.5),  -int(0.169 * 224 / 255 * (1 << 15) + 0.5),
                                  -int(0.331 * 224 / 255 * (1 << 15) + 0.5), int(0.500 * 224 / 255 * (1 << 15) + 0.5),
                                  int(0.500 * 224 / 255 * (1 << 15) + 0.5),  -int(0.419 * 224 / 255 * (1 << 15) + 0.5),
                                  -int(0.081 * 224 / 255 * (1 << 15) + 0.5)};

// `rounded` is the C writer swscale switches to for the last two rows of a picture (its MMX writer, used
// for the others, would overrun them); it rounds where the MMX one truncates.
__attribute__((target_clones("avx2", "default"))) void
packBgraRow(const uint8_t* __restrict src, uint8_t* __restrict out, int pairs, RgbToYuvTable t, bool rounded)
{
    const int lumaBias = 0x80100 + (rounded ? 1 << 14 : 0);
    const int chromaBias = (1 << 23) + (1 << 9) + (rounded ? 1 << 15 : 0);
    for (int i = 0; i < pairs; ++i) {
        const uint8_t* p = src + 8 * i;
        const int b0 = p[0], g0 = p[1], r0 = p[2], b1 = p[4], g1 = p[5], r1 = p[6];
        const int rs = r0 + r1, gs = g0 + g1, bs = b0 + b1;
        out[4 * i] = uint8_t(std::min((t.ry * r0 + t.gy * g0 + t.by * b0 + lumaBias) >> 15, 255));
        out[4 * i + 1] = uint8_t(std::min((t.ru * rs + t.gu * gs + t.bu * bs + chromaBias) >> 16, 255));
        out[4 * i + 2] = uint8_t(std::min((t.ry * r1 + t.gy * g1 + t.by * b1 + lumaBias) >> 15, 255));
        out[4 * i + 3] = uint8_t(std::min((t.rv * rs + t.gv * gs + t.bv * bs + chromaBias) >> 16, 255));
    }
}

// yuv420p -> YUYV by hand: at 1080p swscale's threaded bicubic route costs about 2 ms a frame for what is
// a 4-tap vertical chroma filter plus a byte shuffle. The loops below are plain 16-bit arithmetic that the
// compiler vectorises widely (with an AVX2 clone where the CPU has it). Chroma is centre-sited (MPEG-2):
// output row y sits a quarter chroma row from its nearest chroma row, and swscale's default bicubic (Keys,
// a = -0.6) gives the taps below in 1/128 (nearest, other neighbour, beyond the nearest, beyond the other),
// so the bytes stay those of the ffmpeg CLI's yuyv422 within rounding.
struct ChromaTaps {
    uint16_t nearest, next, back, far; // back and far are subtracted
    uint16_t offset;                   // rounding, range offset and the bias of the subtracted taps
};
// The subtracted taps work on 255 - x, which biases the sum by 255 * (back + far); `offset` tops that up
// to 30 << 7, taken off after the shift, so the sum stays within unsigned 16 bits.
constexpr ChromaTaps LIMITED_TAPS{112, 31, 11, 4, 3840 - 255 * 15 + 64};
// Full -> limited range folded into the taps: C' = 128 + (C - 128) * 224/255 (15.56 * 128 = 1992).
// Overshoot past the edges of the limited range survives, as in swscale, which maps the range first.
constexpr ChromaTaps FULL_TAPS{98, 27, 10, 3, 3840 - 255 * 13 + 1992 + 64};

__attribute__((target_clones("avx2", "default"))) void
filterChromaRow(const uint8_t* __restrict a, const uint8_t* __restrict b, const uint8_t* __restrict c,
                const uint8_t* __restrict d, uint8_t* __restrict out, int n, ChromaTaps t)
{
    for (int i = 0; i < n; ++i) {
        const uint16_t sum = uint16_t(t.nearest * a[i] + t.next * b[i] + t.back * uint8_t(255 - c[i]) +
                                      t.far * uint8_t(255 - d[i]) + t.offset);
        out[i] = uint8_t(std::clamp(int(sum >> 7) - 30, 0, 255));
    }
}

// Y' = 16 + Y * 219/255 in 16-bit steps (Y * 220/256 stays within 0.2 of it), so that it vectorises widely.
__attribute__((target_clones("avx2", "default"))) void interleaveRow(const uint8_t* __restrict luma,
                                                                     const uint8_t* __restrict u,
                                                                     const uint8_t* __restrict v,
                                                                     uint8_t* __restrict out, int n, bool fullRange)
{
    if (fullRange) {
        for (int i = 0; i < n; ++i) {
            out[4 * i] = uint8_t(uint16_t(luma[2 * i] * 220 + (16 << 8) + 128) >> 8);
            out[4 * i + 1] = u[i];
            out[4 * i + 2] = uint8_t(uint16_t(luma[2 * i + 1] * 220 + (16 << 8) + 128) >> 8);
            out[4 * i + 3] = v[i];
        }
    } else {
        for (int i = 0; i < n; ++i) {
            out[4 * i] = luma[2 * i];
            out[4 * i + 1] = u[i];
            out[4 * i + 2] = luma[2 * i + 1];
            out[4 * i + 3] = v[i];
        }
    }
}

// Rows [firstRow, endRow) of 8-bit 4:2:0 planes of even size to packed YUYV (limited range out);
// `fullRange` says how the planes read.
void repackYuv420ToYuyv(const AVFrame* f, uint8_t* dst, bool fullRange, int firstRow, int endRow)
{
    const int w = f->width;
    const int cw = w / 2;
    const int ch = f->height / 2;
    std::vector<uint8_t> scratch(size_t(cw) * 2);
    uint8_t* u = scratch.data();
    uint8_t* v = u + cw;
    const ChromaTaps taps = fullRange ? FULL_TAPS : LIMITED_TAPS;
    auto chromaRow = [&](int plane, int row) {
        return f->data[plane] + ptrdiff_t(std::clamp(row, 0, ch - 1)) * f->linesize[plane];
    };
    for (int y = firstRow; y < endRow; ++y) {
        const int k = y / 2;
        // Even rows lie above their chroma row, odd rows below it.
        const int step = (y % 2 == 0) ? -1 : 1;
        for (int plane = 1; plane <= 2; ++plane)
            filterChromaRow(chromaRow(plane, k), chromaRow(plane, k + step), chromaRow(plane, k - step),
                            chromaRow(plane, k + 2 * step), plane == 1 ? u : v, cw, taps);
        interleaveRow(f->data[0] + ptrdiff_t(y) * f->linesize[0], u, v, dst + ptrdiff_t(y) * w * 2, cw, fullRange);
    }
}

void sleepMs(int ms)
{
    timespec req{ms / 1000, (ms % 1000) * 1000000L};
    timespec rem{};
    while (nanosleep(&req, &rem) != 0 && errno == EINTR)
        req = rem;
}

} // namespace

V4L2LoopbackWriter::V4L2LoopbackWriter(QObject* parent)
    : QObject(parent)
{}

V4L2LoopbackWriter::~V4L2LoopbackWriter()
{
    close();
}

bool V4L2LoopbackWriter::detectDevice(std::string& path)
{
    for (int n = 0; n < MAX_VIDEO_NODES; ++n) {
        const std::string candidate = "/dev/video" + std::to_string(n);
        if (::access(candidate.c_str(), F_OK) != 0)
            continue;
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        v4l2_capability cap{};
        const bool output = ::ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0 && (cap.capabilities & V4L2_CAP_VIDEO_OUTPUT);
        ::close(fd);
        if (output) {
            path = candidate;
            const QString card =
                QString::fromUtf8(reinterpret_cast<const char*>(cap.card),
                                  int(strnlen(reinterpret_cast<const char*>(cap.card), sizeof cap.card)));
            LU_INFO("Auto-detected v4l2loopback device: {} ({})", candidate, card);
            return true;
        }
    }
    return false;
}

bool V4L2LoopbackWriter::isModuleLoaded()
{
    return QFileInfo::exists(QStringLiteral("/sys/module/v4l2loopback"));
}

bool V4L2LoopbackWriter::ensureModuleLoaded()
{
    if (isModuleLoaded()) {
        LU_DEBUG("v4l2loopback module already loaded");
        return true;
    }
    const lu::CommandResult info =
        lu::runCommand(QStringLiteral("modinfo"), {QStringLiteral("v4l2loopback")}, MODINFO_TIMEOUT_MS);
    if (!info.ok()) {
        // The command of the package manager this machine has, not another distribution's.
        const PackageManager packages = PackageManager::detect();
        const QString command = packages.installCommand(PackageManager::Need::Loopback);
        LU_ERROR("v4l2loopback is not installed. Install it with: {}",
                 command.isEmpty() ? QStringLiteral("your package manager (package v4l2loopback-dkms)") : command);
        return false;
    }
    LU_INFO("Loading v4l2loopback module...");
    const lu::CommandResult load =
        lu::runCommand(QStringLiteral("pkexec"),
                       {QStringLiteral("modprobe"), QStringLiteral("v4l2loopback"), QStringLiteral("video_nr=10"),
                        QStringLiteral("card_label=Lumenor"), QStringLiteral("exclusive_caps=1")},
                       PKEXEC_TIMEOUT_MS);
    if (!load.ok()) {
        const QString why =
            load.errorOutput.isEmpty() ? QStringLiteral("user cancelled or permission denied") : load.errorOutput;
        LU_ERROR("Failed to load v4l2loopback: {}", why);
        return false;
    }
    LU_INFO("v4l2loopback module loaded successfully");
    return true;
}

bool V4L2LoopbackWriter::open(const std::string& path)
{
    if (m_fd >= 0) {
        LU_WARN("Virtual camera already open: {}", m_devicePath);
        return true;
    }
    std::string target = path;
    if (target.empty() && !detectDevice(target)) {
        if (!ensureModuleLoaded())
            return false;
        sleepMs(DEVICE_SETTLE_MS);
        if (!detectDevice(target)) {
            LU_ERROR("v4l2loopback module loaded but no device appeared");
            return false;
        }
    }
    if (!openOutput(target))
        return false;
    LU_INFO("Virtual camera opened: {}", target);
    return true;
}

bool V4L2LoopbackWriter::openOutput(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        LU_ERROR("Failed to open {}: {}", path, errnoText(errno));
        return false;
    }
    m_fd = fd;
    m_devicePath = path;
    m_formatAdopted = false;
    m_setupFailed = false;
    return true;
}

bool V4L2LoopbackWriter::openPlainOutput(const std::string& path)
{
    if (m_fd >= 0) {
        LU_WARN("Virtual camera already open: {}", m_devicePath);
        return false;
    }
    if (!openOutput(path))
        return false;
    m_plainOutput = true;
    LU_INFO("Frames go to a plain file: {}", path);
    return true;
}

void V4L2LoopbackWriter::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        m_plainOutput = false;
        m_formatAdopted = false;
        m_deviceWidth = m_deviceHeight = 0;
        m_requestedWidth = m_requestedHeight = 0;
        LU_INFO("Virtual camera closed");
    }
    sws_freeContext(m_planeConverter);
    m_planeConverter = nullptr;
    m_planeW = m_planeH = 0;
    m_planeFormat = m_planeFullRange = -1;
    sws_freeContext(m_bgraConverter);
    m_bgraConverter = nullptr;
}

QImage V4L2LoopbackWriter::bgraOf(const AVFrame* planes)
{
    const int w = planes->width;
    const int h = planes->height;
    // The preview's own conversion (BT.601, bilinear with full chroma, accurate rounding), at full size.
    m_bgraConverter =
        sws_getCachedContext(m_bgraConverter, w, h, AVPixelFormat(planes->format), w, h, AV_PIX_FMT_BGRA,
                             SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    QImage image(w, h, QImage::Format_RGB32);
    if (!m_bgraConverter || image.isNull())
        return QImage();
    const int* table = sws_getCoefficients(SWS_CS_DEFAULT);
    const bool fullRange = planes->format == AV_PIX_FMT_YUVJ420P || planes->color_range == AVCOL_RANGE_JPEG;
    sws_setColorspaceDetails(m_bgraConverter, table, fullRange ? 1 : 0, table, 1, 0, 1 << 16, 1 << 16);
    uint8_t* dst[4] = {image.bits()};
    const int dstStride[4] = {int(image.bytesPerLine())};
    if (sws_scale(m_bgraConverter, planes->data, planes->linesize, 0, h, dst, dstStride) != h)
        return QImage();
    return image;
}

bool V4L2LoopbackWriter::setFormat(int width, int height)
{
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_OUTPUT;
    fmt.fmt.pix.width = uint32_t(width);
    fmt.fmt.pix.height = uint32_t(height);
    fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
    fmt.fmt.pix.field = V4L2_FIELD_NONE;
    fmt.fmt.pix.bytesperline = 0;
    fmt.fmt.pix.sizeimage = uint32_t(uint64_t(width) * uint64_t(height) * 2);
    // A plain file has nothing to negotiate: the frame's own size is the format.
    if (m_plainOutput)
        return adoptDriverFormat(fmt);
    if (::ioctl(m_fd, VIDIOC_S_FMT, &fmt) == 0) {
        const bool adopted = adoptDriverFormat(fmt);
        if (adopted)
            LU_INFO("Virtual camera format set: {}x{} YUYV", m_deviceWidth, m_deviceHeight);
        return adopted;
    }
    const int err = errno;
    if (err != EBUSY) {
        LU_ERROR("VIDIOC_S_FMT failed: {}", errnoText(err));
        return false;
    }
    // A consumer is streaming and holds the format: adopt what it holds and letterbox into it.
    v4l2_format current{};
    current.type = V4L2_BUF_TYPE_VIDEO_OUTPUT;
    if (::ioctl(m_fd, VIDIOC_G_FMT, &current) != 0) {
        LU_ERROR("VIDIOC_S_FMT busy and VIDIOC_G_FMT failed: {}", errnoText(errno));
        return false;
    }
    if (!adoptDriverFormat(current))
        return false;
    if (m_deviceWidth == width && m_deviceHeight == height)
        LU_INFO("Virtual camera format already set: {}x{} (locked by consumer)", m_deviceWidth, m_deviceHeight);
    else
        LU_WARN("Virtual camera locked at {}x{}, requested {}x{} - will scale", m_deviceWidth, m_deviceHeight, width,
                height);
    return true;
}

bool V4L2LoopbackWriter::adoptDriverFormat(const v4l2_format& fmt)
{
    if (fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV) {
        LU_ERROR("Virtual camera format is not YUYV (fourcc 0x{:08x}) — cannot feed it; disabling",
                 fmt.fmt.pix.pixelformat);
        return false;
    }
    // The driver's fields are unsigned; anything beyond int range is as unusable as zero.
    const int64_t w = int64_t(int32_t(fmt.fmt.pix.width));
    const int64_t h = int64_t(int32_t(fmt.fmt.pix.height));
    if (w <= 0 || h <= 0) {
        LU_ERROR("Virtual camera reported invalid format {}x{}", w, h);
        return false;
    }
    m_deviceWidth = int(w);
    m_deviceHeight = int(h);
    m_formatAdopted = true;
    const uint64_t packed = uint64_t(w) * uint64_t(h) * 2;
    const uint64_t length = std::max<uint64_t>(packed, fmt.fmt.pix.sizeimage);
    m_frameBuffer.assign(size_t(length), 0);
    if (packed < fmt.fmt.pix.sizeimage)
        LU_WARN("Driver sizeimage {} != packed YUYV {} — writing zero-padded frames", fmt.fmt.pix.sizeimage, packed);
    return true;
}

bool V4L2LoopbackWriter::convertToYuyv(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    if (image.format() != QImage::Format_RGB32 || w % 2 != 0 || m_frameBuffer.size() < size_t(w) * size_t(h) * 2)
        return false;
    const uchar* bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    uint8_t* out = m_frameBuffer.data();
    m_bands.run(h, 16, [&](int first, int end) {
        for (int y = first; y < end; ++y)
            packBgraRow(bits + y * stride, out + ptrdiff_t(y) * w * 2, w / 2, BT601_LIMITED, y >= h - 2);
    });
    return true;
}

bool V4L2LoopbackWriter::convertPlanesToYuyv(const AVFrame* planes)
{
    const int w = planes->width;
    const int h = planes->height;
    const int fullRange = planes->format == AV_PIX_FMT_YUVJ420P || planes->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
    // The common case, decoded 8-bit 4:2:0 of even size, is repacked by hand; swscale takes the rest.
    if ((planes->format == AV_PIX_FMT_YUV420P || planes->format == AV_PIX_FMT_YUVJ420P) && w % 2 == 0 && h % 2 == 0 &&
        w >= 2 && h >= 2 && m_frameBuffer.size() >= size_t(w) * size_t(h) * 2) {
        m_bands.run(h, 16, [&](int first, int end) {
            repackYuv420ToYuyv(planes, m_frameBuffer.data(), fullRange != 0, first, end);
        });
        return true;
    }
    if (!m_planeConverter || w != m_planeW || h != m_planeH || planes->format != m_planeFormat ||
        fullRange != m_planeFullRange) {
        sws_freeContext(m_planeConverter);
        m_planeConverter = sws_alloc_context();
        m_planeFormat = m_planeFullRange = -1;
        if (!m_planeConverter)
            return false;
        av_opt_set_int(m_planeConverter, "srcw", w, 0);
        av_opt_set_int(m_planeConverter, "srch", h, 0);
        av_opt_set_int(m_planeConverter, "src_format", planes->format, 0);
        av_opt_set_int(m_planeConverter, "dstw", w, 0);
        av_opt_set_int(m_planeConverter, "dsth", h, 0);
        av_opt_set_int(m_planeConverter, "dst_format", AV_PIX_FMT_YUYV422, 0);
        // BT.601 (swscale's default), the source range the picture was decoded with, limited-range
        // output: what the BGRA route's default colour settings produce. The ranges are set before
        // initialisation, so that swscale picks a route that honours them.
        av_opt_set_int(m_planeConverter, "src_range", fullRange, 0);
        av_opt_set_int(m_planeConverter, "dst_range", 0, 0);
        // Bicubic chroma upsampling, as the ffmpeg CLI's yuyv422 conversion does: the bytes are those of
        // `ffmpeg -pix_fmt yuyv422` on the same stream, read with the same range.
        av_opt_set_int(m_planeConverter, "sws_flags", SWS_BICUBIC, 0);
        av_opt_set_int(m_planeConverter, "threads", converterThreads(), 0);
        if (sws_init_context(m_planeConverter, nullptr, nullptr) < 0) {
            sws_freeContext(m_planeConverter);
            m_planeConverter = nullptr;
            return false;
        }
        m_planeW = w;
        m_planeH = h;
        m_planeFormat = planes->format;
        m_planeFullRange = fullRange;
    }
    AVFrame* dst = av_frame_alloc();
    bool ok = dst != nullptr;
    if (ok) {
        dst->width = w;
        dst->height = h;
        dst->format = AV_PIX_FMT_YUYV422;
        dst->data[0] = m_frameBuffer.data();
        dst->linesize[0] = w * 2;
        dst->buf[0] = av_buffer_create(m_frameBuffer.data(), m_frameBuffer.size(), noFree, nullptr, 0);
        ok = dst->buf[0] && sws_scale_frame(m_planeConverter, dst, planes) >= 0;
    }
    av_frame_free(&dst);
    return ok;
}

void V4L2LoopbackWriter::writeFrame(const QImage& image)
{
    writeDecodedFrame(image, nullptr);
}

void V4L2LoopbackWriter::writeDecodedFrame(const QImage& image, const AVFrame* planes)
{
    if (m_fd < 0 || image.isNull())
        return;
    // A preview smaller than its planes stands for them: the picture is the planes, and a BGRA picture
    // at their size is made only where one is needed (a letterbox).
    bool reduced = planes && planes->buf[0] && (planes->width != image.width() || planes->height != image.height());
    QImage picture;
    if (reduced && planes->width % 2 != 0) {
        picture = bgraOf(planes);
        reduced = false;
        planes = nullptr;
    } else if (!reduced) {
        picture = image;
    }
    if (!reduced) {
        if (picture.format() != QImage::Format_RGB32)
            picture = picture.convertToFormat(QImage::Format_RGB32);
        // Many consumers break on odd widths; drop the last column.
        if (picture.width() % 2 != 0)
            picture = picture.copy(0, 0, picture.width() - 1, picture.height());
    }
    const int w = reduced ? planes->width : picture.width();
    const int h = reduced ? planes->height : picture.height();
    if (w <= 0 || h <= 0)
        return;

    if (w == m_requestedWidth && h == m_requestedHeight && m_setupFailed)
        return;
    if (!(w == m_requestedWidth && h == m_requestedHeight && m_formatAdopted)) {
        m_requestedWidth = w;
        m_requestedHeight = h;
        if (!setFormat(w, h)) {
            m_setupFailed = true;
            LU_ERROR("Virtual camera format setup failed; retrying on next size change");
            return;
        }
        m_setupFailed = false;
    }

    if (m_deviceWidth != w || m_deviceHeight != h) {
        // Locked by a consumer at another size: scale to fit and centre on black.
        if (reduced && (picture = bgraOf(planes)).isNull())
            return;
        const double s = std::min(double(m_deviceHeight) / h, double(m_deviceWidth) / w);
        const int sw = int(w * s) & ~1;
        const int sh = int(h * s);
        QImage canvas(m_deviceWidth, m_deviceHeight, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        if (sw > 0 && sh > 0) {
            QPainter painter(&canvas);
            painter.drawImage((m_deviceWidth - sw) / 2, (m_deviceHeight - sh) / 2,
                              picture.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        picture = canvas;
    }

    // The planes stand for the picture only while it goes out as it was decoded: even width, no
    // letterbox. A converter that cannot be built leaves the previous frame in the buffer, which is
    // still written.
    const bool direct = planes && planes->width == w && planes->height == h && (reduced || image.width() == w) &&
                        m_deviceWidth == w && m_deviceHeight == h && planes->buf[0];
    if (!(direct && convertPlanesToYuyv(planes))) {
        if (reduced && picture.isNull() && (picture = bgraOf(planes)).isNull())
            return;
        convertToYuyv(picture);
    }

    const ssize_t n = ::write(m_fd, m_frameBuffer.data(), m_frameBuffer.size());
    if (n < 0)
        LU_ERROR("Failed to write frame to virtual camera: {}", errnoText(errno));
    else if (size_t(n) < m_frameBuffer.size())
        LU_WARN("Short write to virtual camera: {} of {} bytes", n, m_frameBuffer.size());
}
