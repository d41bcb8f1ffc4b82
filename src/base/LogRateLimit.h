#pragma once
// Limits how often one log statement writes: each call site owns one (a static in the logging macro);
// thread-safe.

#include <QElapsedTimer>
#include <cstdint>
#include <mutex>

class LogRateLimit {
public:
    // A site writes its first BURST lines of each one-second window; the rest are counted. Enough for
    // every line of an ordinary burst (a table of checks, a retry series), far below a flood's rate.
    static constexpr int BURST = 30;
    static constexpr int64_t WINDOW_MS = 1000;

    // True when the line may be written now. When a new window begins after lines were held back,
    // `heldBack` is set to their number so that the caller can report them once.
    bool admit(uint64_t& heldBack);

private:
    std::mutex m_mutex;
    QElapsedTimer m_windowStart;
    int m_written = 0;
    uint64_t m_held = 0;
};
