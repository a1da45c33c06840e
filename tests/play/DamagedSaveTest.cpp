/*
 * Spoils one saved value at a time and checks that the game still starts, keeps the other values
 * and can begin a fight. The test runs once for each entry of kSavedNames. It lets the game
 * produce a sound save, has Damages derive broken texts from the one value, and plants the sound
 * save with each of them in turn. After the start the new save is compared with the sound one,
 * leaving out the spoilt value and its followers.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "engine/core/RunState.h"
#include "engine/storage/PreferenceStore.h"
#include "playtest/Pupil.h"
#include "support/PlayTest.h"

namespace tarvek {
namespace {

struct SavedName {
    const char* name;
    // Values that the rules themselves change when this one changes.
    std::set<std::string> followers = {};
};

// GoogleTest finds this by its name and namespace. The printed text becomes part of the test's
// name, so it has to be unique and made of letters, digits and underscores.
void PrintTo(const SavedName& saved, std::ostream* out) {
    *out << saved.name;
}

// Both sets are copied into kSavedNames, so they have to be defined before it: within a file such
// objects are initialised in order.
const std::set<std::string> kShop = {"ShopItemMessages", "ShopRound"};
const std::set<std::string> kEnemies = {"EnemyMatrixData", "MatrixDataSceneLevels"};

// Best levels: Shield 7, Archer 2 and Cavalry 2, and the other kinds unlocked.
constexpr const char* kBestLevels =
    R"([{"type":0,"buyTime":12,"unlockLevel":7},{"type":1,"buyTime":3,"unlockLevel":2},)"
    R"({"type":2,"buyTime":0,"unlockLevel":1},{"type":3,"buyTime":0,"unlockLevel":1},)"
    R"({"type":4,"buyTime":1,"unlockLevel":2}])";

// clang-format off
const SavedName kSavedNames[] = {
    {"Coin"}, {"Gem"}, {"Chip"}, {"ShopToken"}, {"ScenePlayCount"}, {"GridOpenNum"}, {"GridOpenAddNum"},
    {"GridMessage"}, {"HelperMatrix"}, {"RoleCard"}, {"HerosCardMessage"}, {"ShopItemMessages"}, {"FirstStartGame"},
    {"EnterRoleCard"}, {"GameEndReward"}, {"OfflineTime"}, {"OfflineAwayTime"}, {"GridOpenAddNumAskTime"}, {"SceneInterstitialCount"}, {"EnemyMatrixData"}, {"SceneIndex"},
    {"DailyTime"}, {"DailyDay"}, {"DailyCoinGetRecords"}, {"DailyCoinGetDates"}, {"DailyCoinRewardGetDay"},
    {"MissionProgressDatas"}, {"TutorialFlow"}, {"HeroSkillAndReviveFlag"}, {"WatchVideoTime"},
    {"RoleBuyMessage", {"RoleCard", "Coin"}},
    {"CoinEarnSpeedUpTimeLeft", {"Coin"}},
    {"SceneLevel", kEnemies}, {"MatrixDataSceneLevels", kEnemies},
    {"ShopRefreshTimeOffset", kShop}, {"ShopRound", kShop}, {"GameInitTimeStamp", kShop},
    {"MissionDay", {"MissionProgressDatas"}},
    {"DailyMessage",
     {"MissionDay", "MissionProgressDatas", "DailyCoinGetRecords", "DailyCoinGetDates", "DailyCoinRewardGetDay",
      "WatchVideoTime"}},
};
// clang-format on

// The ways in which a sound text is spoilt.
std::set<std::string> Damages(const std::string& sound) {
    // These replace the whole text: broken JSON, null, an empty list, and a list with elements of
    // the wrong kind.
    std::set<std::string> damages = {"{oops", "null", "[]", "[null,7]"};
    const std::regex number(R"(-?[\d.]+)");
    for (const char* wrong : {"-7", "99", "2147483647", "9223372036854775807"}) {
        // All numbers in the text are replaced at once, so "[1,2]" becomes "[-7,-7]", then
        // "[99,99]", and so on up to the largest 32-bit and 64-bit integers.
        damages.insert(std::regex_replace(sound, number, wrong));
    }
    if (sound.starts_with('[')) {
        const std::string elements = sound.substr(1, sound.size() - 2);
        // A list that is too long: "[true,false]" becomes "[true,false,true,false]".
        damages.insert(fmt::format("[{0},{0}]", elements));
        // A list cut to its first element. Objects contain commas of their own, so between them
        // the cut is made at ",{". With a single element nothing is found and the text stays as it
        // was.
        damages.insert(fmt::format("[{}]", elements.substr(0, elements.find(elements[0] == '{' ? ",{" : ","))));
    }
    // Some of the changes may give back the sound text, for instance when it holds no number. That
    // is no damage and is dropped.
    damages.erase(sound);
    return damages;
}

class DamagedSaveTest : public PlayTest, public ::testing::WithParamInterface<SavedName> {
protected:
    using Save = std::map<std::string, std::string>;

    Save WholeSave() const {
        Save save;
        // The store's keys begin with the project name. Without it they match kSavedNames and can
        // be handed back to PlantSave.
        for (const auto& [key, text] : Provided<PreferenceStore>().All())
            save[key.substr(DataSave::projectName.size())] = text;
        return save;
    }

    // A game far enough along for its enemies to be generated, with few values left at their defaults. Its best
    // Shield has opened three cells, and units stand on the last two of them.
    Save MakeSoundSave() {
        using enum RoleType;
        std::vector<MatrixDate> board;
        // A cell's id is also its index in the list, which is what lets the units be placed by id
        // below.
        for (int id = 0; id < 25; ++id) board.push_back({None, 0, id});
        for (const MatrixDate& unit :
             {MatrixDate{Shield, 1, 1}, {Shield, 1, 2}, {Shield, 1, 3}, {Archer, 2, 12}, {Cavalry, 2, 13}}) {
            board[unit.id] = unit;
        }
        PlantVeteran();
        // Planting adds to what is already there and replaces values of the same name, so these go
        // on top of the veteran's save.
        PlantSave({{"Coin", "9000"},
                   {"Gem", "80"},
                   {"Chip", "7"},
                   {"ShopToken", "2"},
                   {"SceneLevel", "60"},
                   {"ScenePlayCount", "71"},
                   {"GridOpenNum", "9"},
                   {"GridOpenAddNum", "1"},
                   {"HelperMatrix", "1"},
                   {"DailyTime", "3"},
                   {"DailyDay", "1"},
                   {"DailyCoinRewardGetDay", "2"},
                   {"SceneInterstitialCount", "2"}});
        PlantSave({{"GridMessage", ToJson(board)}, {"RoleBuyMessage", kBestLevels}});
        // The first run lets the game write the values that are not planted. The two below are
        // planted after it, so that the second run starts with them.
        StartAndSettle();
        Quit();
        PlantSave({{"DailyCoinGetRecords", "[true,false]"}, {"WatchVideoTime", "4"}});
        StartAndSettle();
        Save save = WholeSave();
        Quit();
        return save;
    }

    // No unit stands on a closed cell, and no cell that the sound save had opened is shut.
    static void ExpectBoardWithinOpenCells(const Save& sound) {
        // A spoilt count of open cells may come back higher than it was, but not lower.
        EXPECT_GE(DataManager::Instance()->GridOpenNum(), std::stoi(sound.at("GridOpenNum")));
        for (const GridMessage& cell : GameControl::Instance()->matrixMaker->gridList_Player) {
            EXPECT_TRUE(cell.IsEmpty() || cell.gridObj->IsActive()) << "a unit on the closed cell " << cell.id;
        }
    }

    // Answers whatever the start has put in the way, and starts a fight.
    void Fight() {
        Pupil pupil(*player);
        const std::string start = "UI Root/Menu/StartGame_Button";
        WaitUntil(
            [&] {
                // The pupil goes first, and the start button is tapped only when it had nothing to
                // do. The condition is asked again and again, so several steps of guidance are
                // worked through.
                if (!pupil.Obey() && CanTap(start)) Tap(start);
                return GameControl::Instance()->Statu() == GameControl::GameStatu::Fight;
            },
            15);
        // Lets the fight run for a second, so that an error in its first moments still shows.
        Wait(1);
    }
};

TEST_P(DamagedSaveTest, TheGameStartsPlaysAndKeepsTheOtherValues) {
    const SavedName& victim = GetParam();
    // Kept before anything runs, because making the sound save moves the clock on.
    const SimulatedClock firstStart = clock;
    const Save sound = MakeSoundSave();
    // The list must name each value the game saves. A new value fails here until it is added, with
    // its followers if it has any.
    ASSERT_EQ(sound.size(), std::size(kSavedNames));

    for (const std::string& damage : Damages(sound.at(victim.name))) {
        // Shortened because a doubled list can be very long.
        SCOPED_TRACE(damage.substr(0, 80));
        // Each round begins at the same simulated time; otherwise values that depend on the time
        // would differ by as long as the earlier rounds took.
        clock = firstStart;
        // The whole save is planted again to undo what the round before has changed, and only then
        // is the one value spoilt.
        PlantSave(sound);
        PlantSave({{victim.name, damage}});
        StartAndSettle();
        for (const auto& [name, text] : WholeSave()) {
            if (name == victim.name || victim.followers.contains(name)) continue;
            // A value that the sound save lacks makes at() throw, so an extra one does not pass
            // unnoticed.
            EXPECT_EQ(text, sound.at(name)) << name;
        }
        ExpectBoardWithinOpenCells(sound);
        EXPECT_NO_THROW(Fight());
        Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSaveTest, ::testing::ValuesIn(kSavedNames), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace tarvek
