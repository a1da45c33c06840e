#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// The machine cannot give the game something it needs. The text is one line, fit to show to the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// There is no display to open a window on, or none that answers.
class NoDisplayError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// What the operating system knows.
namespace Platform {

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// The user's own folder for an application's files; it is made if need be.
std::filesystem::path UserDataFolder(const char* application);

// The user's first language, as a code such as "en" or "zh"; empty when unknown.
std::string Language();

void OpenLink(const std::string& link);

}  // namespace Platform
}  // namespace engine
