/*
 * Runs one thread per slot, and a slot carries one picture at a time through Idle, Queued,
 * Decoding, Done and back to Idle. start() fills an idle slot and appends it to m_order; the
 * slot's thread decodes it; takeOldest() looks at the front of m_order alone, which keeps pictures
 * in their starting order even when a later one finishes first. m_mutex guards the states, m_order
 * and m_quit, but is released while a picture decodes.
 */
#include "video/pipeline/JpegFrameThreads.h"

#include "video/decode/JpegDecoder.h"

#include <pthread.h>
#include <thread>

extern "C" {
#include <libavutil/frame.h>
}

struct JpegFrameThreads::Slot {
    enum class State { Idle, Queued, Decoding, Done };
    // One band, no path budget: the picture's own thread is its whole share.
    JpegDecoder decoder{1, 0};
    FrameData frame;
    AVFrame* planes = av_frame_alloc();
    bool decoded = false;
    State state = State::Idle;
    std::thread thread;

    ~Slot() { av_frame_free(&planes); }
};

JpegFrameThreads::JpegFrameThreads(int threads, std::function<void()> onDecoded)
    : m_onDecoded(std::move(onDecoded))
{
    for (int i = 0; i < std::max(1, threads); ++i)
        m_slots.push_back(std::make_unique<Slot>());
    // The threads start once all members are set up, and each keeps a plain pointer to its slot:
    // the slots are held by unique_ptr, so they stay put.
    for (auto& slot : m_slots)
        slot->thread = std::thread([this, s = slot.get()] { run(*s); });
}

JpegFrameThreads::~JpegFrameThreads()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    // A thread in the middle of a picture finishes it and still calls m_onDecoded before it sees
    // m_quit, so what the callback uses must outlive the joins below.
    m_wake.notify_all();
    for (auto& slot : m_slots)
        slot->thread.join();
}

int JpegFrameThreads::pending() const
{
    std::lock_guard lock(m_mutex);
    return int(m_order.size());
}

void JpegFrameThreads::start(const FrameData& frame)
{
    {
        std::lock_guard lock(m_mutex);
        for (auto& slot : m_slots) {
            if (slot->state != Slot::State::Idle)
                continue;
            slot->frame = frame;
            slot->state = Slot::State::Queued;
            m_order.push_back(slot.get());
            break;
        }
    }
    // All threads wait on the one m_wake, so notify_one could wake a thread whose slot has no work
    // and leave the picture lying.
    m_wake.notify_all();
}

bool JpegFrameThreads::takeOldest(FrameData& frame, AVFrame* planes, bool& decoded, bool wait)
{
    std::unique_lock lock(m_mutex);
    if (m_order.empty())
        return false;
    Slot* slot = m_order.front();
    if (wait)
        m_done.wait(lock, [slot] { return slot->state == Slot::State::Done; });
    else if (slot->state != Slot::State::Done)
        return false;
    m_order.pop_front();
    frame = std::move(slot->frame);
    slot->frame = FrameData();
    decoded = slot->decoded;
    // av_frame_move_ref overwrites its target without releasing it, so the caller's old planes go
    // first; after a failed decode the caller is left with an empty frame.
    av_frame_unref(planes);
    if (decoded)
        av_frame_move_ref(planes, slot->planes);
    av_frame_unref(slot->planes);
    slot->state = Slot::State::Idle;
    return true;
}

void JpegFrameThreads::discard()
{
    AVFrame* planes = av_frame_alloc();
    FrameData frame;
    bool decoded = false;
    while (takeOldest(frame, planes, decoded, true)) {
    }
    av_frame_free(&planes);
}

void JpegFrameThreads::run(Slot& slot)
{
    pthread_setname_np(pthread_self(), "lu-jpeg-frame");
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_quit || slot.state == Slot::State::Queued; });
        if (m_quit)
            return;
        slot.state = Slot::State::Decoding;
        // QByteArray shares its data, so this copies no picture bytes yet keeps them alive while
        // the lock is released.
        const QByteArray data = slot.frame.data;
        lock.unlock();
        // The slot's decoder and planes are this thread's until the state says Done.
        const bool decoded = slot.planes && slot.decoder.decodePlanes(data, slot.planes);
        lock.lock();
        slot.decoded = decoded;
        slot.state = Slot::State::Done;
        m_done.notify_all();
        // The callback runs unlocked, so it may call methods that take m_mutex. A start() that
        // comes in meanwhile is not lost: the wait checks the state before it sleeps.
        lock.unlock();
        m_onDecoded();
        lock.lock();
    }
}
