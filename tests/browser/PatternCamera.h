#pragma once
// A second camera on the test PipeWire server, as a USB webcam's node looks to a browser (Video/Source,
// role Camera, I420 at one size): it plays a PatternVideo's bare I420 frames over and over at 30 per
// second. A timer on its own PipeWire loop thread sends the frames, whatever the test's thread does;
// start and stop on the test's thread; owned by the test.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <atomic>
#include <memory>

struct pw_thread_loop;
struct pw_context;
struct pw_core;
struct pw_stream;
struct spa_pod;
struct spa_source;

namespace browsertest {

class PatternCamera {
public:
    static constexpr char kNodeName[] = "lumenor_test_pattern_camera";
    // What a browser lists as the camera's name (the node's description).
    static constexpr char kDescription[] = "Pattern Camera";

    PatternCamera();
    ~PatternCamera();
    // Empty once the node is on the server, otherwise what went wrong.
    QString start(const QString& rawI420, int width, int height);
    void stop();
    // Frames handed to a consumer so far.
    int sent() const { return m_sent.load(); }

private:
    struct Hooks;
    static void onStateChanged(void* self, int old, int state, const char* error);
    static void onParamChanged(void* self, uint32_t id, const spa_pod* param);
    static void onTick(void* self, uint64_t expirations);
    void sendNext();

    std::unique_ptr<Hooks> m_hooks;
    QByteArray m_frames;
    QSize m_size;
    qsizetype m_frameBytes = 0;
    qsizetype m_next = 0;
    std::atomic<int> m_state{0};
    std::atomic<int> m_sent{0};
    pw_thread_loop* m_loop = nullptr;
    pw_context* m_context = nullptr;
    pw_core* m_core = nullptr;
    pw_stream* m_stream = nullptr;
    spa_source* m_clock = nullptr;
};

} // namespace browsertest
