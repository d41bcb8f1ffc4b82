/*
 * Links a capture stream to a named PipeWire node and hands each dequeued buffer to a callback.
 * The constructor starts a loop thread, then builds and connects the stream under that loop's
 * lock. From then on the loop calls into Stream, where the format event stores the size that later
 * buffers are reported with.
 */
#include "PipeWireVideoReader.h"

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>

#include <atomic>

struct PipeWireVideoReader::Stream {
    std::function<void(const Buffer&)> onBuffer;
    pw_thread_loop* loop = nullptr;
    pw_stream* stream = nullptr;
    // PipeWire keeps a pointer to this table, so it has to live as long as the stream.
    pw_stream_events events{};
    std::atomic<int> width{0};
    std::atomic<int> height{0};

    void onParam(uint32_t id, const spa_pod* param)
    {
        spa_video_info_raw info{};
        // A null param means the format was cleared; the last size then stays.
        if (id == SPA_PARAM_Format && param && spa_format_video_raw_parse(param, &info) >= 0) {
            width = int(info.size.width);
            height = int(info.size.height);
        }
    }
    void onProcess()
    {
        pw_buffer* b = pw_stream_dequeue_buffer(stream);
        if (!b)
            return;
        const spa_data& d = b->buffer->datas[0];
        Buffer out;
        if (d.data && d.chunk) {
            // The filled bytes start at the chunk's offset: offset 64 and size 100 give bytes 64
            // to 163.
            out.data = static_cast<const uint8_t*>(d.data) + d.chunk->offset;
            out.size = d.chunk->size;
            out.stride = d.chunk->stride;
        }
        out.width = width;
        out.height = height;
        onBuffer(out);
        // Requeued only after the callback returns, so the data pointer is good only during that
        // call.
        pw_stream_queue_buffer(stream, b);
    }
};

PipeWireVideoReader::PipeWireVideoReader(const char* targetNode, uint32_t spaFormat,
                                         std::function<void(const Buffer&)> onBuffer)
    : m_stream(std::make_unique<Stream>())
{
    Stream& s = *m_stream;
    s.onBuffer = std::move(onBuffer);
    s.events.version = PW_VERSION_STREAM_EVENTS;
    s.events.process = [](void* d) { static_cast<Stream*>(d)->onProcess(); };
    s.events.param_changed = [](void* d, uint32_t id, const spa_pod* param) {
        static_cast<Stream*>(d)->onParam(id, param);
    };
    s.loop = pw_thread_loop_new("bench-reader", nullptr);
    pw_thread_loop_start(s.loop);
    // The loop thread already runs; the lock holds back its events until the stream pointer is set
    // and connected.
    pw_thread_loop_lock(s.loop);
    pw_properties* props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                             PW_KEY_MEDIA_ROLE, "Camera", PW_KEY_TARGET_OBJECT, targetNode, nullptr);
    s.stream = pw_stream_new_simple(pw_thread_loop_get_loop(s.loop), "bench-reader", props, &s.events, &s);
    // The format pod is built in here, so it must last until the connect call returns.
    uint8_t buffer[1024];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    const spa_rectangle minSize = SPA_RECTANGLE(1, 1), defSize = SPA_RECTANGLE(1920, 1080),
                        maxSize = SPA_RECTANGLE(8192, 8192);
    const spa_fraction minRate = SPA_FRACTION(0, 1), defRate = SPA_FRACTION(30, 1), maxRate = SPA_FRACTION(240, 1);
    const spa_pod* params[1] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format, SPA_POD_Id(spaFormat),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defSize, &minSize, &maxSize), SPA_FORMAT_VIDEO_framerate,
        SPA_POD_CHOICE_RANGE_Fraction(&defRate, &minRate, &maxRate)))};
    // Mapping the buffers is what gives onProcess a readable data pointer.
    pw_stream_connect(s.stream, PW_DIRECTION_INPUT, PW_ID_ANY,
                      pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS), params, 1);
    pw_thread_loop_unlock(s.loop);
}

PipeWireVideoReader::~PipeWireVideoReader()
{
    Stream& s = *m_stream;
    pw_thread_loop_lock(s.loop);
    pw_stream_destroy(s.stream);
    // Stopping joins the loop thread, which needs this lock to finish; holding it would deadlock.
    pw_thread_loop_unlock(s.loop);
    pw_thread_loop_stop(s.loop);
    pw_thread_loop_destroy(s.loop);
}
