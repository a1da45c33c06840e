#include "engine/core/Log.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::Log {
namespace {

// Lines written before the file is open, such as the sound device's, wait for it; a program that never opens one
// keeps no more than these.
constexpr std::size_t kMostWaitingLines = 200;

struct WaitingLine {
    spdlog::log_clock::time_point time;
    spdlog::level::level_enum level;
    std::string text;
};

std::function<void(Level, std::string_view)> redirection;
std::vector<WaitingLine> waiting;
bool fileOpen = false;

std::shared_ptr<spdlog::sinks::sink> Terminal(bool everything) {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_st>();
    sink->set_pattern("[%l] %v");
    sink->set_level(everything ? spdlog::level::info : spdlog::level::warn);
    return sink;
}

spdlog::logger MakeLogger(std::vector<spdlog::sink_ptr> sinks) {
    spdlog::logger logger("log", sinks.begin(), sinks.end());
    logger.set_level(spdlog::level::info);
    // A line is in the file before the next one is made, however the program ends.
    logger.flush_on(spdlog::level::info);
    return logger;
}

spdlog::logger& Current() {
    static spdlog::logger logger = MakeLogger({Terminal(false)});
    return logger;
}

// Hands the lines that waited to the new sinks; the terminal has shown the warnings already.
void CatchUp(const std::vector<spdlog::sink_ptr>& sinks) {
    for (const WaitingLine& line : waiting) {
        const spdlog::details::log_msg message(line.time, {}, "log", line.level, line.text);
        for (const spdlog::sink_ptr& sink : sinks) {
            if (sink->should_log(line.level) && (sink != sinks.front() || line.level < spdlog::level::warn))
                sink->log(message);
        }
    }
    for (const spdlog::sink_ptr& sink : sinks) sink->flush();
    waiting.clear();
}

}  // namespace

void Write(Level level, std::string_view text) {
    if (redirection) return redirection(level, text);

    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const spdlog::level::level_enum named = kLevels[static_cast<int>(level)];
    if (!fileOpen && waiting.size() < kMostWaitingLines)
        waiting.push_back({spdlog::log_clock::now(), named, std::string(text)});
    Current().log(named, text);
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
    redirection = std::move(sink);
}

File::File(const std::filesystem::path& file, bool mirror) {
    std::vector<spdlog::sink_ptr> sinks{Terminal(mirror)};
    try {
        auto written = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, 1);
        written->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        sinks.push_back(std::move(written));
    } catch (const spdlog::spdlog_ex& failure) {
        Current() = MakeLogger(sinks);
        Warn("the debug log cannot be written to {}: {}", file.string(), failure.what());
        return;
    }
    CatchUp(sinks);
    fileOpen = true;
    Current() = MakeLogger(std::move(sinks));
}

File::~File() {
    fileOpen = false;
    Current() = MakeLogger({Terminal(false)});
}

}  // namespace engine::Log
