/*
 * Turns pictures into packed YUYV and writes them to a video output node, or to a plain file.
 * Opening leaves only a descriptor and cleared flags; the format is settled by the first picture
 * in consumeFrame() and again whenever the picture size changes. From then on m_frameBuffer has
 * the length the device expects, and each frame fills it and goes out in one write. The requested
 * size and the device size are kept apart, because a consumer can hold the device at another size,
 * and then pictures are letterboxed. Opening and closing hand themselves over to the object's own
 * thread; closeDevice() forgets the sizes, so the next open negotiates anew.
 */
#include "video/out/v4l2loopback/V4L2LoopbackWriter.h"

#include "base/ExternalCommand.h"
#include "base/Logger.h"
#include "base/PackageManager.h"
#include "base/ThreadHandOff.h"
#include "video/Picture.h"
#include "video/out/v4l2loopback/V4L2LoopbackModule.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

QString errnoText(int err)
{
    return QString::fromLocal8Bit(strerror(err));
}

// A signal ends nanosleep early with EINTR and the unslept time in rem, so the loop sleeps the
// rest. 1500 ms becomes 1 s and 500000000 ns, as tv_nsec must stay below one second.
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
    // Not close(): that may hand itself over to the object's thread, which has already stopped by
    // now, and the descriptor would stay open.
    closeDevice();
}

QString V4L2LoopbackWriter::name() const
{
    return QStringLiteral("v4l2loopback device");
}

// Takes the lowest-numbered node that can be opened for writing and reports video output; `path`
// is written only on success. Numbers may have gaps, so a missing node does not end the search.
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
        // Cameras have /dev/video nodes too; the output capability is what tells a node that
        // accepts frames from one that only delivers them.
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

