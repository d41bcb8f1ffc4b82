#include "video/out/pipewire/PipeWireCamera.h"

#include "base/Logger.h"
#include "base/ThreadHandOff.h"
#include "video/Picture.h"

#include <QMutexLocker>
#include <QPainter>
#include <QScopeGuard>
#include <QThread>
#include <QVersionNumber>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

namespace {

const char kLoopName[] = "lumenor-camera";
const char kDescription[] = "Lumenor Camera";
// The oldest server this talks to: the 0.3 protocol, which pw_stream drivers need.
const QVersionNumber kMinServerVersion(0, 3, 0);

// Plane layout inside the one data block of a buffer: strides rounded up to 4 bytes and planes back to
// back, the default layout GStreamer and most V4L2-style consumers assume for a single block.
struct Layout {
    int stride[3] = {0, 0, 0};
    size_t offset[3] = {0, 0, 0};
    size_t size = 0;
};

int roundUp4(int x)
{
    return (x + 3) & ~3;
}

Layout layoutOf(PipeWireCamera::Format f, int w, int h)
{
    Layout l;
    switch (f) {
    case PipeWireCamera::Format::I420:
        l.stride[0] = roundUp4(w);
        l.stride[1] = l.stride[2] = roundUp4(w / 2);
        l.offset[1] = size_t(l.stride[0]) * size_t(h);
        l.offset[2] = l.offset[1] + size_t(l.stride[1]) * size_t(h / 2);
        l.size = l.offset[2] + size_t(l.stride[2]) * size_t(h / 2);
        break;
    case PipeWireCamera::Format::Nv12:
        l.stride[0] = l.stride[1] = roundUp4(w);
        l.offset[1] = size_t(l.stride[0]) * size_t(h);
        l.size = l.offset[1] + size_t(l.stride[1]) * size_t(h / 2);
        break;
    case PipeWireCamera::Format::Yuy2:
        l.stride[0] = roundUp4(w * 2);
        l.size = size_t(l.stride[0]) * size_t(h);
        break;
    case PipeWireCamera::Format::None:
        break;
    }
    return l;
}

AVPixelFormat avFormatOf(PipeWireCamera::Format f)
{
    switch (f) {
    case PipeWireCamera::Format::I420:
        return AV_PIX_FMT_YUV420P;
    case PipeWireCamera::Format::Nv12:
        return AV_PIX_FMT_NV12;
    case PipeWireCamera::Format::Yuy2:
        return AV_PIX_FMT_YUYV422;
    case PipeWireCamera::Format::None:
        break;
    }
    return AV_PIX_FMT_NONE;
}

PipeWireCamera::Format formatOfSpa(uint32_t spa)
{
    switch (spa) {
    case SPA_VIDEO_FORMAT_I420:
        return PipeWireCamera::Format::I420;
    case SPA_VIDEO_FORMAT_YUY2:
        return PipeWireCamera::Format::Yuy2;
    case SPA_VIDEO_FORMAT_NV12:
        return PipeWireCamera::Format::Nv12;
    default:
        return PipeWireCamera::Format::None;
    }
}

// The formats on offer at one size, one EnumFormat each (WebRTC's PipeWire capture reads only
// single-format params, as V4L2 devices list them): I420 first (what WebRTC encoders take and the
// cheapest from decoded 4:2:0 planes), then YUY2 (what v4l2loopback consumers know), then NV12.
constexpr uint32_t kOfferedFormats[] = {SPA_VIDEO_FORMAT_I420, SPA_VIDEO_FORMAT_YUY2, SPA_VIDEO_FORMAT_NV12};
constexpr uint32_t kOfferedCount = sizeof kOfferedFormats / sizeof kOfferedFormats[0];

void buildEnumFormats(spa_pod_builder* b, int w, int h, const spa_pod* (&params)[kOfferedCount])
{
    const spa_rectangle size = SPA_RECTANGLE(uint32_t(w), uint32_t(h));
    const spa_fraction rate = SPA_FRACTION(uint32_t(PipeWireCamera::NOMINAL_FPS), 1);
    for (uint32_t i = 0; i < kOfferedCount; ++i)
        params[i] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
            SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
            SPA_POD_Id(kOfferedFormats[i]), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size), SPA_FORMAT_VIDEO_framerate,
            SPA_POD_Fraction(&rate)));
}

