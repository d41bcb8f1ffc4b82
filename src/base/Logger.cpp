#include "base/Logger.h"

#include "base/LogBudgetSink.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <unistd.h>

namespace {

// "%*": the syslog priority as "<N>" (err 3 … debug 7), which journald reads off the start of each line
// of a service's or a desktop application's standard output.
class SyslogPriorityFlag : public spdlog::custom_flag_formatter {
public:
    void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override
    {
        static constexpr char kPriority[] = {'7', '7', '6', '4', '3', '3', '6'}; // trace … critical, off
        const char text[] = {'<', kPriority[msg.level], '>'};
        dest.append(text, text + sizeof text);
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<SyslogPriorityFlag>(); }
};

} // namespace

std::shared_ptr<spdlog::logger> Logger::s_logger;

void Logger::init(Level level)
{
    auto sink = std::make_shared<LogBudgetSink>(
        std::make_shared<spdlog::sinks::stdout_color_sink_mt>(spdlog::color_mode::automatic));
    auto logger = std::make_shared<spdlog::logger>("lumenor", std::move(sink));
    // A terminal gets coloured lines; a pipe or the journal gets the same lines behind their priority.
    auto formatter = std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::local, "\n");
    formatter->add_flag<SyslogPriorityFlag>('*');
    formatter->set_pattern(::isatty(STDOUT_FILENO) ? "[%H:%M:%S.%e] [%^%l%$] %v" : "%*[%H:%M:%S.%e] [%l] %v");
    logger->set_formatter(std::move(formatter));
    if (level >= Trace && level <= Critical) {
        logger->set_level(static_cast<spdlog::level::level_enum>(level));
        logger->flush_on(static_cast<spdlog::level::level_enum>(level));
    }
    spdlog::drop("lumenor");
    spdlog::register_logger(logger);
    s_logger = std::move(logger);
}

std::shared_ptr<spdlog::logger>& Logger::get()
{
    return s_logger;
}

void Logger::shutdown()
{
    s_logger.reset();
    spdlog::shutdown();
}
