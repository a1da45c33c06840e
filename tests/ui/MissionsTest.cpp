/*
 * Drives the daily missions from both ends: deeds done in the game, and the list in the mission
 * window where rewards are claimed. Progress is read back from the save, while the goals and
 * rewards come from the live MissionUI table. StartOneStepShort prepares a save in which one deed
 * finishes a mission, and Claim collects a row's reward. The remaining tests cover the change of
 * day, with the game closed or in the background, and a save whose values do not agree with the
 * table.
 */
#include "SideWindowTest.h"
#include "data/GameTime.h"
#include "engine/core/Json.h"
#include "ui/MissionUI.h"

namespace tarvek {
namespace {

using Kind = MissionUI::Kind;
using Status = MissionUI::Status;
using Progress = std::vector<MissionUI::MissionProgressData>;

class MissionsTest : public SideWindowTest {
protected:
    MissionsTest() : SideWindowTest("Mission") {}

    // Looked up at each call, because ComeBack and StartOneStepShort quit the game and start
    // another, after which an older pointer would be stale.
    static MissionUI& Missions() { return *Scene::FindComponent<MissionUI>(); }

    // Parses the saved text into a fresh list on every call, so a check sees what has really been
    // stored and not just what the window holds.
    Progress SavedProgress() const {
        Progress progress;
        FromJson(Saved("MissionProgressDatas"), progress);
        return progress;
    }

    bool IsComplete(Kind kind) const {
        // Takes the first row of that kind and assumes that rows in the save and in the table
        // share their order. A kind with no row makes at() throw and so fails the test.
        return SavedProgress().at(Missions().GetMissionTypeIndex(kind).at(0)).statu == Status::Complete;
    }

    // Starts a game in which every mission but the first lacks one last step.
    void StartOneStepShort() {
        StartAndSettle();
        // The first start lets the game write a complete list, which is then edited: a goal of 5
        // gets a progress of 4. The new list is planted after Quit, so that nothing the game saves
        // on its way out can replace it.
        Progress progress = SavedProgress();
        for (auto& mission : std::span(progress).subspan(1)) mission.completeTime = mission.completeNeed - 1;
        Quit();
        PlantSave({{"MissionProgressDatas", ToJson(progress)}});
        StartAndSettle();
    }

    std::string Row(int index) const { return window + fmt::format("List/Rows/Mission{}/", index); }