uint64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}

// Loop-thread timed wait until `done()` holds; the loop lock is held by the caller.
template <typename Done>
bool waitFor(pw_thread_loop* loop, int timeoutMs, Done done)
{
    timespec abstime{};
    pw_thread_loop_get_time(loop, &abstime, int64_t(timeoutMs) * SPA_NSEC_PER_MSEC);
    while (!done()) {
        if (pw_thread_loop_timed_wait_full(loop, &abstime) != 0)
            return done();
    }
    return true;
}

} // namespace

struct PipeWireCamera::Hooks {
    spa_hook core{};
    spa_hook registry{};
    spa_hook stream{};
    pw_core_events coreEvents{};
    pw_registry_events registryEvents{};
    pw_stream_events streamEvents{};
};

PipeWireCamera::PipeWireCamera(QObject* parent)
    : QObject(parent)
    , m_hooks(std::make_unique<Hooks>())
{
    // Here, on the creating thread, not in open() on the pipeline's: the library's set-up must not run
    // on two threads at once, and the microphone initialises it on the GUI thread while the camera opens.
    pw_init(nullptr, nullptr);
    LU_DEBUG("PipeWireCamera created");
}

PipeWireCamera::~PipeWireCamera()
{
    closeConnection();
}

QString PipeWireCamera::name() const
{
    return QStringLiteral("PipeWire camera");
}

const char* PipeWireCamera::formatName(Format f)
{
    switch (f) {
    case Format::I420:
        return "I420";
    case Format::Yuy2:
        return "YUY2";
    case Format::Nv12:
        return "NV12";
    case Format::None:
        break;
    }
    return "";
}

PipeWireCamera::Format PipeWireCamera::negotiatedFormat() const
{
    QMutexLocker lock(&m_negotiatedMutex);
    return m_negotiated.format;
}

bool PipeWireCamera::open()
{
    if (lu::handOff(this, [this] { open(); }))
        return false;
    if (m_open) {
        emit opened(true);
        return true;
    }
    QString why;
    const bool ok = connectServer(why);
    if (!ok) {
        closeConnection();
        // One line: the rest of the program goes on without this output.
        LU_WARN("PipeWire camera not available: {}", why);
    } else {
        m_open = true;
        LU_INFO("PipeWire camera published: node '{}' (id {}), server {}", NODE_NAME, m_nodeId.load(), m_serverVersion);
    }
    emit opened(ok);
    return ok;
}

