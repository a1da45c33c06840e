#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::Log {
namespace {

std::function<void(Level, std::string_view)> redirection;

spdlog::logger MakeLogger() {
    spdlog::logger logger("log", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("[%l] %v");
    return logger;
}

}  // namespace

void Write(Level level, std::string_view text) {
    if (redirection) return redirection(level, text);

    static spdlog::logger logger = MakeLogger();
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(kLevels[static_cast<int>(level)], text);
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
    redirection = std::move(sink);
}

}  // namespace engine::Log
