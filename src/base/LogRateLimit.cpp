/*
 * Admits calls against a fixed window under one mutex; a new window starts only when a call
 * arrives after the old one expired.
 */
#include "base/LogRateLimit.h"

bool LogRateLimit::admit(uint64_t& heldBack)
{
    heldBack = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_windowStart.isValid() || m_windowStart.elapsed() >= WINDOW_MS) {
        heldBack = m_held;
        m_held = 0;
        m_written = 0;
        m_windowStart.start();
    }
    if (m_written < BURST) {
        ++m_written;
        return true;
    }
    ++m_held;
    return false;
}
