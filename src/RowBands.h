// Lives on the thread that calls run() ("lu-pipeline" on the video path); owned by the converter using it.
#pragma once

#include <QThreadPool>
#include <functional>

// Runs a loop over picture rows as bands side by side: the first band on the calling thread, the others
// on a private pool, so that nobody else's work can hold a frame up. Two bands are the useful most for a
// 1080p conversion on the machines measured: a pooled thread takes 0.25 ms (median) to 0.6 ms (p90) to
// wake on a shared VM, which eats what further bands would save.
class RowBands {
public:
    explicit RowBands(int maxBands = 2);
    ~RowBands();
    RowBands(const RowBands&) = delete;
    RowBands& operator=(const RowBands&) = delete;

    // Calls work(firstRow, endRow) over [0, rows) in bands of at least `minRows` rows, with even band
    // edges (4:2:0 row pairs stay together), and returns when every band is done.
    void run(int rows, int minRows, const std::function<void(int, int)>& work);

private:
    QThreadPool m_pool;
    int m_maxBands = 1;
};
