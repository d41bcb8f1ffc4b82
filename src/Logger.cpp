/*
 * Builds the console logger behind the LU_ macros, held in a static pointer that init() fills and
 * shutdown() empties.
 */
#include "Logger.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_color_sinks.h>

std::shared_ptr<spdlog::logger> Logger::s_logger;

void Logger::init(Level level)
{
    auto sink = std::make_shared<spdlog::sinks::stdout_color_sink_mt>(spdlog::color_mode::automatic);
    auto logger = std::make_shared<spdlog::logger>("lumenor", std::move(sink));
    logger->set_formatter(std::make_unique<spdlog::pattern_formatter>("[%H:%M:%S.%e] [%^%l%$] %v",
                                                                      spdlog::pattern_time_type::local, "\n"));
    // A level outside the range keeps spdlog's default; within it, each line that passes is also
    // flushed at once.
    if (level >= Trace && level <= Critical) {
        logger->set_level(static_cast<spdlog::level::level_enum>(level));
        logger->flush_on(static_cast<spdlog::level::level_enum>(level));
    }
    // register_logger() throws on a name already taken, so the drop lets init() run again.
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
