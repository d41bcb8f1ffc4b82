#pragma once
// Process-wide logging facade over one spdlog logger; usable from any thread between init and shutdown.

#include "base/LogRateLimit.h"
#include "base/LogText.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <spdlog/spdlog.h>
#include <string_view>

class Logger {
public:
    // spdlog's numbering: trace, debug, info, warning, error, critical.
    enum Level { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };

    static void init(Level level);
    static std::shared_ptr<spdlog::logger>& get();
    static void shutdown();

private:
    static std::shared_ptr<spdlog::logger> s_logger;
};

// Qt strings go into log messages as UTF-8, control characters escaped (see LogText).
template <>
struct fmt::formatter<QString> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(const QString& s, Ctx& ctx) const -> decltype(ctx.out())
    {
        const QByteArray utf8 = LogText::escaped(s);
        return fmt::formatter<std::string_view>::format(std::string_view(utf8.constData(), size_t(utf8.size())), ctx);
    }
};

template <>
struct fmt::formatter<QByteArray> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(const QByteArray& b, Ctx& ctx) const -> decltype(ctx.out())
    {
        const QByteArray utf8 = LogText::escaped(b);
        return fmt::formatter<std::string_view>::format(std::string_view(utf8.constData(), size_t(utf8.size())), ctx);
    }
};

// The level is tested before the arguments are formatted, and every line carries its source location.
#define LU_LOG(lvl, ...)                                                                                               \
    do {                                                                                                               \
        const auto& lu_logger_ = ::Logger::get();                                                                      \
        if (lu_logger_ && lu_logger_->should_log(lvl))                                                                 \
            lu_logger_->log(spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, lvl, __VA_ARGS__);                \
    } while (0)

// As LU_LOG, but the site writes at most LogRateLimit::BURST lines a second and then reports how many
// it held back ("… N more in the last second"): a flood of bad input cannot flood the log.
#define LU_LOG_LIMITED(lvl, ...)                                                                                       \
    do {                                                                                                               \
        const auto& lu_logger_ = ::Logger::get();                                                                      \
        if (lu_logger_ && lu_logger_->should_log(lvl)) {                                                               \
            static ::LogRateLimit lu_limit_;                                                                           \
            const spdlog::source_loc lu_loc_{__FILE__, __LINE__, SPDLOG_FUNCTION};                                     \
            uint64_t lu_held_ = 0;                                                                                     \
            const bool lu_admit_ = lu_limit_.admit(lu_held_);                                                          \
            if (lu_held_ > 0)                                                                                          \
                lu_logger_->log(lu_loc_, lvl, "… {} more in the last second", lu_held_);                               \
            if (lu_admit_)                                                                                             \
                lu_logger_->log(lu_loc_, lvl, __VA_ARGS__);                                                            \
        }                                                                                                              \
    } while (0)

#define LU_TRACE(...) LU_LOG(spdlog::level::trace, __VA_ARGS__)
#define LU_DEBUG(...) LU_LOG(spdlog::level::debug, __VA_ARGS__)
#define LU_INFO(...) LU_LOG(spdlog::level::info, __VA_ARGS__)
// Warnings and errors are what bad input produces: they are rate-limited per call site.
#define LU_WARN(...) LU_LOG_LIMITED(spdlog::level::warn, __VA_ARGS__)
#define LU_ERROR(...) LU_LOG_LIMITED(spdlog::level::err, __VA_ARGS__)
#define LU_CRITICAL(...) LU_LOG_LIMITED(spdlog::level::critical, __VA_ARGS__)
// Info lines a peer can repeat at will (one per HELLO, per beacon ...).
#define LU_INFO_LIMITED(...) LU_LOG_LIMITED(spdlog::level::info, __VA_ARGS__)