bool PipeWireCamera::connectServer(QString& why)
{
    ++m_connection;
    Hooks& h = *m_hooks;
    h.coreEvents.version = PW_VERSION_CORE_EVENTS;
    h.coreEvents.info = [](void* d, const pw_core_info* info) { onCoreInfo(d, info); };
    h.coreEvents.done = [](void* d, uint32_t id, int seq) { onCoreDone(d, id, seq); };
    h.coreEvents.error = [](void* d, uint32_t id, int seq, int res, const char* msg) {
        onCoreError(d, id, seq, res, msg);
    };
    h.registryEvents.version = PW_VERSION_REGISTRY_EVENTS;
    h.registryEvents.global = [](void* d, uint32_t id, uint32_t perms, const char* type, uint32_t version,
                                 const spa_dict* props) { onGlobal(d, id, perms, type, version, props); };
    h.registryEvents.global_remove = [](void* d, uint32_t id) { onGlobalRemove(d, id); };
    h.streamEvents.version = PW_VERSION_STREAM_EVENTS;
    h.streamEvents.state_changed = [](void* d, pw_stream_state old, pw_stream_state state, const char* error) {
        onStateChanged(d, int(old), int(state), error);
    };
    h.streamEvents.param_changed = [](void* d, uint32_t id, const spa_pod* param) { onParamChanged(d, id, param); };

    m_loop = pw_thread_loop_new(kLoopName, nullptr);
    if (!m_loop || pw_thread_loop_start(m_loop) != 0) {
        why = QStringLiteral("cannot start the PipeWire loop");
        return false;
    }
    pw_thread_loop_lock(m_loop);
    const auto fail = [&](const QString& text) {
        why = text;
        pw_thread_loop_unlock(m_loop);
        return false;
    };
    m_context = pw_context_new(pw_thread_loop_get_loop(m_loop), nullptr, 0);
    if (!m_context)
        return fail(QStringLiteral("cannot create a PipeWire context"));
    m_core = pw_context_connect(m_context, nullptr, 0);
    if (!m_core)
        return fail(QStringLiteral("no PipeWire server (%1)").arg(QString::fromLocal8Bit(strerror(errno))));
    pw_core_add_listener(m_core, &h.core, &h.coreEvents, this);
    m_registry = pw_core_get_registry(m_core, PW_VERSION_REGISTRY, 0);
    if (m_registry)
        pw_registry_add_listener(m_registry, &h.registry, &h.registryEvents, this);
    // One round trip: the server's info (its version) arrives before the answer.
    m_syncDone = false;
    m_coreError.clear();
    m_syncSeq = pw_core_sync(m_core, PW_ID_CORE, 0);
    if (!waitFor(m_loop, CONNECT_TIMEOUT_MS, [this] { return m_syncDone || !m_coreError.isEmpty(); }))
        return fail(QStringLiteral("the PipeWire server did not answer within %1 ms").arg(CONNECT_TIMEOUT_MS));
    if (!m_coreError.isEmpty())
        return fail(QStringLiteral("the PipeWire server refused the connection (%1)").arg(m_coreError));
    const QVersionNumber version = QVersionNumber::fromString(m_serverVersion);
    if (version.isNull() || version < kMinServerVersion)
        return fail(QStringLiteral("PipeWire server %1 is older than %2")
                        .arg(m_serverVersion.isEmpty() ? QStringLiteral("(unknown version)") : m_serverVersion,
                             kMinServerVersion.toString()));

    pw_properties* props =
        pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE, "Camera",
                          PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_NODE_NAME, NODE_NAME, PW_KEY_NODE_DESCRIPTION,
                          kDescription, PW_KEY_NODE_NICK, kDescription, PW_KEY_MEDIA_NAME, kDescription, nullptr);
    m_stream = pw_stream_new(m_core, kDescription, props);
    if (!m_stream)
        return fail(QStringLiteral("cannot create a PipeWire stream"));
    pw_stream_add_listener(m_stream, &h.stream, &h.streamEvents, this);

    m_offered = m_offered.isValid() ? m_offered : QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    uint8_t buffer[2048];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    const spa_pod* params[kOfferedCount];
    buildEnumFormats(&b, m_offered.width(), m_offered.height(), params);
    // A driver: every buffer queued by consumeFrame starts one graph cycle, so the consumers run at
    // the phone's pace rather than a clock of their own.
    const auto flags = pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS);
    if (pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, kOfferedCount) < 0)
        return fail(
            QStringLiteral("cannot connect the PipeWire stream (%1)").arg(QString::fromLocal8Bit(strerror(errno))));
    const bool registered = waitFor(m_loop, CONNECT_TIMEOUT_MS, [this] {
        const int s = m_state.load();
        return s == PW_STREAM_STATE_ERROR || s >= PW_STREAM_STATE_PAUSED;
    });
    if (!registered || m_state.load() == PW_STREAM_STATE_ERROR)
        return fail(QStringLiteral("the PipeWire server did not take the camera node"));
    m_nodeId = pw_stream_get_node_id(m_stream);
    updateConsumers();
    pw_thread_loop_unlock(m_loop);
    return true;
}

void PipeWireCamera::close()
{
    if (lu::handOff(this, [this] { close(); }))
        return;
    closeConnection();
}

void PipeWireCamera::closeConnection()
{
    if (m_loop) {
        pw_thread_loop_lock(m_loop);
        if (m_stream) {
            pw_stream_destroy(m_stream);
            m_stream = nullptr;
        }
        if (m_registry) {
            spa_hook_remove(&m_hooks->registry);
            pw_proxy_destroy(reinterpret_cast<pw_proxy*>(m_registry));
            m_registry = nullptr;
        }
        if (m_core) {
            spa_hook_remove(&m_hooks->core);
            pw_core_disconnect(m_core);
            m_core = nullptr;
        }
        pw_thread_loop_unlock(m_loop);
        pw_thread_loop_stop(m_loop);
        if (m_context) {
            pw_context_destroy(m_context);
            m_context = nullptr;
        }
        pw_thread_loop_destroy(m_loop);
        m_loop = nullptr;
    }
    const bool wasOpen = m_open;
    m_open = false;
    m_state = 0;
    m_links.clear();
    m_nodeId = UINT32_MAX;
    {
        QMutexLocker lock(&m_negotiatedMutex);
        m_negotiated = Negotiated();
    }
    if (m_consumers.exchange(0) != 0)
        emit consumersChanged(0);
    if (wasOpen)
        LU_INFO("PipeWire camera closed");
}

