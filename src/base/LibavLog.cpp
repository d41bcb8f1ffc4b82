#include "base/LibavLog.h"

#include "base/Logger.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>

#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>

extern "C" {
#include <libavutil/log.h>
}

namespace {

spdlog::level::level_enum levelOf(int avLevel)
{
    if (avLevel <= AV_LOG_FATAL)
        return spdlog::level::critical;
    if (avLevel <= AV_LOG_ERROR)
        return spdlog::level::err;
    if (avLevel <= AV_LOG_WARNING)
        return spdlog::level::warn;
    if (avLevel <= AV_LOG_INFO)
        return spdlog::level::info;
    if (avLevel <= AV_LOG_DEBUG)
        return spdlog::level::debug;
    return spdlog::level::trace;
}

// "[h264 @ 0x55d0c0e4a2c0] text" without the context's address, which differs per decoder and run.
QByteArray withoutAddress(QByteArray line)
{
    if (line.startsWith('[')) {
        const qsizetype at = line.indexOf(" @ 0x");
        const qsizetype close = line.indexOf(']');
        if (at > 0 && close > at)
            line.remove(at, close - at);
    }
    return line;
}

// The message with its numbers taken out: "concealing 12 DC, 12 AC" and "concealing 3 DC, 3 AC" repeat.
QByteArray kindOf(const QByteArray& line)
{
    QByteArray kind;
    kind.reserve(line.size());
    for (const char c : line) {
        if (c >= '0' && c <= '9') {
            if (!kind.endsWith('#'))
                kind.append('#');
        } else {
            kind.append(c);
        }
    }
    return kind;
}

struct Repeats {
    QElapsedTimer window;
    quint64 held = 0;
};

std::mutex g_mutex;
QHash<QByteArray, Repeats> g_repeats; // by kindOf(), under g_mutex

// True when the line may be written now; `held` tells how many like it were held back before.
bool admit(const QByteArray& kind, quint64& held)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_repeats.size() >= LibavLog::MAX_TRACKED_MESSAGES && !g_repeats.contains(kind))
        g_repeats.clear();
    Repeats& r = g_repeats[kind];
    if (r.window.isValid() && r.window.elapsed() < LogRateLimit::WINDOW_MS) {
        ++r.held;
        return false;
    }
    held = r.held;
    r.held = 0;
    r.window.start();
    return true;
}

void callback(void* context, int avLevel, const char* format, va_list args)
{
    if (avLevel > av_log_get_level())
        return;
    const auto& logger = Logger::get();
    const spdlog::level::level_enum level = levelOf(avLevel);
    if (!logger || !logger->should_log(level))
        return;
    // libav may build one line from several calls; each thread collects its own.
    thread_local std::string pending;
    thread_local int printPrefix = 1;
    char piece[LibavLog::MAX_LINE_BYTES];
    av_log_format_line2(context, avLevel, format, args, piece, sizeof piece, &printPrefix);
    if (pending.size() < size_t(LibavLog::MAX_LINE_BYTES))
        pending += piece;
    if (pending.empty() || (pending.back() != '\n' && std::strchr(piece, '\n') == nullptr))
        return;
    QByteArray line = withoutAddress(QByteArray::fromStdString(pending).trimmed());
    pending.clear();
    if (line.isEmpty())
        return;
    quint64 held = 0;
    if (!admit(kindOf(line), held))
        return;
    if (held > 0)
        logger->log(level, "libav: {} (and {} more like it in the last second)", line, held);
    else
        logger->log(level, "libav: {}", line);
}

} // namespace

void LibavLog::install()
{
    av_log_set_callback(callback);
}
