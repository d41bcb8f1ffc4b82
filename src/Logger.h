#pragma once
// Process-wide logging facade over one spdlog logger; usable from any thread between init and shutdown.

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

// Qt strings go into log messages as UTF-8.
template <>
struct fmt::formatter<QString> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(const QString& s, Ctx& ctx) const -> decltype(ctx.out())
    {
        const QByteArray utf8 = s.toUtf8();
        return fmt::formatter<std::string_view>::format(std::string_view(utf8.constData(), size_t(utf8.size())), ctx);
    }
};

template <>
struct fmt::formatter<QByteArray> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(const QByteArray& b, Ctx& ctx) const -> decltype(ctx.out())
    {
        return fmt::formatter<std::string_view>::format(std::string_view(b.constData(), size_t(b.size())), ctx);
    }
};

// The level is tested before the arguments are formatted, and every line carries its source location.
#define LU_LOG(lvl, ...)                                                                            \
    do {                                                                                            \
        const auto& lu_logger_ = ::Logger::get();                                                   \
        if (lu_logger_ && lu_logger_->should_log(lvl))                                              \
            lu_logger_->log(spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, lvl, __VA_ARGS__); \
    } while (0)

#define LU_TRACE(...) LU_LOG(spdlog::level::trace, __VA_ARGS__)
#define LU_DEBUG(...) LU_LOG(spdlog::level::debug, __VA_ARGS__)
#define LU_INFO(...) LU_LOG(spdlog::level::info, __VA_ARGS__)
#define LU_WARN(...) LU_LOG(spdlog::level::warn, __VA_ARGS__)
#define LU_ERROR(...) LU_LOG(spdlog::level::err, __VA_ARGS__)
#define LU_CRITICAL(...) LU_LOG(spdlog::level::critical, __VA_ARGS__)