void PipeWireCamera::offerSize(QSize size)
{
    m_offered = size;
    uint8_t buffer[2048];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    const spa_pod* params[kOfferedCount];
    buildEnumFormats(&b, size.width(), size.height(), params);
    // Only while no link holds the node's format (see consumeFrame): the next consumer links at this size.
    pw_thread_loop_lock(m_loop);
    pw_stream_update_params(m_stream, params, kOfferedCount);
    pw_thread_loop_unlock(m_loop);
    LU_INFO("PipeWire camera offers {}x{}", size.width(), size.height());
}

void PipeWireCamera::consumeFrame(const Picture& picture)
{
    if (!m_open || picture.isNull())
        return;
    const QSize full = picture.size();
    // Even sides: 4:2:0 and 4:2:2 consumers need them; an odd last row or column is left out.
    const QSize size(std::min(full.width() & ~1, MAX_SIDE), std::min(full.height() & ~1, MAX_SIDE));
    if (size.width() < 2 || size.height() < 2)
        return;
    // Replacing the offer renegotiates every link of the node, and a running consumer may not follow:
    // PipeWire 1.4's pipewiresrc ends its stream on any format after its first ("unhandled format"),
    // 0.3's keeps its old caps over buffers of the new size. So the offer changes only while no link
    // holds the node's format; until then the pictures are fitted into the size held.
    if (size != m_offered && m_consumers.load() == 0)
        offerSize(size);

    Negotiated n;
    {
        QMutexLocker lock(&m_negotiatedMutex);
        n = m_negotiated;
    }
    // Nobody streaming: no conversion work at all.
    if (m_state.load() != PW_STREAM_STATE_STREAMING || n.format == Format::None) {
        ++m_skipped;
        return;
    }
    if (n.size != size && n.size != m_heldNoticed) {
        m_heldNoticed = n.size;
        LU_INFO("PipeWire camera keeps {}x{} for its consumers; {}x{} is offered once they leave", n.size.width(),
                n.size.height(), size.width(), size.height());
    } else if (n.size == size) {
        m_heldNoticed = QSize();
    }
    // Converted beside the buffers, then copied into one under the loop's lock: the loop thread maps
    // and unmaps them (a consumer leaving, a new format), and must not while a buffer is written.
    const Layout l = layoutOf(n.format, n.size.width(), n.size.height());
    m_staging.resize(l.size);
    if (!convertInto(m_staging.data(), n, picture, size)) {
        ++m_skipped;
        return;
    }
    pw_thread_loop_lock(m_loop);
    const auto unlock = qScopeGuard([this] { pw_thread_loop_unlock(m_loop); });
    {
        QMutexLocker lock(&m_negotiatedMutex);
        if (m_negotiated.format != n.format || m_negotiated.size != n.size) {
            ++m_skipped;
            return;
        }
    }
    pw_buffer* b = m_state.load() == PW_STREAM_STATE_STREAMING ? pw_stream_dequeue_buffer(m_stream) : nullptr;
    if (!b) {
        ++m_skipped;
        return;
    }
    spa_buffer* buf = b->buffer;
    spa_data& d = buf->datas[0];
    if (!d.data || d.maxsize < l.size) {
        LU_DEBUG("PipeWire camera buffer unusable: data {} maxsize {} need {}", d.data != nullptr, d.maxsize, l.size);
        d.chunk->size = 0;
        pw_stream_queue_buffer(m_stream, b);
        ++m_skipped;
        return;
    }
    std::memcpy(d.data, m_staging.data(), l.size);
    d.chunk->offset = 0;
    d.chunk->size = uint32_t(l.size);
    d.chunk->stride = l.stride[0];
    d.chunk->flags = 0;
    if (auto* header =
            static_cast<spa_meta_header*>(spa_buffer_find_meta_data(buf, SPA_META_Header, sizeof(spa_meta_header)))) {
        header->flags = 0;
        header->offset = 0;
        header->pts = int64_t(monotonicNs());
        header->dts_offset = 0;
        header->seq = m_sequence;
    }
    ++m_sequence;
    pw_stream_queue_buffer(m_stream, b);
    pw_stream_trigger_process(m_stream);
    ++m_written;
}

