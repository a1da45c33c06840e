/*
 * Turns a command line into an Options. Declare ties each option to a field, and a field whose
 * option is not given keeps its default. Most options go through AddOption, whose converters
 * refuse a value by throwing std::invalid_argument; that becomes the parser's own validation
 * error, which ParseOptions prints as one line before it answers the exit code for a bad option.
 */
#include "app/Options.h"

#include <charconv>
#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/core/WallClock.h"
#include "engine/host/Host.h"

namespace tarvek {
namespace {

constexpr int kBadOptionExit = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

const std::vector<std::string> kScenes = {"game",       "game-hero-list", "animation", "battle-prototype",
                                          "camera-rig", "flocking",       "crowd",     "radar"};

const std::map<std::string, AdKitMode> kAdModes = {
    {"ok", AdKitMode::Ok}, {"nofill", AdKitMode::NoFill}, {"fail", AdKitMode::Fail}};

// The whole text has to be a number. For "12x" the reading stops at the x, short of the end, so
// the answer is nothing, as it is for an empty text or a value too large for Number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

engine::Int2 ParseSize(std::string_view text) {
    // For "540x960" cross is 3, so the width is read from "540" and the height from what follows
    // position 3. Without an x, cross is the text's length, the height's text is empty and the
    // height becomes 0.
    const std::size_t cross = std::min(text.find('x'), text.size());
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = ParseNumber<int>(text.substr(std::min(cross + 1, text.size()))).value_or(0);
    // A side that could not be read is 0 by now, so this one range check also refuses malformed
    // text.
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw std::invalid_argument("expected a size like 540x960, each side from 64 to 8192");
    }
    return {width, height};
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseNumber<std::uint64_t>(text)) return *seed;
    // Reached by negative numbers, which wrap around: -1 becomes 18446744073709551615. Both the
    // signed and the unsigned spelling of a seed are therefore accepted.
    if (const auto seed = ParseNumber<std::int64_t>(text)) return static_cast<std::uint64_t>(*seed);
    throw std::invalid_argument("expected a whole number");
}

// An option whose every value goes through `take`, which refuses one by throwing std::invalid_argument.
CLI::Option* AddOption(CLI::App& app, const std::string& name, const std::string& valueName, const std::string& help,
                       const std::function<void(const std::string&)>& take) {
    // Name and take are copied because the parser runs this during parse, long after AddOption has
    // returned.
    const auto takeAll = [name, take](const CLI::results_t& values) {
        try {
            for (const std::string& value : values) take(value);
        } catch (const std::invalid_argument& refusal) {
            throw CLI::ValidationError(name, refusal.what());
        }
        return true;
    };
    // Keeps every occurrence of a repeated option. All of them must be valid; for a single field
    // the last one wins, while --host gathers settings under different names.
    return app.add_option(name, takeAll, help)->type_name(valueName)->take_all();
}

void Declare(CLI::App& app, Program program, Options& options) {
    app.set_version_flag("--version", "Tarvek " TARVEK_VERSION);
    AddOption(app, "--data-dir", "DIR", "Where the save lives", [&](const std::string& dir) {
        if (dir.empty()) throw std::invalid_argument("expected a folder, not an empty text");
        options.dataDir = dir;
    });
    AddOption(app, "--lang", "en|zh", "The language; the system's unless given", [&](const std::string& code) {
        if (code != "en" && code != "zh") throw std::invalid_argument("expected en or zh");
        options.chinese = code == "zh";
    });
    AddOption(app, "--host", "NAME=VALUE", "A host setting, such as FreeAdFlag=true", [&](const std::string& setting) {
        const std::size_t equals = setting.find('=');
        // Splits at the first equals sign: "A=b=c" gives the name A and the value "b=c". An empty
        // name is refused here, but an empty value goes on to RefuseHostSetting.
        if (equals == 0 || equals == std::string::npos) throw std::invalid_argument("expected NAME=VALUE");
        const std::string name = setting.substr(0, equals);
        const std::string value = setting.substr(equals + 1);
        if (const auto refusal = engine::RefuseHostSetting(name, value)) throw std::invalid_argument(*refusal);
        options.hostFields[name] = value;
    });
    AddOption(app, "--ads", "ok|nofill|fail", "How the local ad kit answers", [&](const std::string& mode) {
        if (!kAdModes.contains(mode)) throw std::invalid_argument("expected ok, nofill or fail");
        options.ads = kAdModes.at(mode);
    });
    app.add_option("--scene", options.scene, "The first scene")->check(CLI::IsMember(kScenes))->take_last();
    AddOption(app, "--size", "WxH", "The window's size in pixels",
              [&](const std::string& size) { options.size = ParseSize(size); });
    AddOption(app, "--seed", "N", "Seeds every random generator",
              [&](const std::string& seed) { options.seed = ParseSeed(seed); });
    app.add_flag("--editor", options.editor, "Shows the authoring layer");
    app.add_flag("--verbose", options.verbose, "Writes the whole debug log to standard error too");

    // For the game itself the two options below are never declared, so the parser refuses them as
    // unknown.
    if (program != Program::Playtest) return;
    AddOption(app, "--now", "TIME", "The wall clock at the start, like 2026-01-05T08:00:00",
              [&](const std::string& now) {
                  // The result is dropped. The call comes first so that a time it throws on never
                  // reaches options.now.
                  engine::SimulatedClock::AtLocalTime(now.c_str());
                  options.now = now;
              });
    app.add_flag("--render", options.render, "Draws every frame");
}

}  // namespace

std::optional<int> ParseOptions(Program program, int argc, const char* const* argv, Options& options) {
    CLI::App app(program == Program::Game ? "Tarvek: recruit, merge and lead an army through the warring kingdoms."
                                          : "Tarvek without a window, steered from standard input.");
    Declare(app, program, options);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. Success derives from ParseError, so
        // it has to be caught first, or --help would be reported as a bad option. The exit call
        // prints the requested text and answers 0.
        return app.exit(request);
    } catch (const CLI::ParseError& failure) {
        std::cerr << app.get_name() << ": " << failure.what() << '\n';
        return kBadOptionExit;
    }
}

}  // namespace tarvek
