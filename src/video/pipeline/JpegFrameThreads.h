// Runs threads of its own, "lu-jpeg-frame"; owned by FramePipeline, which starts pictures and takes them back on
// "lu-pipeline" (every method but the constructor's callback is for that thread).
#pragma once

#include "network/FrameData.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct AVFrame;

// Decodes whole MJPEG pictures to their planes (JpegDecoder::decodePlanes, one band each) on a few threads,
// picture N+1 beside picture N, for pictures one thread cannot decode within a frame's interval. Unlike
// bands, no coded data is read twice, and a picture costs what it costs on one thread. Pictures come back
// in the order they were started, each once it is decoded and every one before it was taken.
class JpegFrameThreads {
public:
    // `onDecoded` runs on a frame thread after each picture: it may only post to the owner's thread.
    JpegFrameThreads(int threads, std::function<void()> onDecoded);
    ~JpegFrameThreads();
    JpegFrameThreads(const JpegFrameThreads&) = delete;
    JpegFrameThreads& operator=(const JpegFrameThreads&) = delete;

    int threadCount() const { return int(m_slots.size()); }
    // Pictures started and not taken back yet.
    int pending() const;
    bool hasFreeThread() const { return pending() < threadCount(); }
    // Hands `frame` to a free thread; hasFreeThread() must be true.
    void start(const FrameData& frame);
    // The oldest picture started, once decoded (with `wait`, after waiting for it): true, with its
    // `frame`; `decoded` tells whether `planes` now holds its planes (false: the raw route declined or
    // failed it, and the caller decodes it another way). False when nothing was started, or without
    // `wait` when the oldest is not decoded yet.
    bool takeOldest(FrameData& frame, AVFrame* planes, bool& decoded, bool wait);
    // Waits for every picture started and drops them.
    void discard();

private:
    struct Slot;
    void run(Slot& slot);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake; // a slot got work, or the threads are to quit
    std::condition_variable m_done; // a slot finished its picture
    std::vector<std::unique_ptr<Slot>> m_slots;
    std::deque<Slot*> m_order; // started slots, oldest first
    std::function<void()> m_onDecoded;
    bool m_quit = false;
};
