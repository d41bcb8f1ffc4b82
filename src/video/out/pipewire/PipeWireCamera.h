// Lives on "lu-pipeline" (stream and registry events run on the "lumenor-camera" PipeWire loop); owned by
// AppController.
#pragma once

#include "video/FrameSink.h"
#include "video/convert/PlanarPacker.h"
#include "video/convert/PlanesToBgra.h"

#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct pw_thread_loop;
struct pw_context;
struct pw_core;
struct pw_registry;
struct pw_stream;

// Publishes the published pictures as a PipeWire camera: a Video/Source node that drives its graph at
// the phone's pace (one buffer per picture), which browsers reach through the Camera portal and
// GStreamer/OBS through pipewiresrc. No kernel module needed. Like the kernel device, a consumer keeps
// the size its link was made with: a new picture size is offered once no link holds the old one.
class PipeWireCamera : public QObject, public FrameSink {
    Q_OBJECT

public:
    static constexpr const char* NODE_NAME = "lumenor_camera";
    // Connecting, the first round trip and the node's registration each wait at most this long.
    static constexpr int CONNECT_TIMEOUT_MS = 3000;
    // Buffers shared with the consumers (a quarter second of slack at 30 fps); a picture that finds
    // none free is dropped, never waited for.
    static constexpr int BUFFER_COUNT = 8;
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    // The nominal rate offered; the real pace is one buffer per picture.
    static constexpr int NOMINAL_FPS = 30;
    // Largest side offered to consumers (a 8192x8192 YUY2 buffer is 128 MiB).
    static constexpr int MAX_SIDE = 8192;

    // Formats in the order they are offered (the first is the default a consumer gets).
    enum class Format { None, I420, Yuy2, Nv12 };

    explicit PipeWireCamera(QObject* parent);
    ~PipeWireCamera() override;

    QString name() const override;
    // Connects to the PipeWire server and publishes the node, then emits opened(ok); see FrameSink::open.
    bool open() override;
    void close() override;
    bool isOpen() const { return m_open; }

    // Links from the node to consumers, as the server's registry shows them.
    int consumers() const { return m_consumers.load(); }
    uint32_t nodeId() const { return m_nodeId.load(); }
    // Pictures written into a consumer's buffer, and pictures passed by without any work because no
    // consumer was streaming (or its format did not match the picture yet).
    uint64_t framesWritten() const { return m_written.load(); }
    uint64_t framesSkipped() const { return m_skipped.load(); }
    Format negotiatedFormat() const;
    static const char* formatName(Format f);

    // Pipeline thread: converts the picture straight into the next free buffer and sends it on.
    void consumeFrame(const Picture& picture) override;

signals:
    void opened(bool ok);
    void consumersChanged(int count);
    // The server went away (a crash, a restart): the camera has closed itself; open() again once the
    // server answers.
    void lost();

private:
    struct Hooks;
    struct Negotiated {
        Format format = Format::None;
        QSize size;
    };

    bool connectServer(QString& why);
    void closeConnection();
    void offerSize(QSize size);
    bool convertInto(uint8_t* dst, const Negotiated& n, const Picture& picture, QSize size);
    QImage fitInto(const Picture& picture, QSize held);
    void updateConsumers();
    void onServerLost(int connection);

    // Loop-thread callbacks.
    static void onStateChanged(void* data, int oldState, int state, const char* error);
    static void onParamChanged(void* data, uint32_t id, const struct spa_pod* param);
    static void onCoreInfo(void* data, const struct pw_core_info* info);
    static void onCoreDone(void* data, uint32_t id, int seq);
    static void onCoreError(void* data, uint32_t id, int seq, int res, const char* message);
    static void onGlobal(void* data, uint32_t id, uint32_t permissions, const char* type, uint32_t version,
                         const struct spa_dict* props);
    static void onGlobalRemove(void* data, uint32_t id);

    std::atomic<bool> m_open{false}; // written on the camera's thread, read on the loop thread too
    // Counts connections, so that news from a connection already replaced is ignored.
    std::atomic<int> m_connection{0};
    pw_thread_loop* m_loop = nullptr;
    pw_context* m_context = nullptr;
    pw_core* m_core = nullptr;
    pw_registry* m_registry = nullptr;
    pw_stream* m_stream = nullptr;
    std::unique_ptr<Hooks> m_hooks;

    // Written on the loop thread, read anywhere.
    std::atomic<int> m_state{0};
    std::atomic<int> m_consumers{0};
    std::atomic<uint32_t> m_nodeId{UINT32_MAX};
    std::atomic<uint64_t> m_written{0};
    std::atomic<uint64_t> m_skipped{0};
    mutable QMutex m_negotiatedMutex;
    Negotiated m_negotiated;
    // Loop thread only: link id -> the node it leaves from; the server's version and round-trip state.
    std::map<uint32_t, uint32_t> m_links;
    QString m_serverVersion;
    int m_syncSeq = -1;
    bool m_syncDone = false;
    QString m_coreError;

    // Pipeline thread only.
    QSize m_offered;
    QSize m_heldNoticed; // the held size last logged, so that the log says it once
    uint64_t m_sequence = 0;
    PlanarPacker m_packer;
    PlanarPacker::Route m_route;
    PlanesToBgra m_toBgra;          // planes as a full-size BGRA picture, for fitting into a held size
    std::vector<uint8_t> m_staging; // the next picture in the negotiated layout
};