    void Claim(int index) {
        // Rows further down start outside the visible part of the list. Up to three upward drags
        // bring the button into reach, each followed by a second for the list to come to rest.
        for (int drags = 0; drags < 3 && !CanTap(Row(index) + "Get_Button"); ++drags) {
            player->Drag({200, 700}, {200, 300});
            Wait(1);
        }
        Tap(Row(index) + "Get_Button");
    }
};

TEST_F(MissionsTest, EveryKindCountsItsOwnDeedAndPaysOnce) {
    // Supplies what the deeds below consume: money for the purchases, a token for the restock, and
    // an unlocked hero to upgrade.
    PlantSave({{"Coin", "1000000"},
               {"Gem", "500"},
               {"Chip", "500"},
               {"ShopToken", "1"},
               {"GridOpenAddNum", "3"},
               {"RoleBuyMessage", R"([{"type":0,"buyTime":0,"unlockLevel":2}])"},
               {"HerosCardMessage", R"([{"type":100,"isUnlock":true,"level":1,"inGrid":false}])"}});
    StartOneStepShort();
    EXPECT_FALSE(HasDot());

    const std::string shop = "UI Root/ShopWindow/Window/";
    const std::string heroes = "UI Root/HeroWindow/Window/";
    const auto taps = [this](std::vector<std::string> paths) {
        // The paths are moved into the returned action, since it runs long after this call has
        // ended. Each control is awaited for up to 120 seconds, which lets one list of taps span a
        // whole battle.
        return [this, paths = std::move(paths)] {
            for (const std::string& path : paths) {
                WaitUntil([&] { return CanTap(path); }, 120);
                Tap(path);
            }
        };
    };
    // The order matters. Restock leaves the shop open for BuyChips, which closes it, and
    // WatchVideo starts the video whose speed-up the next entry merely waits for.
    const std::pair<Kind, Action> deeds[] = {
        {Kind::Merge, [&] { player->Drag(player->CellAt(1), player->CellAt(2)); }},
        {Kind::Recruit, taps({"UI Root/Menu/BugCard_Button", "UI Root/CardWindow/ShowCardWindow/Confirm_Button"})},
        {Kind::UpgradeHero,
         taps({"UI Root/Menu/Hero_Button", heroes + "Button/Upgrade_Button", heroes + "Close_Button"})},
        // The free unit that is taken on the way is no pack of chips.
        {Kind::Restock, taps({"UI Root/Menu/Shop_Button", shop + "ItemList/UIGrid/Item", shop + "Refresh_Button"})},
        {Kind::BuyChips, taps({shop + "ItemList/UIGrid/Item[5]", shop + "Close_Button"})},
        {Kind::WatchVideo, taps({"UI Root/Menu/CoinEarnSpeedUp_Button"})},
        {Kind::SpeedUp, [&] { Wait(4); }},
        {Kind::WinLevel, taps({"UI Root/Menu/StartGame_Button", "UI Root/GameEndWindow/Win/NextLevel_Button"})},
    };
    for (const auto& [kind, deed] : deeds) {
        SCOPED_TRACE(NameOf(kind));
        // Checked just before the deed, so a mission that an earlier deed finished by mistake is
        // caught here.
        EXPECT_FALSE(IsComplete(kind));
        deed();
        EXPECT_TRUE(IsComplete(kind));
    }
    // This one has no deed of its own: finishing the others completes it.
    EXPECT_TRUE(IsComplete(Kind::Missions));

    ComeBack(60);
    Open();
    for (int index = 0; index < std::ssize(Missions().missionMessage); ++index) {
        SCOPED_TRACE(index);
        // The dot has to last as long as one reward is unclaimed, so it is checked before each
        // claim and must be gone only after the last.
        EXPECT_TRUE(HasDot());
        const MissionUI::MissionData mission = Missions().missionMessage[index];
        const std::int64_t gems = Data().Gem();
        const float speedUp = Data().CoinEarnSpeedUpTimeLeft();
        Claim(index);
        CloseRewardPopup();
        // The second claim comes once the popup no longer covers the list. It must pay nothing,
        // which is why the difference below has to equal a single reward.
        Claim(index);
        if (mission.rewardType == MissionUI::Reward::Gem) {
            EXPECT_EQ(Data().Gem() - gems, mission.rewardValue);
        } else {
            // Less the time that the running speed-up has used since it was last saved.
            EXPECT_NEAR(Data().CoinEarnSpeedUpTimeLeft() - speedUp, mission.rewardValue, 30);
        }
        EXPECT_EQ(Text(Row(index) + "Get_Button/Label"), "Done");
    }
    EXPECT_FALSE(HasDot());

    // A day later the claimed missions must be open again, with their progress back at zero.
    ComeBack(kDay);
    for (const auto& mission : SavedProgress()) {
        EXPECT_TRUE(mission.statu == Status::InProgress && mission.completeTime == 0) << NameOf(mission.type);
    }
}

TEST_F(MissionsTest, ADayThatBeginsWhileTheGameWaitsInTheBackgroundBringsNewMissionsWhenFocusComesBack) {
    StartOneStepShort();
    // Unlike ComeBack, this does not quit: the same running game has to notice the new day by
    // itself.
    player->Away(kDay);
    Wait(1);
    for (const auto& mission : SavedProgress()) {
        EXPECT_TRUE(mission.statu == Status::InProgress && mission.completeTime == 0) << NameOf(mission.type);
    }
    EXPECT_EQ(Saved("MissionDay"), ToJson(GameTime::Instance()->DailyData().day));
}

TEST_F(MissionsTest, TheTableSetsTheGoalsAndTheSaveOnlyTheProgress) {
    // The day is planted too, since a list from another day would be replaced by a new one. The
    // goals 77 and 0, the progress -4 and the status 9 disagree with the table or make no sense,
    // and only the progress of 1 may survive. Two entries must also grow into a full list.
    PlantSave(
        {{"MissionDay", "1"}, {"MissionProgressDatas", R"([{"type":5,"completeTime":1,"completeNeed":77,"statu":0},
                                                                 {"type":1,"completeTime":-4,"completeNeed":0,"statu":9}])"}});
    StartAndSettle();
    const auto& table = Missions().missionMessage;
    EXPECT_EQ(SavedProgress().size(), table.size());
    EXPECT_EQ(Text(Row(0) + "Progress/label"), fmt::format("1 / {}", table[0].completeNeed));
    EXPECT_EQ(Text(Row(1) + "Progress/label"), fmt::format("0 / {}", table[1].completeNeed));

    Open();
    // The mission is unfinished, so the press pays no gems, yet it is still logged with the row's
    // index and the caption of its button.
    Claim(1);
    EXPECT_EQ(Data().Gem(), 0);
    EXPECT_THAT(Analytics().back(), ::testing::EndsWith("任务_1_To Do"));

    // An addition far beyond the goal stops at the goal, so the label shows the same number twice.
    Missions().MissionProgressChange(table[1].type, 1000, true);
    EXPECT_EQ(Text(Row(1) + "Progress/label"), fmt::format("{0} / {0}", table[1].completeNeed));
}

}  // namespace
}  // namespace tarvek