// True means that the module is loaded, not that a device exists: openDevice() has to look for one
// again.
bool V4L2LoopbackWriter::ensureModuleLoaded()
{
    if (isModuleLoaded()) {
        LU_DEBUG("v4l2loopback module already loaded");
        return true;
    }
    // modinfo finds the module without loading it, so the user is not asked for a password when it
    // is not installed.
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
    const lu::CommandResult load = lu::runCommand(QStringLiteral("pkexec"),
                                                  QStringList{QStringLiteral("modprobe"), V4L2LoopbackModule::name()} +
                                                      V4L2LoopbackModule::writerOptions(),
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

bool V4L2LoopbackWriter::open()
{
    // After a hand-over, false means only that nothing is open yet; the outcome arrives through
    // opened().
    if (lu::handOff(this, [this] { open(); }))
        return false;
    return open(std::string());
}

bool V4L2LoopbackWriter::open(const std::string& path)
{
    const bool ok = openDevice(path);
    emit opened(ok, ok ? QString::fromStdString(m_devicePath) : QString());
    return ok;
}

bool V4L2LoopbackWriter::openDevice(const std::string& path)
{
    // An open device counts as success and is kept, whatever `path` says; changing devices takes a
    // close() first.
    if (m_fd >= 0) {
        LU_WARN("Virtual camera already open: {}", m_devicePath);
        return true;
    }
    std::string target = path;
    // A given path skips both the search and the loading of the module; it is opened as it stands.
    if (target.empty() && !detectDevice(target)) {
        if (!ensureModuleLoaded())
            return false;
        // The node and its permissions are set up by udev, which may still be at work when
        // modprobe returns.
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
    // Set only once the open succeeded. Clearing both flags makes the first frame negotiate, even
    // at a size that failed before.
    m_fd = fd;
    m_devicePath = path;
    m_formatAdopted = false;
    m_setupFailed = false;
    return true;
}

bool V4L2LoopbackWriter::openPlainOutput(const std::string& path)
{
    // False here, unlike openDevice(): what is open may be a device, and the caller asked for a
    // plain file.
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
    if (lu::handOff(this, [this] { close(); }))
        return;
    closeDevice();
}

void V4L2LoopbackWriter::closeDevice()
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
    // Done even when nothing was open.
    m_packer.reset();
    m_toBgra.reset();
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
    // Two bytes a pixel, so 1280x720 asks for 1843200; multiplied in 64 bits, as int could
    // overflow. For a plain file this becomes the buffer length.
    fmt.fmt.pix.sizeimage = uint32_t(uint64_t(width) * uint64_t(height) * 2);
    // A plain file has nothing to negotiate: the frame's own size is the format.
    if (m_plainOutput)
        return adoptDriverFormat(fmt);
    if (::ioctl(m_fd, VIDIOC_S_FMT, &fmt) == 0) {
        // The driver may have changed the request and returns its choice in fmt, so the size is
        // read back from there.
        const bool adopted = adoptDriverFormat(fmt);
        if (adopted)
            LU_INFO("Virtual camera format set: {}x{} YUYV", m_deviceWidth, m_deviceHeight);
        return adopted;
    }
    // Saved at once, since later calls, logging included, may overwrite errno.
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
    // Reached only by a usable format; a refused one leaves the previous sizes and buffer as they
    // were.
    m_deviceWidth = int(w);
    m_deviceHeight = int(h);
    m_formatAdopted = true;
    const uint64_t packed = uint64_t(w) * uint64_t(h) * 2;
    const uint64_t length = std::max<uint64_t>(packed, fmt.fmt.pix.sizeimage);
    // Zeroed in full, so bytes past the packed picture go out as zeros. A sizeimage of 1847296 at
    // 1280x720 leaves 4096 of them.
    m_frameBuffer.assign(size_t(length), 0);
    if (packed < fmt.fmt.pix.sizeimage)
        LU_WARN("Driver sizeimage {} != packed YUYV {} — writing zero-padded frames", fmt.fmt.pix.sizeimage, packed);
    return true;
}

void V4L2LoopbackWriter::writeFrame(const QImage& image)
{
    consumeFrame(Picture(image, nullptr));
}

void V4L2LoopbackWriter::consumeFrame(const Picture& source)
{
    const QImage& image = source.preview();
    const AVFrame* planes = source.planes();
    if (m_fd < 0 || image.isNull())
        return;
    // Where the planes are the picture, a BGRA picture at their size is made only where one is needed
    // (a letterbox).
    bool reduced = source.planesArePicture();
    QImage picture;
    // Dropping the odd column is done on the BGRA picture, so the planes are converted and then
    // given up. A failed conversion gives width 0 and returns below.
    if (reduced && planes->width % 2 != 0) {
        picture = m_toBgra.convert(planes);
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

    // Tested before m_formatAdopted, which may still be true from an earlier size. Without this,
    // every frame of a refused size would repeat the ioctl and the error.
    if (w == m_requestedWidth && h == m_requestedHeight && m_setupFailed)
        return;
    // Compares with the size asked for, not the device's: under a consumer's lock the two differ,
    // and each frame would negotiate again.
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
        if (reduced && (picture = m_toBgra.convert(planes)).isNull())
            return;
        // The smaller ratio makes both sides fit. 1920x1440 into 1280x720 gives min(0.5, 0.667) =
        // 0.5, so 960x720 is drawn at x = 160, y = 0.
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
                        m_deviceWidth == w && m_deviceHeight == h;
    // packImage() is also the fallback when packPlanes() fails; a reduced picture has no full-size
    // BGRA yet, so it is made here.
    if (!(direct && m_packer.packPlanes(planes, m_frameBuffer.data(), m_frameBuffer.size()))) {
        if (reduced && picture.isNull() && (picture = m_toBgra.convert(planes)).isNull())
            return;
        m_packer.packImage(picture, m_frameBuffer.data(), m_frameBuffer.size());
    }

    // The whole buffer in one call, as the device takes one write for one frame. A failure is only
    // logged, and the next picture tries again.
    const ssize_t n = ::write(m_fd, m_frameBuffer.data(), m_frameBuffer.size());
    if (n < 0)
        LU_ERROR("Failed to write frame to virtual camera: {}", errnoText(errno));
    else if (size_t(n) < m_frameBuffer.size())
        LU_WARN("Short write to virtual camera: {} of {} bytes", n, m_frameBuffer.size());
}