QImage PipeWireCamera::fitInto(const Picture& picture, QSize held)
{
    // Scaled to fit and centred on black, as the kernel device does for a consumer that locked its size.
    const QImage full = picture.planesArePicture() ? m_toBgra.convert(picture.planes()) : picture.preview();
    if (full.isNull())
        return QImage();
    const double s = std::min(double(held.width()) / full.width(), double(held.height()) / full.height());
    const int sw = int(full.width() * s) & ~1;
    const int sh = int(full.height() * s) & ~1;
    QImage canvas(held, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    if (sw > 0 && sh > 0) {
        QPainter painter(&canvas);
        painter.drawImage((held.width() - sw) / 2, (held.height() - sh) / 2,
                          full.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return canvas;
}

bool PipeWireCamera::convertInto(uint8_t* dst, const Negotiated& n, const Picture& picture, QSize size)
{
    const int w = n.size.width();
    const int h = n.size.height();
    // A picture of another size than the link holds goes out fitted into it, through the BGRA route.
    const QImage fitted = size != n.size ? fitInto(picture, n.size) : QImage();
    if (size != n.size && fitted.isNull())
        return false;
    const AVFrame* planes = fitted.isNull() ? picture.planes() : nullptr;
    // The planes stand for the picture only while it is the decoded one (untouched; the preview beside
    // them may be smaller). Planes cut to even sides go out through the BGRA route.
    const bool usePlanes = planes && planes->width == w && planes->height == h;
    if (!usePlanes && fitted.isNull() && picture.planesArePicture())
        return false; // the pipeline sends smaller previews only with even-sized planes
    const Layout l = layoutOf(n.format, w, h);
    PlanarPacker::Target target;
    target.format = avFormatOf(n.format);
    target.width = w;
    target.height = h;
    for (int i = 0; i < 3; ++i) {
        target.data[i] = l.stride[i] ? dst + l.offset[i] : nullptr;
        target.stride[i] = l.stride[i];
    }
    target.block = dst;
    target.size = l.size;
    const bool ok = m_packer.pack(usePlanes ? planes : nullptr, fitted.isNull() ? picture.preview() : fitted, target);
    const PlanarPacker::Route route = m_packer.route();
    if (!(route == m_route)) {
        m_route = route;
        LU_DEBUG("PipeWire camera writes {} ({} range) as {} by {}",
                 av_get_pix_fmt_name(AVPixelFormat(route.srcFormat)), route.srcFullRange ? "full" : "limited",
                 formatName(n.format), route.copyRows ? "copying rows" : "swscale");
    }
    return ok;
}

void PipeWireCamera::updateConsumers()
{
    const uint32_t node = m_nodeId.load();
    int count = 0;
    for (const auto& [link, from] : m_links)
        if (from == node)
            ++count;
    if (m_consumers.exchange(count) != count) {
        LU_INFO("PipeWire camera consumers: {}", count);
        emit consumersChanged(count);
    }
}

void PipeWireCamera::onStateChanged(void* data, int oldState, int state, const char* error)
{
    auto* self = static_cast<PipeWireCamera*>(data);
    self->m_state = state;
    if (state == PW_STREAM_STATE_ERROR)
        LU_ERROR("PipeWire camera stream error: {}", error ? error : "unknown");
    else
        LU_DEBUG("PipeWire camera stream: {} -> {}", pw_stream_state_as_string(pw_stream_state(oldState)),
                 pw_stream_state_as_string(pw_stream_state(state)));
    if (state >= PW_STREAM_STATE_PAUSED && self->m_stream) {
        self->m_nodeId = pw_stream_get_node_id(self->m_stream);
        self->updateConsumers();
    }
    pw_thread_loop_signal(self->m_loop, false);
}

void PipeWireCamera::onParamChanged(void* data, uint32_t id, const spa_pod* param)
{
    auto* self = static_cast<PipeWireCamera*>(data);
    if (id != SPA_PARAM_Format)
        return;
    Negotiated n;
    uint32_t mediaType = 0, mediaSubtype = 0;
    spa_video_info_raw info{};
    if (param && spa_format_parse(param, &mediaType, &mediaSubtype) >= 0 && mediaType == SPA_MEDIA_TYPE_video &&
        mediaSubtype == SPA_MEDIA_SUBTYPE_raw && spa_format_video_raw_parse(param, &info) >= 0) {
        n.format = formatOfSpa(info.format);
        n.size = QSize(int(info.size.width), int(info.size.height));
    }
    {
        QMutexLocker lock(&self->m_negotiatedMutex);
        self->m_negotiated = n;
    }
    if (n.format == Format::None || n.size.width() < 2 || n.size.height() < 2 || n.size.width() > MAX_SIDE ||
        n.size.height() > MAX_SIDE)
        return;
    LU_INFO("PipeWire camera format: {} {}x{}", formatName(n.format), n.size.width(), n.size.height());

    // Buffers must be described, or consumers receive empty ones.
    const Layout l = layoutOf(n.format, n.size.width(), n.size.height());
    uint8_t buffer[1024];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    const spa_pod* params[2];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
        SPA_POD_CHOICE_RANGE_Int(BUFFER_COUNT, 2, 2 * BUFFER_COUNT), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1),
        SPA_PARAM_BUFFERS_size, SPA_POD_Int(int(l.size)), SPA_PARAM_BUFFERS_stride, SPA_POD_Int(l.stride[0]),
        SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
        SPA_PARAM_META_size, SPA_POD_Int(int(sizeof(spa_meta_header)))));
    pw_stream_update_params(self->m_stream, params, 2);
}

