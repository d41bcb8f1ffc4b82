#pragma once
// Bounds the bytes per second that reach the process log; owned by the logger (Logger::init), called
// from any thread (spdlog's sink mutex).

#include <QElapsedTimer>
#include <cstdint>
#include <memory>
#include <mutex>
#include <spdlog/sinks/base_sink.h>

// Passes lines on to `target` until BYTES_PER_SECOND of messages went out in the current second; the
// rest of that second is counted, not written, and the first line of a later second reports the count.
// Each call site is limited on its own (LogRateLimit), but many sites, or long lines, add up: a peer
// repeating a long text could otherwise write hundreds of megabytes to the terminal and the journal.
class LogBudgetSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    static constexpr int64_t BYTES_PER_SECOND = 256 * 1024;
    static constexpr int64_t WINDOW_MS = 1000;

    explicit LogBudgetSink(std::shared_ptr<spdlog::sinks::sink> target);

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override;
    void set_pattern_(const std::string& pattern) override;
    void set_formatter_(std::unique_ptr<spdlog::formatter> formatter) override;

private:
    std::shared_ptr<spdlog::sinks::sink> m_target;
    QElapsedTimer m_window;
    int64_t m_bytes = 0;
    uint64_t m_heldLines = 0;
    uint64_t m_heldBytes = 0;
};
