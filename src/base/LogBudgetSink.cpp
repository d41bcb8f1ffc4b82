/*
 * Meters message bytes in front of another sink: sink_it_ forwards a line or merely counts it,
 * while flushing and formatting pass straight through. The counters need no lock of their own
 * because base_sink holds its mutex around these calls.
 */
#include "base/LogBudgetSink.h"

#include <fmt/format.h>

LogBudgetSink::LogBudgetSink(std::shared_ptr<spdlog::sinks::sink> target)
    : m_target(std::move(target))
{}

void LogBudgetSink::sink_it_(const spdlog::details::log_msg& msg)
{
    if (!m_window.isValid() || m_window.elapsed() >= WINDOW_MS) {
        m_window.start();
        m_bytes = 0;
        // No timer runs here: the report waits for the next line, however late that comes.
        if (m_heldLines > 0) {
            const std::string text = fmt::format("Log over {} bytes a second: {} lines ({} bytes) held back",
                                                 BYTES_PER_SECOND, m_heldLines, m_heldBytes);
            spdlog::details::log_msg report(msg.source, msg.logger_name, spdlog::level::warn, text);
            m_target->log(report);
            m_bytes += int64_t(text.size());
            m_heldLines = 0;
            m_heldBytes = 0;
        }
    }
    const int64_t size = int64_t(msg.payload.size());
    // With 262000 of 262144 bytes used, a 200-byte line is held but a later 100-byte one still
    // passes.
    if (m_bytes + size > BYTES_PER_SECOND) {
        ++m_heldLines;
        m_heldBytes += uint64_t(size);
        return;
    }
    m_bytes += size;
    m_target->log(msg);
}

void LogBudgetSink::flush_()
{
    m_target->flush();
}

void LogBudgetSink::set_pattern_(const std::string& pattern)
{
    m_target->set_pattern(pattern);
}

void LogBudgetSink::set_formatter_(std::unique_ptr<spdlog::formatter> formatter)
{
    m_target->set_formatter(std::move(formatter));
}
