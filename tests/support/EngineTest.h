#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Scene.h"

namespace engine {

// What every test gets: an empty data folder, and the log caught in a list.
class SandboxTest : public ::testing::Test {
protected:
    SandboxTest();
    ~SandboxTest() override;

    // The number of log lines that contain the text.
    int Logged(std::string_view text) const;
    int Logged(Log::Level level, std::string_view text) const;

    // Writes straight into the save, as before a start. Only while nothing is running.
    void Plant(const std::map<std::string, std::string>& entries) const;

    // Fails the test if a callback has thrown or a text or an asset was missed, unless `faultsExpected` is set.
    void ExpectNoFaults() const;

    std::filesystem::path folder;
    SimulatedClock clock = SimulatedClock::AtLocalTime("2026-01-05T08:00:00");
    bool faultsExpected = false;

private:
    std::vector<std::pair<Log::Level, std::string>> log;
};

// A bare engine with the game's assets and an empty scene. It is running when the test begins.
class EngineTest : public SandboxTest {
protected:
    EngineTest();
    ~EngineTest() override;

    // Quit and Start keep the save, the clock and `hostFields`, and nothing else.
    void Start();
    void Quit();

    // At 60 frames a second, with the wall clock running along.
    void RunFrames(int count);
    void RunSeconds(float seconds);

    // Adds a file of the test's own, such as "scenes/test.json", to the assets.
    void WriteAsset(const std::string& file, const std::string& content);
    // Makes a node from the JSON of a template.
    Node& Build(const std::string& json);

    std::map<std::string, std::string> hostFields;
    // The files that were played, without folder and ending.
    std::vector<std::string> soundsPlayed;

private:
    struct Run;

    std::unique_ptr<Run> run;
    int builtCount = 0;
};

}  // namespace engine
