// Runs on its own thread, "lu-decode"; owned by FramePipeline, which starts a job and waits for it from
// "lu-pipeline". What a job touches belongs to that thread from start() until wait() returns.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The first stage of the H.264 road: it decodes access unit N+1 while "lu-pipeline" converts, shapes
// and writes picture N, so a backlog drains at the pace of the slower stage instead of their sum. One
// job at a time; the pipeline joins it before it looks at the decoder again, so the order of pictures,
// resets and key-frame requests stay on "lu-pipeline" as they were.
class DecodeStage {
public:
    DecodeStage();
    ~DecodeStage();
    DecodeStage(const DecodeStage&) = delete;
    DecodeStage& operator=(const DecodeStage&) = delete;

    // Hands `job` to the stage's thread; at most one job runs, so start() follows a wait().
    void start(std::function<void()> job);
    // Returns once the job started last has finished (at once when none is running).
    void wait();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<void()> m_job;
    bool m_busy = false;
    bool m_quit = false;
    std::thread m_thread;
};
