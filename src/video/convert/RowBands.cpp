#include "video/convert/RowBands.h"

#include <QSemaphore>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// What the caller and the pooled threads share for one run. A pooled thread that starts after the caller
// has taken every chunk finds none left and touches nothing but this, which it co-owns.
struct Job {
    std::atomic<int> next{0};
    int chunks = 0;
    int rows = 0;
    const std::function<void(int, int)>* work = nullptr; // valid while chunks remain unclaimed
    QSemaphore finished;                                 // one release per chunk done by a pooled thread

    int edge(int i) const { return i >= chunks ? rows : (rows * i / chunks) & ~1; }
};

} // namespace

RowBands::RowBands(int maxBands)
    : m_maxBands(std::clamp(std::min(maxBands, QThread::idealThreadCount()), 1, 16))
{
    m_pool.setMaxThreadCount(std::max(1, m_maxBands - 1));
    // Frames come every few tens of milliseconds; the threads stay rather than being made anew.
    m_pool.setExpiryTimeout(-1);
}

RowBands::~RowBands()
{
    m_pool.waitForDone();
}

void RowBands::run(int rows, int minRows, const std::function<void(int, int)>& work)
{
    const int bands = std::clamp(rows / std::max(1, minRows), 1, m_maxBands);
    if (bands <= 1) {
        work(0, rows);
        return;
    }
    // Rows go out in small chunks taken in turn, so that a pooled thread that wakes late (on a busy or
    // virtual machine, it can take milliseconds) only means the calling thread does more of them.
    auto job = std::make_shared<Job>();
    job->rows = rows;
    job->chunks = std::clamp(rows / std::max(1, minRows), bands, bands * 4);
    job->work = &work;
    for (int i = 1; i < bands; ++i) {
        m_pool.start([job] {
            for (int c; (c = job->next.fetch_add(1)) < job->chunks;) {
                (*job->work)(job->edge(c), job->edge(c + 1));
                job->finished.release();
            }
        });
    }
    int mine = 0;
    for (int c; (c = job->next.fetch_add(1)) < job->chunks; ++mine)
        work(job->edge(c), job->edge(c + 1));
    // Every chunk is claimed; wait for those the pooled threads are still working on.
    job->finished.acquire(job->chunks - mine);
}
