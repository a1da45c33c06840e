#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "board/GameControl.h"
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

void PrintTo(const SavedName& saved, std::ostream* out) {
    *out << saved.name;
}

const std::set<std::string> kShop = {"ShopItemMessages", "ShopRound"};
const std::set<std::string> kEnemies = {"EnemyMatrixData", "MatrixDataSceneLevels"};

// clang-format off
const SavedName kSavedNames[] = {
    {"Coin"}, {"Gem"}, {"Chip"}, {"ShopToken"}, {"ScenePlayCount"}, {"GridOpenNum"}, {"GridOpenAddNum"},
    {"GridMessage"}, {"HelperMatrix"}, {"RoleCard"}, {"HerosCardMessage"}, {"ShopItemMessages"}, {"FirstStartGame"},
    {"OfflineTime"}, {"GridOpenAddNumAskTime"}, {"SceneInterstitialCount"}, {"EnemyMatrixData"}, {"SceneIndex"},
    {"DailyTime"}, {"DailyDay"}, {"DailyCoinGetRecords"}, {"DailyCoinRewardGetDay"}, {"MissionProgressDatas"},
    {"TutorialFlow"}, {"HeroSkillAndReviveFlag"}, {"WatchVideoTime"},
    {"RoleBuyMessage", {"RoleCard"}},
    {"CoinEarnSpeedUpTimeLeft", {"Coin"}},
    {"SceneLevel", kEnemies}, {"MatrixDataSceneLevels", kEnemies},
    {"ShopRefreshTimeOffset", kShop}, {"ShopRound", kShop}, {"GameInitTimeStamp", kShop},
    {"MissionDay", {"MissionProgressDatas"}},
    {"DailyMessage",
     {"MissionDay", "MissionProgressDatas", "DailyCoinGetRecords", "DailyCoinRewardGetDay", "WatchVideoTime"}},
};
// clang-format on

// The ways in which a sound text is spoilt.
std::set<std::string> Damages(const std::string& sound) {
    std::set<std::string> damages = {"{oops", "null", "[]", "[null,7]"};
    const std::regex number(R"(-?[\d.]+)");
    for (const char* wrong : {"-7", "99", "2147483647", "9223372036854775807"}) {
        damages.insert(std::regex_replace(sound, number, wrong));
    }
    if (sound.starts_with('[')) {
        const std::string elements = sound.substr(1, sound.size() - 2);
        damages.insert(fmt::format("[{0},{0}]", elements));
        damages.insert(fmt::format("[{}]", elements.substr(0, elements.find(elements[0] == '{' ? ",{" : ","))));
    }
    damages.erase(sound);
    return damages;
}

class DamagedSaveTest : public PlayTest, public ::testing::WithParamInterface<SavedName> {
protected:
    using Save = std::map<std::string, std::string>;

    Save WholeSave() const {
        Save save;
        for (const auto& [key, text] : Provided<PreferenceStore>().All())
            save[key.substr(DataSave::projectName.size())] = text;
        return save;
    }

    // A game far enough along for its enemies to be generated, with few values left at their defaults.
    Save MakeSoundSave() {
        PlantVeteran();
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
        StartAndSettle();
        Quit();
        PlantSave({{"DailyCoinGetRecords", "[true,false]"}, {"WatchVideoTime", "4"}});
        StartAndSettle();
        Save save = WholeSave();
        Quit();
        return save;
    }

    // Answers whatever the start has put in the way, and starts a fight.
    void Fight() {
        Pupil pupil(*player);
        const std::string start = "UI Root/Menu/StartGame_Button";
        WaitUntil(
            [&] {
                if (!pupil.Obey() && CanTap(start)) Tap(start);
                return GameControl::Instance()->Statu() == GameControl::GameStatu::Fight;
            },
            15);
        Wait(1);
    }
};

TEST_P(DamagedSaveTest, TheGameStartsPlaysAndKeepsTheOtherValues) {
    const SavedName& victim = GetParam();
    const SimulatedClock firstStart = clock;
    const Save sound = MakeSoundSave();
    ASSERT_EQ(sound.size(), std::size(kSavedNames));

    for (const std::string& damage : Damages(sound.at(victim.name))) {
        SCOPED_TRACE(damage.substr(0, 80));
        clock = firstStart;
        PlantSave(sound);
        PlantSave({{victim.name, damage}});
        StartAndSettle();
        for (const auto& [name, text] : WholeSave()) {
            if (name == victim.name || victim.followers.contains(name)) continue;
            EXPECT_EQ(text, sound.at(name)) << name;
        }
        EXPECT_NO_THROW(Fight());
        Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSaveTest, ::testing::ValuesIn(kSavedNames), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace tarvek
