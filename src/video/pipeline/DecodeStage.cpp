/*
 * Runs one job at a time on its own thread; m_busy, set by start() and cleared after the job,
 * releases wait().
 */
#include "video/pipeline/DecodeStage.h"

#include <pthread.h>

// The thread enters run() at once, so m_thread is declared after the members it uses.
DecodeStage::DecodeStage()
    : m_thread([this] { run(); })
{}

DecodeStage::~DecodeStage()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void DecodeStage::start(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_job = std::move(job);
        m_busy = true;
    }
    m_wake.notify_all();
}

void DecodeStage::wait()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return !m_busy; });
}

void DecodeStage::run()
{
    pthread_setname_np(pthread_self(), "lu-decode");
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || (m_busy && m_job); });
        // Quitting wins: a job not yet taken is dropped, a running one finishes first.
        if (m_quit)
            return;
        std::function<void()> job = std::move(m_job);
        m_job = nullptr;
        lock.unlock();
        job();
        lock.lock();
        m_busy = false;
        m_wake.notify_all();
    }
}
