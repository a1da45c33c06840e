#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "ads/AdKitMode.h"
#include "engine/core/Math.h"

namespace tarvek {

// How a run is set up. What is left unset takes its default when the application starts.
struct Options {
    std::filesystem::path dataDir;
    std::optional<bool> chinese;
    std::map<std::string, std::string> hostFields;
    AdKitMode ads = AdKitMode::Ok;
    std::string scene = "game";
    std::optional<engine::Int2> size;
    std::optional<std::uint64_t> seed;
    bool editor = false;
    bool verbose = false;

    // Only the playtest driver takes these.
    std::string now;
    bool render = false;
};

enum class Program { Game, Playtest };

// Fills `options` from a command line. Answers an exit code when the program should end here: after --help or
// --version, or after a bad option, which gets one line on standard error.
std::optional<int> ParseOptions(Program program, int argc, const char* const* argv, Options& options);

}  // namespace tarvek
