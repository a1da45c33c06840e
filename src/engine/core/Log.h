#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

// The debug log, never shown to the player. Until a file is opened, standard error takes warnings and errors and
// nothing else.
namespace engine::Log {

enum class Level { Info, Warn, Error };

void Write(Level level, std::string_view text);

// Hands every line to `sink` in place of the file and standard error; an empty function restores them.
void Redirect(std::function<void(Level, std::string_view)> sink);

// While it lives, every line goes to `file`, and standard error takes warnings and errors, or every line when
// `mirror`. A file that has grown to kFileBytes becomes FILE.1, in place of the one before, so that the two stay small.
class File {
public:
    static constexpr std::size_t kFileBytes = std::size_t{1} << 20;

    File(const std::filesystem::path& file, bool mirror);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
};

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
