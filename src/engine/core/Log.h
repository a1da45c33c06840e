#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

// The debug log. It goes to standard error and is never shown to the player.
namespace engine::Log {

enum class Level { Info, Warn, Error };

void Write(Level level, std::string_view text);

// Hands every line to `sink` in place of standard error; an empty function restores the default.
void Redirect(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
