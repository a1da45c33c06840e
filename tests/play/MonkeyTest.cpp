/*
 * Plays the game with random input, one run per seed, and checks the saved state after each deed.
 * A run plants its start, starts the game, then alternates one weighted deed with one round of
 * checks until enough game time has passed or a check fails. All choices come from one generator
 * seeded by the test parameter, and time is counted in frames added up across restarts.
 */
#include <algorithm>

#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/widgets/Inspection.h"
#include "support/PlayTest.h"
#include "support/Soak.h"
#include "tutorial/TutorialControl.h"

namespace tarvek {
namespace {

constexpr int kSeeds = 8;
constexpr double kHour = 3600;
constexpr float kSecondsBetweenRescues = 180;

// Does anything a hand and a phone can do, in any order, and checks after each deed what must always hold.
// The parameter is the seed; it also chooses how far into the game the monkey starts.
class MonkeyTest : public PlayTest, public ::testing::WithParamInterface<int> {
protected:
    // Seed 3, for example, plays in Chinese, opens "game-hero-list" and plants a save at
    // SceneLevel 24. Even seeds plant no save.
    void PlantStart() {
        options.chinese = GetParam() % 3 == 0;
        if (GetParam() % 4 == 3) options.scene = "game-hero-list";
        if (GetParam() % 2 == 0) return;

        std::map<std::string, std::string> saved = TutorialControl::SavedPastTutorial(false);
        // insert keeps a key that is already in the map, so these values only fill in what
        // SavedPastTutorial leaves out.
        saved.insert(
            {{"SceneLevel", std::to_string(GetParam() * 8)}, {"Coin", "900000000"}, {"Gem", "3000"}, {"Chip", "3000"}});
        PlantSave(saved);
    }

    void Act() {
        struct Deed {
            int weight;
            Action act;
        };
        const Deed deeds[] = {
            {360, [this] { TapControl(); }},
            {60, [this] { player->Tap(Anywhere()); }},
            {160, [this] { DragTo(AnyCell()); }},
            {30, [this] { DragTo(player->ClearAreaAt()); }},
            {30, [this] { Swipe(); }},
            {15, [this] { player->Press(AnyCell()); }},
            {15, [this] { player->Move(Anywhere()); }},
            {20, [this] { player->Release(); }},
            {10, [this] { player->Key(std::string(1, "AD12"[random.Range(0, 4)])); }},
            {200, [this] { Wait(random.Range(0.0f, 0.5f)); }},
            {80, [this] { Wait(random.Range(1.0f, 4.0f)); }},
            {10, [this] { player->Away(AnyAbsence()); }},
            {4, [this] { StartAgain(); }},
        };
        int total = 0;
        for (const Deed& deed : deeds) total += deed.weight;
        // The weights add up to 994. A draw of 400 drops to 40 after the first deed and to -20
        // after the second, which is then done. As the draw stays below the total, some deed
        // always takes it below zero.
        int draw = random.Range(0, total);
        std::ranges::find_if(deeds, [&draw](const Deed& deed) { return (draw -= deed.weight) < 0; })->act();
    }

    void CheckWhatAlwaysHolds() const {
        ExpectNoFaults();
        for (const char* balance : {"Coin", "Gem", "Chip", "ShopToken"}) EXPECT_GE(std::stoll(Saved(balance)), 0);

        const auto& cells = GameControl::Instance()->matrixMaker->gridList_Player;
        const bool firstFight = !cells.front().dataRecordFlag;
        // Until the first cell has its record flag set, the board is not compared with the save.
        if (firstFight) return;
        std::vector<MatrixDate> shown;
        for (const GridMessage& cell : cells) shown.push_back({cell.type, cell.level, cell.id});
        EXPECT_EQ(Saved("GridMessage"), ToJson(shown));
    }

    // Must be called before a player goes away, or its frames are missing from the count.
    float SecondsPlayed() {
        frames += player->TakeStats().milliseconds.size();
        return static_cast<float>(frames) * Player::kFrameSeconds;
    }

private:
    // Reaches 10 beyond each edge, so that some input lands outside the window.
    Vec2 Anywhere() {
        const Vec2 size{Screen::WindowSize()};
        return {random.Range(-10.0f, size.x + 10), random.Range(-10.0f, size.y + 10)};
    }

    Vec2 AnyCell() {
        const MatrixMaker& board = *GameControl::Instance()->matrixMaker;
        return player->CellAt(board.playerGridPosition[random.Range(0, board.playerGridActiveNum)]);
    }

    // A clock that was set back counts as an absence too.
    double AnyAbsence() {
        constexpr double kAbsences[] = {5, 130, kHour, 7 * kHour, 30 * kHour, 400 * 24 * kHour, -kHour, -50 * kHour};
        return kAbsences[random.Range(0, static_cast<int>(std::size(kAbsences)))];
    }

    // Two draws never share an argument list, whose order differs between compilers.
    void DragTo(Vec2 to) { player->Drag(AnyCell(), to); }

    void Swipe() {
        const Vec2 from = Anywhere();
        player->Drag(from, Anywhere());
    }

    // Sometimes twice, as an impatient finger would.
    void TapControl() {
        const std::vector<ReachableControl> controls = ReachableControls();
        // With nothing to tap, a frame is still played.
        if (controls.empty()) return player->Frame();
        const Vec2 at = Screen::ToWindow(controls[random.Range(0, static_cast<int>(controls.size()))].at);
        player->Tap(at);
        if (random.Range(0, 5) == 0) player->Tap(at);
    }

    void StartAgain() {
        constexpr AdKitMode kModes[] = {AdKitMode::Ok, AdKitMode::Ok, AdKitMode::NoFill, AdKitMode::Fail};
        // Called only to add this run's frames to the count before Quit.
        SecondsPlayed();
        Quit();
        // The clock moves while no game runs, unlike the Away deed.
        clock.Advance(AnyAbsence());
        // Ok stands twice, so it is drawn half the time.
        options.ads = kModes[random.Range(0, 4)];
        options.hostFields["FreeAdFlag"] = random.Range(0, 5) == 0 ? "true" : "false";
        // Drawn from the monkey's own generator, so the test parameter also settles the seed of
        // each restart.
        options.seed = random.Next();
        Start();
    }

    RandomGenerator random{static_cast<std::uint64_t>(GetParam())};
    std::size_t frames = 0;
};

TEST_P(MonkeyTest, NothingBreaksAndThereIsAlwaysAWayToPlayOn) {
    PlantStart();
    Start();
    // 360 seconds in the short form; in a soak 4500 for each of the 8 seeds, ten hours together.
    const float seconds = ShortOrSoak<float>(2 * kSecondsBetweenRescues, 10 * kHour / kSeeds);
    // The checks do not end the test themselves, so the loop stops at the first failure, close to
    // the deed that led to it.
    while (SecondsPlayed() < seconds && !HasFailure()) {
        Act();
        CheckWhatAlwaysHolds();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, ::testing::Range(0, kSeeds));

}  // namespace
}  // namespace tarvek
