// Lives on the thread that calls run() ("lu-pipeline" on the video path); owned by the converter using it.
#pragma once

#include <QThreadPool>
#include <functional>

// Runs a loop over picture rows on the calling thread and on threads of a private pool (so that nobody
// else's work can hold a frame up), in chunks that each thread takes in turn. A pooled thread takes a
// good part of a 1080p conversion's time to wake on a shared machine, so two threads are the useful most
// there, and a late one never holds the caller back by more than a chunk.
class RowBands {
public:
    explicit RowBands(int maxBands = 2);
    ~RowBands();
    RowBands(const RowBands&) = delete;
    RowBands& operator=(const RowBands&) = delete;

    // Calls work(firstRow, endRow) over [0, rows) in chunks of at least `minRows` rows, with even chunk
    // edges (4:2:0 row pairs stay together), and returns when every chunk is done. `work` may run on
    // several threads at once, for disjoint rows.
    void run(int rows, int minRows, const std::function<void(int, int)>& work);

private:
    QThreadPool m_pool;
    int m_maxBands = 1;
};