void PipeWireCamera::onCoreInfo(void* data, const pw_core_info* info)
{
    auto* self = static_cast<PipeWireCamera*>(data);
    if (info && info->version)
        self->m_serverVersion = QString::fromUtf8(info->version).left(32);
}

void PipeWireCamera::onCoreDone(void* data, uint32_t id, int seq)
{
    auto* self = static_cast<PipeWireCamera*>(data);
    if (id == PW_ID_CORE && seq == self->m_syncSeq) {
        self->m_syncDone = true;
        pw_thread_loop_signal(self->m_loop, false);
    }
}

void PipeWireCamera::onCoreError(void* data, uint32_t id, int seq, int res, const char* message)
{
    auto* self = static_cast<PipeWireCamera*>(data);
    (void)seq;
    if (id != PW_ID_CORE)
        return;
    self->m_coreError = QString::fromUtf8(message ? message : "").left(200);
    if (self->m_coreError.isEmpty())
        self->m_coreError = QString::fromLocal8Bit(strerror(-res));
    if (self->m_open) {
        LU_ERROR("PipeWire camera lost its server: {}", self->m_coreError);
        // The connection is dead: it is torn down on the camera's own thread (the loop cannot stop
        // itself), and the owner reopens the camera once the server is back.
        QMetaObject::invokeMethod(
            self, [self, connection = self->m_connection.load()] { self->onServerLost(connection); },
            Qt::QueuedConnection);
    }
    pw_thread_loop_signal(self->m_loop, false);
}

void PipeWireCamera::onServerLost(int connection)
{
    if (!m_open || connection != m_connection)
        return; // closed or reconnected since
    closeConnection();
    emit lost();
}

void PipeWireCamera::onGlobal(void* data, uint32_t id, uint32_t, const char* type, uint32_t, const spa_dict* props)
{
    auto* self = static_cast<PipeWireCamera*>(data);
    if (!type || std::strcmp(type, PW_TYPE_INTERFACE_Link) != 0 || !props)
        return;
    const char* from = spa_dict_lookup(props, PW_KEY_LINK_OUTPUT_NODE);
    if (!from)
        return;
    self->m_links[id] = uint32_t(std::strtoul(from, nullptr, 10));
    self->updateConsumers();
}

void PipeWireCamera::onGlobalRemove(void* data, uint32_t id)
{
    auto* self = static_cast<PipeWireCamera*>(data);
    if (self->m_links.erase(id) > 0)
        self->updateConsumers();
}
