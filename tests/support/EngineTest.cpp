/*
 * Gives a test a temporary folder, a captured log and, for the engine tests, an engine advanced by
 * hand in fixed frames. The folder, the clock, the host fields and the list of sounds live in the
 * fixture, while what belongs to one run lives in an object that a start builds and a quit
 * destroys. A test can therefore restart on the same save. The diagnostics are checked at each
 * quit of a run, before it is dropped.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Diagnostics.h"
#include "engine/host/Host.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr float kFrameSeconds = 1.0f / 60;
constexpr std::size_t kLogLinesShownOnFailure = 30;

class RecordingAudio final : public AudioDevice {
public:
    explicit RecordingAudio(std::vector<std::string>& played) : played(played) {}

    // What it records is what a device would play: the file is read first.
    void PlayStream(const fs::path& file, bool loop) override {
        AudioDevice::PlayStream(file, loop);
        played.push_back(file.stem());
    }
    void PlayOnce(const fs::path& file, float volume) override {
        AudioDevice::PlayOnce(file, volume);
        played.push_back(file.stem());
    }

private:
    std::vector<std::string>& played;
};

fs::path GameAssets() {
    return Platform::ProgramFolder().parent_path() / "assets";
}

}  // namespace

SandboxTest::SandboxTest() {
    // mkdtemp replaces the six X in place, so the path has to sit in a writable string.
    std::string name = fs::temp_directory_path() / "tarvek-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = name;
    Log::Redirect([this](Log::Level level, std::string_view text) { log.emplace_back(level, text); });
}

SandboxTest::~SandboxTest() {
    // The handler holds `this`, so it is taken out before the list it writes to is destroyed.
    Log::Redirect({});
    if (HasFailure()) {
        // Starts at the last 30 lines: at index 70 of 100, at index 0 of 12. The min keeps the
        // unsigned subtraction from wrapping.
        for (std::size_t i = log.size() - std::min(log.size(), kLogLinesShownOnFailure); i < log.size(); ++i) {
            std::cerr << "log: " << log[i].second << '\n';
        }
    }
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

int SandboxTest::Logged(std::string_view text) const {
    // A line has one level, so the three counts never overlap.
    return Logged(Log::Level::Info, text) + Logged(Log::Level::Warn, text) + Logged(Log::Level::Error, text);
}

int SandboxTest::Logged(Log::Level level, std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        log, [&](const auto& line) { return line.first == level && line.second.find(text) != std::string::npos; }));
}

void SandboxTest::Plant(const std::map<std::string, std::string>& entries) const {
    PreferenceStore store(folder / "save.db");
    for (const auto& [key, value] : entries) store.Write(key, value);
}

void SandboxTest::ExpectNoFaults() const {
    if (faultsExpected) return;
    const Diagnostics& diagnostics = Diagnostics::Current();
    EXPECT_THAT(diagnostics.faults, ::testing::IsEmpty());
    EXPECT_THAT(diagnostics.missingTexts, ::testing::IsEmpty());
    EXPECT_THAT(diagnostics.missingAssets, ::testing::IsEmpty());
}

// The members are built in this order, so the store, the host and the audio exist before the
// engine that is given them, and outlive it.
struct EngineTest::Run {
    explicit Run(EngineTest& test)
        : preferences(test.folder / "save.db"),
          host(test.folder),
          audio(test.soundsPlayed),
          engine({.assets = fs::exists(test.folder / "assets") ? test.folder / "assets" : GameAssets(),
                  .clock = test.clock,
                  .preferences = preferences,
                  .host = host,
                  .audio = audio,
                  .seed = 1}) {
        for (const auto& [name, value] : test.hostFields) host.SetField(name, value);
    }

    PreferenceStore preferences;
    Host host;
    RecordingAudio audio;
    Engine engine;
};

EngineTest::EngineTest() {
    Start();
}

EngineTest::~EngineTest() {
    Quit();
}

void EngineTest::Start() {
    // Assigning alone would build the new run while the old one still had save.db open.
    Quit();
    run = std::make_unique<Run>(*this);
}

void EngineTest::Quit() {
    // A test may quit by itself; the destructor's call then finds nothing to do.
    if (!run) return;
    run->engine.Quit();
    // Comes after the engine's own quit, so that faults raised while quitting count too.
    ExpectNoFaults();
    run.reset();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(kFrameSeconds);
        run->engine.Frame(kFrameSeconds);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to whole frames: 0.5 seconds is 30 of them.
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

// The test's files go into a tree of links to the real assets, made on first need.
void EngineTest::WriteAsset(const std::string& file, const std::string& content) {
    const fs::path assets = folder / "assets";
    if (!fs::exists(assets)) {
        fs::create_directory(assets);
        for (const auto& entry : fs::recursive_directory_iterator(GameAssets())) {
            const fs::path twin = assets / entry.path().lexically_relative(GameAssets());
            if (entry.is_directory()) {
                // The walk names a folder before its contents, so the parent of each twin is there
                // already.
                fs::create_directory(twin);
            } else {
                fs::create_symlink(entry.path(), twin);
            }
        }
    }
    fs::create_directories((assets / file).parent_path());
    // Removes the link first, as writing through it would change the real asset.
    fs::remove(assets / file);
    std::ofstream(assets / file, std::ios::binary) << content;
    // A run begun before the tree existed has the game's own folder as its root. Later starts find
    // the tree themselves.
    if (run) Assets::SetRoot(assets);
}

Node& EngineTest::Build(const std::string& json) {
    // The counter gives each template a file of its own, built1, built2 and so on, so none
    // replaces an earlier one.
    const std::string name = "built" + std::to_string(++builtCount);
    WriteAsset("prefabs/" + name + ".json", json);
    return Instantiate(Prefab(name));
}

}  // namespace engine
