#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/PlayTest.h"
#include "support/Process.h"
#include "support/Soak.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Lines = std::vector<std::string>;

// Counted down while the game runs; a few seconds either way are the time the game ran, not the action.
constexpr double kSpeedUpSlack = 5;

struct Action {
    const char* name;
    std::map<std::string, std::string> save;
    // What leads up to the action, after the start has settled.
    Lines lead;
    // The action, up to the moment when all of it should be stored.
    Lines action;
    // A reward, which may be taken only once: after a restart, the action is tried again.
    bool claim = false;
    // What the player would do next, and a start after a kill does by itself: it belongs to what the action leads to.
    Lines done = {};
};

void PrintTo(const Action& action, std::ostream* out) {
    *out << action.name;
}

// Every soldier of the board at this kind and level, on the cells of these ids.
std::string Board(std::map<int, std::pair<int, int>> cells) {
    Json board = Json::array();
    for (int id = 0; id < 25; ++id) {
        const auto cell = cells.find(id);
        board.push_back({{"type", cell == cells.end() ? -1 : cell->second.first},
                         {"level", cell == cells.end() ? 0 : cell->second.second},
                         {"id", id}});
    }
    return board.dump();
}

Lines Joined(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::string kEmptyBoard = Board({});
// The missions of a day on which one more video completes the mission of three.
constexpr const char* kVideoMissionOneShort =
    R"([{"type":0,"completeTime":1,"completeNeed":6,"statu":0},{"type":1,"completeTime":7,"completeNeed":40,"statu":0},)"
    R"({"type":2,"completeTime":0,"completeNeed":60,"statu":0},{"type":3,"completeTime":0,"completeNeed":3,"statu":0},)"
    R"({"type":4,"completeTime":0,"completeNeed":1,"statu":0},{"type":5,"completeTime":0,"completeNeed":1,"statu":0},)"
    R"({"type":6,"completeTime":2,"completeNeed":3,"statu":0},{"type":7,"completeTime":0,"completeNeed":1,"statu":0},)"
    R"({"type":8,"completeTime":0,"completeNeed":1,"statu":0}])";

const Action kActions[] = {
    {"shop purchase",
     {{"GridMessage", kEmptyBoard}},
     {"tap UI Root/Menu/Shop_Button", "wait 0.5"},
     {"tap UI Root/ShopWindow/Window/ItemList/UIGrid/Item[1]", "wait 0.3"}},
    {"sign-in",
     {{"GridMessage", kEmptyBoard}},
     {"tap UI Root/Menu/Daily_Button", "wait 0.5"},
     {"tap UI Root/DailyWindow/Window/Get_Button", "wait 0.3"},
     true},
    // The video completes a mission, which the first mission counts: five saved values from one tap.
    {"sign-in doubled by a video",
     {{"GridMessage", kEmptyBoard}, {"MissionDay", "1"}, {"MissionProgressDatas", kVideoMissionOneShort}},
     {"tap UI Root/Menu/Daily_Button", "wait 0.5"},
     {"tap UI Root/DailyWindow/Window/DoubleGet_Button", "wait 4"},
     true},
    {"shop restock",
     {{"GridMessage", kEmptyBoard}},
     {"tap UI Root/Menu/Shop_Button", "wait 0.5"},
     {"tap UI Root/ShopWindow/Window/Refresh_Button", "wait 0.3"}},
    {"shop restock by a video",
     {{"GridMessage", kEmptyBoard}, {"ShopToken", "0"}},
     {"tap UI Root/Menu/Shop_Button", "wait 0.5"},
     {"tap UI Root/ShopWindow/Window/Refresh_Button", "wait 4"}},
    {"mission",
     {{"GridMessage", kEmptyBoard},
      {"MissionDay", "1"},
      {"MissionProgressDatas", R"([{"type":0,"completeTime":6,"completeNeed":6,"statu":1}])"}},
     {"tap UI Root/Menu/Mission_Button", "wait 0.5"},
     {"tap UI Root/MissionWindow/Window/List/Rows/Mission0/Get_Button", "wait 0.3"},
     true},
    {"hero upgrade",
     {{"GridMessage", kEmptyBoard}, {"HerosCardMessage", R"([{"type":100,"isUnlock":true,"level":1,"inGrid":false}])"}},
     {"tap UI Root/Menu/Hero_Button", "wait 0.5"},
     {"tap UI Root/HeroWindow/Window/Button/Upgrade_Button", "wait 0.3"}},
    {"bounty",
     {{"GridMessage", kEmptyBoard}, {"MissionDay", "1"}, {"MissionProgressDatas", kVideoMissionOneShort}},
     {"tap UI Root/Menu/DailyCoin_Button", "wait 0.5"},
     {"tap UI Root/DailyCoinWindow/Window/Get_Button", "wait 4"},
     true},
    // A tap on the locked cell of the helper column, which stands behind the two rows in use.
    {"helper slot", {{"HelperMatrix", "1"}}, {}, {"tap 332 519", "wait 0.3"}},
    {"speed-up", {{"GridMessage", kEmptyBoard}}, {}, {"tap UI Root/Menu/CoinEarnSpeedUp_Button", "wait 4"}},
    {"level result",
     {{"SceneLevel", "1"}, {"GridMessage", Board({{1, {0, 9}}, {2, {0, 9}}, {3, {0, 9}}, {6, {0, 9}}, {7, {0, 9}}})}},
     {"tap UI Root/Menu/StartGame_Button", "wait 60"},
     {"tap UI Root/GameEndWindow/Win/NextLevel_Button", "wait 1"}},
    {"level result doubled by a video",
     {{"SceneLevel", "1"}, {"GridMessage", Board({{1, {0, 9}}, {2, {0, 9}}, {3, {0, 9}}, {6, {0, 9}}, {7, {0, 9}}})}},
     {"tap UI Root/Menu/StartGame_Button", "wait 60"},
     {"tap UI Root/GameEndWindow/Win/MoreReward_Button", "wait 5"}},
    // A card that waits to be placed is placed at the next start.
    {"recruit",
     {},
     {},
     {"tap UI Root/Menu/BugCard_Button", "wait 0.3"},
     false,
     {"wait 2", "tap UI Root/CardWindow/ShowCardWindow/Confirm_Button", "wait 0.3"}},
    {"confirm",
     {},
     {"tap UI Root/Menu/BugCard_Button", "wait 3"},
     {"tap UI Root/CardWindow/ShowCardWindow/Confirm_Button", "wait 0.3"}},
    {"merge with an unlock",
     {{"GridMessage", Board({{1, {0, 4}}, {2, {0, 4}}})},
      {"RoleBuyMessage", R"([{"type":0,"buyTime":9,"unlockLevel":4},{"type":1,"buyTime":0,"unlockLevel":0},)"
                         R"({"type":2,"buyTime":0,"unlockLevel":0},{"type":3,"buyTime":0,"unlockLevel":0},)"
                         R"({"type":4,"buyTime":0,"unlockLevel":0}])"}},
     {},
     {"drag 208 351 270 351", "wait 0.5", "tap UI Root/CardWindow/UnlockWindow/Confirm_Button", "wait 0.3"}},
    // A day that begins while the game waits in the background: its date, the sign-in's card, fresh missions, the
    // bounties open again and the day's videos at none, with the time away on offer.
    {"new day with the bounties claimed",
     {{"GridMessage", kEmptyBoard},
      {"DailyMessage", R"({"dateRecord":"2026/1/5","day":3})"},
      {"DailyTime", "3"},
      {"DailyDay", "3"},
      {"DailyCoinGetRecords", "[true,true]"},
      {"DailyCoinGetDates", R"(["2026/1/5","2026/1/5"])"},
      {"DailyCoinRewardGetDay", "2"},
      {"WatchVideoTime", "5"},
      {"MissionDay", "3"},
      {"MissionProgressDatas", kVideoMissionOneShort}},
     {},
     {"away 86400", "wait 1"}},
    // Each video below also completes the mission of three videos, which the first mission counts.
    {"gem offer by a video",
     {{"GridMessage", kEmptyBoard}, {"MissionDay", "1"}, {"MissionProgressDatas", kVideoMissionOneShort}},
     {"tap UI Root/MoneyMessage/Gem/AddButton", "wait 0.5"},
     {"tap UI Root/AddMoneyWindow/Get_Button", "wait 4"}},
    {"helpers called by a video",
     {{"GridMessage", Board({{1, {0, 2}}})},
      {"HelperMatrix", "1"},
      {"MissionDay", "1"},
      {"MissionProgressDatas", kVideoMissionOneShort}},
     {},
     {"tap UI Root/Menu/CallHelper_Button", "wait 4"}},
    // The hero in front falls a little after the fight begins, and the archers behind him hold on for a while more.
    // All heroes are owned and all kinds known, so that no unlock stands in the way of the fight.
    {"hero revived by a video",
     {{"SceneLevel", "20"},
      {"GridMessage", Board({{2, {100, 1}}, {16, {1, 7}}, {17, {1, 7}}, {18, {1, 7}}})},
      {"HerosCardMessage", R"([{"type":100,"isUnlock":true,"level":1,"inGrid":true},)"
                           R"({"type":101,"isUnlock":true,"level":1,"inGrid":false},)"
                           R"({"type":102,"isUnlock":true,"level":1,"inGrid":false},)"
                           R"({"type":103,"isUnlock":true,"level":1,"inGrid":false},)"
                           R"({"type":104,"isUnlock":true,"level":1,"inGrid":false},)"
                           R"({"type":105,"isUnlock":true,"level":1,"inGrid":false}])"},
      {"RoleBuyMessage", R"([{"type":0,"buyTime":0,"unlockLevel":9},{"type":1,"buyTime":0,"unlockLevel":9},)"
                         R"({"type":2,"buyTime":0,"unlockLevel":9},{"type":3,"buyTime":0,"unlockLevel":9},)"
                         R"({"type":4,"buyTime":0,"unlockLevel":9}])"},
      {"MissionDay", "1"},
      {"MissionProgressDatas", kVideoMissionOneShort}},
     {"tap UI Root/Menu/StartGame_Button", "wait 9"},
     {"tap UI Root/HeroSkill/SkillBtn[1]/Revive_Button", "wait 4"}},
    // A board with no free cell and no pair to merge is offered one more cell as it starts.
    {"extra cell by a video",
     {{"GridMessage", Board({{1, {0, 2}}, {2, {0, 3}}, {3, {0, 1}}, {6, {1, 2}}, {7, {1, 3}}, {8, {1, 4}}})},
      {"MissionDay", "1"},
      {"MissionProgressDatas", kVideoMissionOneShort}},
     {},
     {"tap UI Root/AddGridWindow/Get_Button", "wait 4"}},
    // Short of the first income tick when the claim is tried again with no video to pause the game.
    {"offline claim",
     {{"OfflineTime", "1767596400"}},
     {},
     {"tap UI Root/OfflineRewardWindow/GetDouble_Button", "wait 3.4"},
     true},
    {"offline offer declined",
     {{"OfflineTime", "1767596400"}},
     {},
     {"tap UI Root/OfflineRewardWindow/Get_Button", "wait 0.3"},
     true},
};

struct Played {
    // What the player owns, as the game holds it, before the action and after it.
    Json before;
    Json after;
    // The writes the action made.
    std::int64_t writes = 0;
};

class KillTest : public PlayTest, public ::testing::WithParamInterface<Action> {
protected:
    // Plays the action on a copy of the planted save and kills the game just before its write of this number (0 for
    // none), or else once the action is over.
    Played Play(const Action& action, std::int64_t killAt, const fs::path& data) const {
        fs::remove_all(data);
        fs::create_directories(data);
        fs::copy_file(folder / "save.db", data / "save.db");
        Process game = Launch(data);
        Played played;
        for (const std::string& line : Joined({"wait 1.5"}, action.lead)) Expect(game, line);
        played.before = Holdings(game);
        const std::int64_t writes = Ask(game, "writes")["writes"];
        if (killAt > 0) Expect(game, "killat " + std::to_string(killAt));
        for (const std::string& line : action.action) {
            const Json answer = Ask(game, line);
            if (answer.is_null()) break;
            EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
        }
        const Json counted = Ask(game, "writes");
        if (counted.is_object()) played.writes = counted["writes"].get<std::int64_t>() - writes;
        for (const std::string& line : action.done) {
            if (Ask(game, line).is_null()) break;
        }
        played.after = Holdings(game);
        game.Signal(SIGKILL);
        EXPECT_EQ(game.Finish(), 128 + SIGKILL);
        return played;
    }

    // Starts again on what a kill left, lets the start settle and, for a claim, claims again. Answers what the
    // player then owns.
    Json Restart(const Action& action, const fs::path& data, bool claimAgain) const {
        Process game = Launch(data);
        Expect(game, "wait 1.5");
        if (claimAgain) {
            for (const std::string& line : Joined(action.lead, action.action)) Ask(game, line);
        }
        return Holdings(game);
    }

    Process Launch(const fs::path& data) const {
        return Process({Process::Built("playtest"), "--data-dir", data, "--seed", "1", "--lang", "en", "--now",
                        "2026-01-05T08:00:00"},
                       data / "errors.txt");
    }

    static Json Ask(const Process& game, const std::string& line) {
        game.WriteLine(line);
        const std::string answer = game.ReadLine();
        if (answer.empty()) return nullptr;
        return Json::parse(answer);
    }

    static Json Holdings(const Process& game) {
        Json holdings = Ask(game, "holdings");
        if (holdings.is_object()) holdings.erase("ok");
        return holdings;
    }

    static void Expect(const Process& game, const std::string& line) {
        game.WriteLine(line);
        const std::string answer = game.ReadLine();
        ASSERT_TRUE(!answer.empty() && Json::parse(answer)["ok"]) << line << ": " << answer;
    }
};

// Whether `seen` is `reference`, with the slack of a running speed-up.
bool Same(const Json& seen, const Json& reference) {
    for (const auto& [name, value] : reference.items()) {
        if (name == "speedUp" && value.is_number() && seen[name].is_number()) {
            if (std::abs(seen[name].get<double>() - value.get<double>()) > kSpeedUpSlack) return false;
        } else if (seen[name] != value) {
            return false;
        }
    }
    return true;
}

std::string Differences(const Json& seen, const Played& played) {
    std::string text;
    for (const auto& [name, value] : seen.items()) {
        if (value != played.before[name] || value != played.after[name]) {
            text += fmt::format("\n  {}: {} (before {}, after {})", name, value.dump(), played.before[name].dump(),
                                played.after[name].dump());
        }
    }
    return text;
}

// At a write inside the action the game is killed and started again. What the player owns must then be what he
// owned before the action or after it, never a part of each, and a reward taken once cannot be taken again.
TEST_P(KillTest, AKillAtAnyWriteOfTheActionLeavesAllOfItOrNone) {
    const Action& action = GetParam();
    PlantVeteran();
    PlantSave({{"Coin", "1000000"}, {"Gem", "5000"}, {"Chip", "5000"}, {"ShopToken", "50"}, {"SceneLevel", "2"}});
    PlantSave(action.save);

    const fs::path data = folder / "run";
    const Played whole = Play(action, 0, data);
    ASSERT_GT(whole.writes, 0) << "the action wrote nothing";
    ASSERT_NE(whole.before, whole.after) << "the action changed nothing the player owns";

    // 0 stands for a kill once the action is over. The short form spreads its kills evenly over the writes, so
    // that each commit of a few writes has one.
    std::vector<std::int64_t> points = {0};
    const std::int64_t spread = ShortOrSoak<std::int64_t>(6, whole.writes);
    for (std::int64_t step = 1; step <= spread; ++step) {
        const std::int64_t point = std::max<std::int64_t>(1, step * whole.writes / std::min(spread, whole.writes));
        if (point != points.back() && point <= whole.writes) points.push_back(point);
    }
    std::vector<std::string> mixed;
    for (const std::int64_t point : points) {
        const std::string when =
            point ? fmt::format("killed at write {} of {}", point, whole.writes) : "killed once it was over";
        Play(action, point, data);
        const Json seen = Restart(action, data, false);
        if (!Same(seen, whole.before) && !Same(seen, whole.after)) {
            mixed.push_back(fmt::format("{}:{}", when, Differences(seen, whole)));
        }
        if (action.claim) {
            const Json again = Restart(action, data, true);
            if (!Same(again, whole.after)) {
                mixed.push_back(
                    fmt::format("{}, then claimed again:{}", when, Differences(again, {whole.after, whole.after, 0})));
            }
        }
    }
    EXPECT_THAT(mixed, ::testing::IsEmpty());
}

std::string NameOf(const ::testing::TestParamInfo<Action>& info) {
    std::string name = info.param.name;
    std::ranges::replace_if(
        name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Action, KillTest, ::testing::ValuesIn(kActions), NameOf);

}  // namespace
}  // namespace tarvek
