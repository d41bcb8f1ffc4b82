/*
 * Splits a row range into bands, runs the first on the caller and the rest on a pool, and waits on
 * a semaphore until all are done.
 */
#include "RowBands.h"

#include <QSemaphore>
#include <QThread>
#include <algorithm>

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
    // Inner edges round down to even rows: 1078 rows in two bands meet at 538, not 539.
    auto edge = [&](int i) { return i >= bands ? rows : (rows * i / bands) & ~1; };
    QSemaphore done;
    for (int i = 1; i < bands; ++i) {
        m_pool.start([&, i] {
            work(edge(i), edge(i + 1));
            done.release();
        });
    }
    work(0, edge(1));
    // The jobs hold references to this call's locals, so returning earlier would leave them
    // dangling.
    done.acquire(bands - 1);
}
