/*
 * Plays the tutorial in the whole game and checks what the player sees, what is saved and which
 * controls stay within reach. Typically a test plants a step and the hints already done, starts
 * the game, and then taps by hand or lets a pupil follow the lessons until a condition holds. The
 * lessons go by one saved step number and the hints by a saved list of four flags, so the two
 * advance separately and a restart resumes from both. Planting has to come before the start that
 * is to read it.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "battle/FightControl.h"
#include "data/LanguageConfig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Widgets.h"
#include "playtest/Pupil.h"
#include "support/BoardTest.h"
#include "tutorial/TutorialControl.h"

namespace tarvek {
namespace {

using enum RoleType;
using Flow = TutorialControl::TutorialFlow;
using Statu = GameControl::GameStatu;

constexpr const char* kTrigger = "UI Root/Tutorial/Window/Trigger_Button";
constexpr const char* kReviveButton = "UI Root/HeroSkill/SkillBtn[1]/Revive_Button";

class TutorialTest : public BoardTest {
protected:
    static TutorialControl& Tutorial() { return *TutorialControl::Instance(); }

    // Saves the step as its number and the hints as a JSON list of flags. By default all hints are
    // done, so none competes with the lesson under test. In the tests below the second flag stands
    // for the revive, the third for the helpers and the fourth for clearing a cell.
    void PlantStep(Flow flow, int level, const std::string& hintsDone = "[true,true,true,true]") const {
        PlantSave({{"TutorialFlow", std::to_string(static_cast<int>(flow))},
                   {"SceneLevel", std::to_string(level)},
                   {"HeroSkillAndReviveFlag", hintsDone}});
    }

    // Looks the text up by its key, so the same check serves both languages.
    bool Says(const char* key) const { return Shows(Localized("Tutorial", key)); }

    // The overlay's hands that are out on the screen now: the hints' and the highlight's.
    static int HandsOut() {
        int out = 0;
        for (const char* path : {"UI Root/Tutorial/Hints/Finger", "UI Root/Tutorial/Window/Finger"}) {
            const Node& finger = Scene::Get(path);
            // Being active is not enough: a hand may be faded to nothing, or parked outside the
            // screen while it has nothing to show.
            if (finger.IsActiveInTree() && EffectiveAlpha(finger) > 0 &&
                WidgetRoot::ScreenRect().Contains(finger.Position())) {
                ++out;
            }
        }
        return out;
    }

    // The most hands out in any frame of the next `seconds`.
    int MostHandsOutFor(float seconds) {
        int most = 0;
        // Looks after every frame, since a hand that is out only briefly would slip past a single
        // check at the end.
        for (float waited = 0; waited < seconds; waited += 1.0f / 60) {
            player->Frame();
            most = std::max(most, HandsOut());
        }
        return most;
    }
    // Callers take false to mean that there was no instruction to follow just now.
    bool Obey() { return Pupil(*player).Obey(); }

    // One move of a player who does as told, and otherwise merges, recruits and fights.
    void TakeTurn() {
        // The order is a ranking: an instruction first, then the buttons of a finished fight, then
        // the menu. A merge is tried only while Fight! can be tapped, and if one is made, nothing
        // is recruited. During a fight none of these applies and the turn is just the wait.
        if (Obey()) return;
        if (CanTap(kNextLevel)) return Tap(kNextLevel);
        if (CanTap(kTryAgain)) return Tap(kTryAgain);
        if (CanTap(kFight) && !Pupil(*player).Merge()) {
            const DataManager::RoleCardMessage card = Data().RoleCardNow();
            // Recruiting takes both a free cell and the price of the card on offer. Lacking
            // either, the player fights, so a turn is not wasted on a card that cannot be had.
            const bool canRecruit =
                Board().PlayerGridRemain(true) > 0 && Data().Coin() >= Data().GetRolePrice(card.type, card.level);
            Tap(canRecruit ? kRecruit : kFight);
        }
        Wait(0.7f);
    }

    void PlayUntil(const std::function<bool()>& done, int mostTurns) {
        for (int turn = 0; !done(); ++turn) {
            // The assertion returns from this method only, so a caller that must stop as well has
            // to wrap the call in ASSERT_NO_FATAL_FAILURE. The condition is asked before each
            // turn; one that already holds takes no turn at all.
            ASSERT_LT(turn, mostTurns) << "stuck at " << NameOf(Tutorial().flow) << ", level " << Data().SceneLevel();
            TakeTurn();
        }
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedFromTheFirstFightToTheEndAndGetsEveryHint) {
    for (const bool chinese : {false, true}) {
        // The second language needs a new player again, and the first pass has left a finished
        // save.
        std::filesystem::remove(folder / "save.db");
        options.chinese = chinese;
        options.size = Int2{540, chinese ? 1200 : 960};
        StartAndSettle();

        // A text is struck off once it has been seen in full on the overlay. Whatever remains at
        // the end is named in the failure.
        std::set<std::string> unsaid{
            "FirstFight_Label1", "FirstFight_Label2", "Merge",     "BuyCard",    "StartFight",
            "LevelGem",          "CoinSpeedUp",       "Shop_1",    "Shop_2",     "Shop_3",
            "HeroGet_1",         "HeroGet_2",         "HeroGet_3", "HeroGet_4",  "HeroLevelUp_1",
            "HeroLevelUp_2",     "HeroLevelUp_3",     "HeroSkill", "HeroRevive", "CallHelper_1",
            "CallHelper_2",      "CallHelper_3",      "ClearGrid"};
        Flow reached = Tutorial().flow;
        PlayUntil(
            [&] {
                // exchange hands back the step seen before the last turn and stores the present
                // one, so the step is checked never to go back from one turn to the next.
                EXPECT_GE(Tutorial().flow, std::exchange(reached, Tutorial().flow));
                for (const VisibleLabel& label : VisibleLabels()) {
                    if (!label.node->FindInParents<TutorialUI>()) continue;
                    EXPECT_TRUE(label.fits) << label.text;
                    std::erase_if(unsaid, [&](const auto& key) { return label.text == Localized("Tutorial", key); });
                }
                // Both have to be saved, because the last step can be reached while a hint is
                // still open.
                return Saved("TutorialFlow") == "12" && Saved("HeroSkillAndReviveFlag") == "[true,true,true,true]";
            },
            10000);
        EXPECT_THAT(unsaid, testing::IsEmpty());
        EXPECT_GE(Data().GetHeroCardMessage(Hero1).level, 2);
        Quit();
    }
}

TEST_F(TutorialTest, TheFirstFightIsLostToTheSecondWaveAndLeavesNoTrace) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        options.seed = seed;
        // Planted anew for each seed, as the round before has moved the saved step on to the merge
        // lesson.
        PlantSave({{"TutorialFlow", "-1"}, {"SceneIndex", std::to_string(seed)}});
        StartAndSettle();
        // The army of this fight is fixed: nothing can be recruited, and a drag leaves the units
        // where they were.
        EXPECT_FALSE(CanTap(kRecruit));
        const Units army = UnitsOn();
        DragCell(0, 1);
        EXPECT_EQ(UnitsOn(), army);

        Tap(kFight);
        // Lost even by a player who uses every skill.
        for (int round = 0; round < 200 && !Says("FirstFight_Label2"); ++round) {
            // Goes through children 1, 2 and 3 of the skill bar in turn. It taps through the
            // player, because the fixture's Tap would throw whenever a skill is out of reach.
            player->Tap(player->At(Scene::Get("UI Root/HeroSkill").Child(1 + round % 3)));
            Wait(0.7f);
        }
        EXPECT_EQ(Game().wave, 2);
        EXPECT_FALSE(Game().isWin);

        WaitUntil([&] { return Says("Merge"); }, 11);
        // The army of the lost fight is gone. Three shields take three of a new player's six open
        // cells, which leaves the three counted below.
        EXPECT_EQ(UnitsOn(), (Units{{1, {Shield, 1}}, {2, {Shield, 1}}, {3, {Shield, 1}}}));
        EXPECT_EQ(Board().PlayerGridRemain(true), 3);
        EXPECT_EQ(Data().Coin(), 500);
        EXPECT_EQ(Data().HelperMatrixCount(), 0);
        Quit();
    }
}

// The parameter is the time away, in seconds.
class TutorialRestartTest : public TutorialTest, public testing::WithParamInterface<int> {
protected:
    // From level 7 on, one lesson follows another without a pause. The sign-in opens by itself on a new day.
    void PlantLateStart() const {
        // The loop that calls this has saved progress in the round before, so each round starts
        // from no save.
        std::filesystem::remove(folder / "save.db");
        PlantStep(Flow::Merge, 7, "[true,true,false,false]");
        // The helpers' hint ends by selling a second slot, so its price is there.
        PlantSave({{"HelperMatrix", "1"}, {"Gem", "100"}, {"Coin", "1000000"}, {"DailyDay", "1"}, {"DailyTime", "1"}});
    }
};

// Tries each point to quit at: round n makes n moves, leaves, comes back and must still reach the
// end. The rounds stop at the first one whose lessons run out before its moves do. By then at
// least 20 moves must have been made, so the test cannot pass merely because there was little to
// follow.
TEST_P(TutorialRestartTest, QuittingAfterAnyMoveStillLeadsToTheEnd) {
    // The helpers' hint has a flag of its own, so finishing the steps is not enough here.
    const auto finished = [] { return Tutorial().IsFinished() && Tutorial().heroSkillAndReviveFlag[2]; };
    for (int moves = 0;; ++moves) {
        SCOPED_TRACE(moves);
        PlantLateStart();
        StartAndSettle();
        int made = 0;
        while (made < moves && !finished()) {
            // The fight that one lesson starts is not waited for.
            if (Game().Statu() != Statu::Wait) Restart();
            // When there is nothing to follow yet, the overlay gets half a second to bring up the
            // next instruction before the test gives up.
            ASSERT_TRUE(Obey() || (Wait(0.5f), Obey())) << NameOf(Tutorial().flow);
            ++made;
        }
        if (made < moves) {
            EXPECT_GE(made, 20);
            return;
        }
        Restart(GetParam());
        // Without this wrapper a round that got stuck would go on to the next one, as the
        // assertion inside ends only PlayUntil.
        ASSERT_NO_FATAL_FAILURE(PlayUntil(finished, 400));
        Quit();
    }
}

TEST_P(TutorialRestartTest, QuittingInTheFirstFightPlaysItAgain) {
    StartAndSettle();
    Tap(kFight);
    Wait(5);
    Restart(GetParam());
    PlayUntil([&] { return Says("FirstFight_Label2"); }, 200);
    // Leaves again when the defeat has been announced but the step is not yet over. The fight has
    // to start from its first label once more.
    Restart(GetParam());
    EXPECT_TRUE(Says("FirstFight_Label1"));
    PlayUntil([] { return Tutorial().flow == Flow::BuyCard; }, 200);
}

// Runs each parameterised test with no time away, with ten minutes and with a whole day, the last
// of which makes a new day for the sign-in.
INSTANTIATE_TEST_SUITE_P(AwayFor, TutorialRestartTest, testing::Values(0, 600, 86400));

TEST_F(TutorialTest, ADamagedStepOrHintListFallsBackToWhatIsSound) {
    PlantSave({{"TutorialFlow", "11"}, {"HeroSkillAndReviveFlag", "[true,true]"}});
    StartAndSettle();
    // The planted 11 is not taken up as a step, so the tutorial starts from its beginning. The
    // short list keeps its two flags and is filled up to four with false.
    EXPECT_EQ(Tutorial().flow, Flow::FirstFight);
    EXPECT_THAT(Tutorial().heroSkillAndReviveFlag, testing::ElementsAre(true, true, false, false));
}

TEST_F(TutorialTest, ALessonThatCannotBeFollowedIsPassedOver) {
    PlantStep(Flow::Merge, 1);
    // A single unit has no partner to merge with, so the game must save the next step by itself
    // and show that lesson instead.
    PlantBoard({{1, {Shield, 1}}});
    StartAndSettle();
    EXPECT_EQ(Saved("TutorialFlow"), "1");
    EXPECT_FALSE(Says("Merge"));
    EXPECT_TRUE(Says("BuyCard"));
    Quit();

    options.scene = "game-hero-list";
    PlantStep(Flow::HeroGet, 6);
    StartAndSettle();
    // The lesson is followed only up to the change of step; the checks below are about what it
    // leaves behind.
    PlayUntil([] { return Tutorial().flow == Flow::HeroLevelUp; }, 10);
    // The step has moved on for good, and its mask has gone with it: the window it opened is the player's again.
    Wait(1);
    EXPECT_EQ(Saved("TutorialFlow"), "10");
    EXPECT_FALSE(CanTap(kTrigger));
    EXPECT_TRUE(CanTap("UI Root/HeroWindow/Window/Close_Button"));
}

TEST_F(TutorialTest, TheMergeLessonLetsNoUnitBeClearedAndNothingElseBeTapped) {
    PlantStep(Flow::Merge, 1);
    StartAndSettle();
    // The merge is a drag between cells, so the lesson needs no control within reach. The drag to
    // the clear area is tried as well, as it would otherwise cost the player a unit the lesson
    // needs.
    EXPECT_THAT(ReachableControls(), testing::IsEmpty());
    DragToClearArea(1);
    EXPECT_EQ(UnitsOn().size(), 3u);

    DragCell(1, 2);
    Tap(kConfirmUnlock);
    PlayUntil([] { return Tutorial().flow == Flow::StartFight; }, 5);
    // The lock has to go with the lesson, or no unit could be cleared afterwards.
    EXPECT_FALSE(Board().lockClear);
}

TEST_F(TutorialTest, TheOfflineOfferAndTheSignInCanBeAnsweredOverAMask) {
    PlantStep(Flow::Merge, 1);
    PlantSave({{"DailyDay", "1"}, {"DailyTime", "1"}});
    StartAndSettle();
    // Ten minutes in the background bring up the offline offer while the merge lesson is open. Tap
    // throws if the mask keeps the button from a finger, so the tap itself is the check.
    player->Away(600);
    Wait(0.3f);
    ASSERT_TRUE(Says("Merge"));
    Tap("UI Root/OfflineRewardWindow/Get_Button");

    // A day later the sign-in opens over the same lesson. Once it is closed, the lesson must still
    // be there to follow.
    Restart(86400);
    Tap("UI Root/DailyWindow/Window/Close_Button");
    PlayUntil([] { return Tutorial().flow == Flow::BuyCard; }, 10);
}

TEST_F(TutorialTest, ListenersLeftOnButtonsNeverTakeTheStepBack) {
    PlantStep(Flow::Merge, 1);
    StartAndSettle();
    PlayUntil([] { return Tutorial().flow == Flow::LevelGem; }, 10);
    // Calls the handlers directly, although the buttons are not on show, to run whatever earlier
    // lessons have attached to them. The saved step has to stay at 3.
    for (const char* button : {kConfirmUnlock, kConfirmCard}) Scene::Get<TapArea>(button).onClick();
    Wait(1);
    EXPECT_EQ(Saved("TutorialFlow"), "3");
    EXPECT_FALSE(CanTap(kTrigger));
}

TEST_F(TutorialTest, ALessonWaitsForTheUnlockWindowsAndMakesRoomForTheHero) {
    PlantStep(Flow::HeroWait, 6);
    // Six occupied cells without a pair leave no room for the hero, so the lesson has to make
    // some.
    PlantBoard(JammedBoard());
    PlantSave({{"GridOpenAddNumAskTime", "1"}});
    StartAndSettle();
    // The lesson holds back while an unlock window is open and appears only after the last one is
    // confirmed.
    EXPECT_FALSE(Says("HeroGet_1"));
    ConfirmUnlocks();
    Wait(0.3f);
    EXPECT_TRUE(Says("HeroGet_1"));

    // The mask leaves nothing else within reach.
    const std::vector<ReachableControl> reachable = ReachableControls();
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_LT(glm::distance(reachable[0].at, ScreenPositionOf(Scene::Get("UI Root/Menu/Hero_Button"))), 2);

    PlayUntil([] { return Tutorial().flow == Flow::HeroLevelUp; }, 6);
    // Cell 1 held a level 2 shield before, so the hero has taken an occupied place.
    EXPECT_EQ(UnitsOn().at(1), (Unit{Hero1, 1}));
    EXPECT_TRUE(CanTap(kFight));
}

TEST_F(TutorialTest, WhileTheClearHintHidesTheMenuItsInstructionShows) {
    // The shop's lesson and the helpers' hint both want the overlay too.
    PlantStep(Flow::CoinSpeedUp, 5, "[true,true,false,false]");
    Units units = JammedBoard();
    // The hero replaces the level 2 shield. The board is still full and still has no two units
    // that match, which is what calls for the clear hint.
    units[1] = {Hero1, 1};
    PlantBoard(units);
    PlantSave({{"HelperMatrix", "1"}, {"Gem", "100"}});
    StartAndSettle();
    const auto menuIsHidden = [] { return !Scene::Get(kFight).IsActive(); };
    PlayUntil([&] { return menuIsHidden() || Says("ClearGrid"); }, 20);

    // A drag that clears nothing changes nothing.
    DragCell(2, 7);
    Wait(2);
    EXPECT_TRUE(menuIsHidden());
    EXPECT_TRUE(Says("ClearGrid"));
    EXPECT_EQ(Board().clearGrid->Get<SpriteRenderer>().GetColor().a, 1);
    EXPECT_EQ(Tutorial().flow, Flow::HeroWait);

    // Following the hint clears cell 3, the level 1 shield. Only then is the fourth flag saved and
    // the menu given back.
    Obey();
    EXPECT_EQ(Saved("HeroSkillAndReviveFlag"), "[true,true,true,true]");
    EXPECT_FALSE(UnitsOn().contains(3));
    EXPECT_FALSE(Says("ClearGrid"));
    EXPECT_TRUE(CanTap(kFight));
}

TEST_F(TutorialTest, APurchaseThatJamsTheBoardClosesTheShopOnceForTheClearHint) {
    PlantStep(Flow::Finish, 1, "[true,true,true,false]");
    Units units = JammedBoard();
    // Cell 3 becomes the only free one, so a single purchase fills the board.
    units.erase(3);
    PlantBoard(units);
    StartAndSettle();
    Tap("UI Root/Menu/Shop_Button");
    // A new player's free item is the one card that matches nothing here.
    ASSERT_TRUE(Data().BuyShopItem(0));
    Wait(2);
    EXPECT_TRUE(Says("ClearGrid"));
    // The shop's closing is read from the analytics, where a hint that closed it repeatedly would
    // show up as more than one event.
    EXPECT_THAT(Analytics(), testing::Contains(testing::HasSubstr("商店_关闭")).Times(1));
}

TEST_F(TutorialTest, TheFreeReviveIsUsedUpOnlyByRevivingSomebody) {
    PlantStep(Flow::Finish, 1, "[true,false,true,true]");
    // The second unit leaves the player's side somebody when the hero falls, so the fight does not
    // end with the hero.
    PlantBoard({{2, {Hero1, 1}}, {7, {Shield, 10}}});
    PlantFirstHero(1, true);
    PlantEnemies({{Shield, 10}});
    const auto loseTheHero = [&] {
        // Keeps a reference to this very soldier, so that the test can ask later whether it lives
        // again. The blow waits until the hero is fighting, as the revive is meant for a loss in
        // battle.
        Ref<Soldier> hero = Board().gridList_Player[2].roles.front();
        WaitUntil([&] { return hero->IsFighting(); }, 5);
        hero->Damage(1'000'000);
        Wait(1);
        return hero;
    };
    const auto beginFight = [&] {
        StartAndSettle();
        ConfirmUnlocks();
        Tap(kFight);
    };

    beginFight();
    loseTheHero();
    EXPECT_TRUE(Says("HeroRevive"));
    // The fight is decided before the button is tapped, so nobody is revived and the second flag
    // must stay false.
    FightControl::Instance()->Win(TeamEnum::Enemy);
    Tap(kReviveButton);
    EXPECT_EQ(Saved("HeroSkillAndReviveFlag"), "[true,false,true,true]");

    // Starts again on the same save, in which the free revive is still unused.
    beginFight();
    const Ref<Soldier> hero = loseTheHero();
    Tap(kReviveButton);
    EXPECT_TRUE(hero->CheckLive());
    EXPECT_FALSE(Says("HeroRevive"));
    EXPECT_EQ(Saved("HeroSkillAndReviveFlag"), "[true,true,true,true]");

    // The free revive is spent by now, so the same button leads to a video.
    loseTheHero();
    Tap(kReviveButton);
    EXPECT_TRUE(player->AdShowing());
}

TEST_F(TutorialTest, NoHandIsOutOnceTheFightBegins) {
    // Fight! pressed at the start of the merge hint's sweep, in its middle and near its end.
    for (const float intoSweep : {0.0f, 0.4f, 0.8f}) {
        SCOPED_TRACE(intoSweep);
        PlantVeteran();
        // Cells 1 and 3 match, so the merge hint has a pair to sweep between.
        PlantBoard({{1, {Shield, 1}}, {3, {Shield, 1}}, {2, {Shield, 2}}});
        StartAndSettle();
        // The time into the sweep is counted from the first frame in which the hand is seen.
        WaitUntil([] { return HandsOut() == 1; }, 2);
        Wait(intoSweep);
        // Taps through the player, as the fixture's Tap waits out a fade and would let the first
        // moments of the fight pass unchecked.
        player->Tap(player->At(Scene::Get(kFight)));
        ASSERT_EQ(Game().Statu(), Statu::Fight);
        EXPECT_EQ(HandsOut(), 0);
        EXPECT_EQ(MostHandsOutFor(2), 0);
        Quit();
    }
}

TEST_F(TutorialTest, TheLessonsHandIsTheOnlyOneOutAndGoesWithTheTapThatStartsTheFight) {
    // Two cells that could merge, were the lesson's mask not over them.
    PlantStep(Flow::StartFight, 1, "[false,false,false,false]");
    PlantBoard({{1, {Shield, 2}}, {2, {Shield, 1}}, {3, {Shield, 1}}});
    StartAndSettle();
    // The hints are all still open, so a second hand would be the merge hint's, out beside the
    // lesson's own.
    EXPECT_EQ(MostHandsOutFor(3), 1);
    EXPECT_TRUE(Says("StartFight"));
    EXPECT_EQ(HandsOut(), 1);

    player->Tap(player->At(Scene::Get(kTrigger)));
    EXPECT_EQ(Game().Statu(), Statu::Fight);
    EXPECT_EQ(MostHandsOutFor(2), 0);
}

TEST_F(TutorialTest, TheStepToBuyAHelperSlotWaitsForItsPriceAndOneTapOnItBuysIt) {
    PlantStep(Flow::Finish, 2, "[true,true,false,true]");
    // The third flag is open, which brings up the helpers' hint, and there are no gems to pay for
    // its last step.
    PlantSave({{"HelperMatrix", "1"}, {"Gem", "0"}});
    StartAndSettle();
    for (const char* step : {"CallHelper_1", "CallHelper_2"}) {
        ASSERT_TRUE(Says(step));
        Tap(kTrigger);
    }
    Wait(2);
    // While the price is missing, the last step stays away and takes its mask along, so the player
    // is free to go and fight.
    EXPECT_FALSE(Says("CallHelper_3"));
    EXPECT_FALSE(CanTap(kTrigger));
    EXPECT_TRUE(CanTap(kFight));

    const std::int64_t price = Data().unlockHelperCondition.at(1).price;
    // Five gems more than the price: the five left at the end show that the slot was charged
    // exactly once.
    Data().AddGem(price + 5);
    Wait(0.5f);
    ASSERT_TRUE(Says("CallHelper_3"));
    Tap(kTrigger);
    EXPECT_EQ(Data().HelperMatrixCount(), 2);
    EXPECT_EQ(Data().Gem(), 5);
    EXPECT_EQ(Saved("HeroSkillAndReviveFlag"), "[true,true,true,true]");
    Wait(0.5f);
    EXPECT_FALSE(Says("CallHelper_3"));
    EXPECT_TRUE(CanTap(kFight));
}

TEST_F(TutorialTest, TheLevelGemNoteGivesWayToTheWindowsOpenedOverIt) {
    PlantStep(Flow::LevelGem, 3);
    StartAndSettle();
    const Node& note = Scene::Get("UI Root/Tutorial/Window/MessagePop");
    ASSERT_TRUE(Says("LevelGem"));
    for (const std::string window : {"MissionWindow", "DailyCoinWindow"}) {
        SCOPED_TRACE(window);
        Tap("UI Root/Menu/" + std::string(window == "MissionWindow" ? "Mission_Button" : "DailyCoin_Button"));
        Wait(0.3f);
        // The note is faded out, not closed, and has to come back in full when the window goes.
        EXPECT_EQ(EffectiveAlpha(note), 0);
        Tap("UI Root/" + window + "/Window/Close_Button");
        Wait(0.3f);
        EXPECT_EQ(EffectiveAlpha(note), 1);
    }
}

// The texts of the game that the open lesson's bubble, its box or its tail, lies over.
std::vector<std::string> TextsUnderTheBubble() {
    // Both parts of the bubble are turned into screen rectangles and compared with each visible
    // label outside the overlay. A label is returned with its path and text, so that a failure
    // names it; one that lies under both parts is listed twice.
    std::vector<Rect> bubble;
    for (const char* part : {"BackGround", "Tail"}) {
        Node& node = Scene::Get(std::string("UI Root/Tutorial/Window/MessagePop/") + part);
        const Rect rect = WorldRect(node, node.Get<Sprite>().LocalRect());
        const Vec2 a = WidgetRoot::ToScreen(rect.min);
        const Vec2 b = WidgetRoot::ToScreen(rect.max);
        // The conversion may turn an axis over and swap the corners, so the smaller and the larger
        // are picked again for each axis.
        bubble.push_back({glm::min(a, b), glm::max(a, b)});
    }
    std::vector<std::string> under;
    for (const VisibleLabel& label : VisibleLabels()) {
        if (label.node->Path().starts_with("UI Root/Tutorial")) continue;
        // The game behind a window is out of sight.
        const bool behind =
            std::ranges::any_of(std::array{"UI Root/HeroWindow", "UI Root/ShopWindow"}, [&](auto window) {
                // A window counts as open while it is active and not faded out. Its own labels are
                // still checked.
                const Node& open = Scene::Get(std::string(window) + "/Window");
                return open.IsActiveInTree() && EffectiveAlpha(open) > 0 && !label.node->Path().starts_with(window);
            });
        if (behind) continue;
        for (const Rect& part : bubble) {
            if (!IsEmpty(Intersection(part, label.rect))) under.push_back(label.node->Path() + " " + label.text);
        }
    }
    return under;
}

TEST_F(TutorialTest, TheBubblesOfTheLessonsInWindowsAndOnTheBoardHideNoText) {
    // Saves ten heroes, types 100 to 109, of which only the first is obtained, at level 1.
    std::string heroes = R"([{"type":100,"isUnlock":true,"level":1,"inGrid":false})";
    for (int type = 101; type < 110; ++type) {
        heroes += fmt::format(R"(,{{"type":{},"isUnlock":false,"level":0,"inGrid":false}})", type);
    }
    heroes += "]";
    struct Lesson {
        Flow flow;
        int level;
        std::map<std::string, std::string> saved;
        std::vector<const char*> bubbles;
        // The bubbles before this one stand over the menu, or over a window's first row.
        std::size_t firstChecked;
    };
    const std::vector<Lesson> lessons{
        {Flow::HeroGet, 6, {}, {"HeroGet_1", "HeroGet_2", "HeroGet_3", "HeroGet_4"}, 1},
        {Flow::HeroLevelUp,
         7,
         {{"HerosCardMessage", heroes}},
         {"HeroLevelUp_1", "HeroLevelUp_2", "HeroLevelUp_3", "HeroLevelUp_4"},
         1},
        {Flow::Shop, 5, {}, {"Shop_1", "Shop_2", "Shop_3"}, 2},
        {Flow::Finish, 5, {{"HelperMatrix", "1"}, {"Gem", "100"}}, {"CallHelper_1", "CallHelper_2", "CallHelper_3"}, 1},
    };
    for (const bool chinese : {false, true}) {
        options.chinese = chinese;
        for (const Lesson& lesson : lessons) {
            SCOPED_TRACE(chinese ? "Chinese" : "English");
            // Each lesson from a save of its own, in which the language is not yet chosen.
            for (const char* file : {"save.db", "save.db-wal", "save.db-shm"}) std::filesystem::remove(folder / file);
            // The helpers' lesson is a hint, not a step. It is planted as a finished tutorial with
            // the third flag open, while for the others all hints are done.
            PlantStep(lesson.flow, lesson.level,
                      lesson.flow == Flow::Finish ? "[true,true,false,true]" : "[true,true,true,true]");
            PlantSave(lesson.saved);
            PlantSave({{"GridOpenAddNumAskTime", "1"}});
            StartAndSettle();
            ConfirmUnlocks();
            Wait(0.5f);
            for (std::size_t i = 0; i < lesson.bubbles.size(); ++i) {
                const char* bubble = lesson.bubbles[i];
                SCOPED_TRACE(bubble);
                // Stops the test when the bubble does not come within three seconds, since the
                // taps that follow would belong to some other bubble.
                ASSERT_NO_THROW(WaitUntil([&] { return Says(bubble); }, 3));
                // The shop's entry has 2 here, so Shop_1 and Shop_2 are only tapped through and
                // Shop_3 is the first one checked.
                if (i >= lesson.firstChecked) {
                    EXPECT_THAT(TextsUnderTheBubble(), testing::IsEmpty());
                }
                // Each tap on the trigger leads to the next bubble of the list.
                Tap(kTrigger);
                Wait(0.5f);
            }
            Quit();
        }
    }
}

TEST_F(TutorialTest, TheFingerShowsAMergeLongAfterTheTutorial) {
    PlantVeteran();
    PlantBoard({{1, {Shield, 2}}, {3, {Shield, 2}}, {7, {Shield, 1}}});
    StartAndSettle();
    Node& finger = Scene::Get("UI Root/Tutorial/Hints/Finger");
    // Cell 2 is empty and on the way from cell 1 to cell 3. A finger that comes within 10 of it is
    // therefore moving between the pair, not resting on one of them.
    WaitUntil([&] { return glm::distance(player->At(finger), player->CellAt(2)) < 10; }, 2);

    // Merging the pair leaves the level 1 shield in cell 7 without a partner, so the finger has
    // nothing more to show and must leave the screen.
    DragCell(1, 3);
    Wait(2);
    EXPECT_FALSE(WidgetRoot::ScreenRect().Contains(finger.Position()));
}

}  // namespace
}  // namespace tarvek
