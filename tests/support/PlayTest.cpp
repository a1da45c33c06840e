/*
 * Runs the game through a player object on a save in the test's own folder, with waits, taps and
 * reads on top. That object exists only between a start and a quit: waits and taps need it,
 * planting needs it gone. A restart destroys it and builds another from the same options, clock
 * and folder, so what reached the folder is what carries over.
 */
#include "support/PlayTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/DataSave.h"
#include "engine/core/RunState.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Label.h"
#include "tutorial/TutorialControl.h"

namespace tarvek {
namespace {

constexpr float kStartMaskSeconds = 1.3f;
constexpr float kFadeSeconds = 0.25f;
// The kit's three seconds, the delay of the reward, and a fade.
constexpr float kVideoSeconds = 3.5f;

std::string KeyOf(const std::string& name) {
    return std::string(DataSave::projectName) + name;
}

}  // namespace

PlayTest::PlayTest() {
    // A test that wants other options sets them before Start, which hands them to the player.
    options.dataDir = folder;
    options.chinese = false;
    options.seed = 1;
}

PlayTest::~PlayTest() {
    // Ends the game here, while the base class still has the folder and the clock.
    Quit();
}

void PlayTest::PlantSave(const std::map<std::string, std::string>& values) const {
    std::map<std::string, std::string> entries;
    for (const auto& [name, text] : values) entries[KeyOf(name)] = text;
    Plant(entries);
}

void PlayTest::PlantVeteran() const {
    PlantSave(TutorialControl::SavedPastTutorial(true));
}

void PlayTest::Start() {
    Quit();
    player = std::make_unique<Player>(options, clock);
}

void PlayTest::StartAndSettle() {
    Start();
    Wait(kStartMaskSeconds);
}

void PlayTest::Quit() {
    if (player) ExpectNoFaults();
    player.reset();
}

void PlayTest::Restart(double secondsAway) {
    Quit();
    // The clock moves while no game runs, so the next start finds the time already gone.
    clock.Advance(secondsAway);
    StartAndSettle();
}

// A copy of the database and its log, taken between two commits, is what a kill would leave. The quit that follows
// writes more, so the copy is put back in place of its files.
void PlayTest::Kill() {
    namespace fs = std::filesystem;
    const fs::path kept = folder / "killed";
    fs::create_directories(kept);
    const auto copy = [](const fs::path& from, const fs::path& to) {
        // All three files go first, since a log or an index left from the other state would not
        // belong to the database put in. The index is not copied, as SQLite rebuilds it from the
        // log.
        for (const char* file : {"save.db", "save.db-wal", "save.db-shm"}) fs::remove(to / file);
        for (const char* file : {"save.db", "save.db-wal"}) {
            if (fs::exists(from / file)) fs::copy_file(from / file, to / file);
        }
    };
    copy(folder, kept);
    Quit();
    copy(kept, folder);
}

void PlayTest::KillAndRestart(double secondsAway) {
    Kill();
    clock.Advance(secondsAway);
    StartAndSettle();
}

void PlayTest::Wait(float seconds) {
    player->Wait(seconds);
}

void PlayTest::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each frame and once more after the last. One that already
    // holds runs no frame, and a limit of zero throws unless it holds.
    for (int frames = CeilToInt(limitSeconds / Player::kFrameSeconds); !condition(); --frames) {
        if (frames == 0) throw std::runtime_error(fmt::format("waited {} s in vain", limitSeconds));
        player->Frame();
    }
}

void PlayTest::Tap(const std::string& path) {
    if (!CanTap(path)) throw std::runtime_error(path + " cannot be tapped now");
    player->Tap(player->At(Scene::Get(path)));
    Wait(kFadeSeconds);
}

void PlayTest::TapAndWatch(const std::string& path) {
    Tap(path);
    Wait(kVideoSeconds);
}

bool PlayTest::CanTap(const std::string& path) const {
    // Being in the scene is not enough: the node has to be among the controls within reach.
    return std::ranges::count(ReachableControls(), Scene::Find(path), &ReachableControl::node) > 0;
}

std::string PlayTest::Text(const std::string& path) const {
    return Scene::Get<Label>(path).Text();
}

bool PlayTest::Shows(const std::string& text) const {
    return std::ranges::any_of(VisibleLabels(),
                               [&](const VisibleLabel& label) { return label.text.find(text) != std::string::npos; });
}

std::string PlayTest::Saved(const std::string& name) const {
    // A running game answers through its own store. After a quit the file is opened just for this
    // read.
    if (player) return Provided<PreferenceStore>().Read(KeyOf(name));
    return PreferenceStore(folder / "save.db").Read(KeyOf(name));
}

std::vector<std::string> PlayTest::Analytics() const {
    std::vector<std::string> names;
    std::ifstream file(folder / "analytics.jsonl");
    // Each line is a JSON object. Without a file the list is empty; a line that does not parse, or
    // has no name, throws.
    for (std::string line; std::getline(file, line);) names.push_back(nlohmann::json::parse(line).at("name"));
    return names;
}

}  // namespace tarvek
