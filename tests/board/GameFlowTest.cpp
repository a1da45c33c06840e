/*
 * Plays the game through its windows and buttons and checks what the player owns afterwards:
 * units, coins, gems, chips and level. A test plants a save and a board, begins, taps or waits,
 * and often restarts or kills the game to see what was really saved. Planting comes before Begin,
 * and loops quit the running game before they plant again. Sums are compared with a value read
 * after the start, mostly with income locked so that nothing else moves them.
 */
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "battle/FightControl.h"
#include "data/HerosMessage.h"
#include "data/LanguageConfig.h"
#include "data/RolesMessage.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/BoardTest.h"
#include "ui/UIManager.h"

namespace tarvek {
namespace {

using enum RoleType;
using Statu = GameControl::GameStatu;
using testing::Contains;

class GameFlowTest : public BoardTest {
protected:
    GameFlowTest() { PlantVeteran(); }

    void Begin() {
        StartAndSettle();
        ConfirmUnlocks();
    }

    // Income would blur the sums that a test expects.
    void BeginWithoutIncome() {
        // The lock is a field of the running game, so it can be set only once the game has begun.
        Begin();
        Game().lockCoinEarn = true;
    }
};

// --- Recruiting ---

class RecruitTest : public GameFlowTest {
protected:
    static constexpr const char* kRecruitAgain = "UI Root/CardWindow/ShowCardWindow/BugCard_Button";
    static constexpr const char* kRedraw = "UI Root/CardWindow/ShowCardWindow/Reroll_Button";
    static constexpr float kRevealSeconds = 1.6f;

    // Later plantings add to this one: a test that plants another key alone still starts with
    // these coins.
    RecruitTest() { PlantSave({{"Coin", "100000"}}); }

    // The price of the card now on offer. A purchase may change the offer, so tests read the price
    // before they tap.
    static std::int64_t Price() { return Data().GetRolePrice(Data().RoleCardNow().type, Data().RoleCardNow().level); }
};

TEST_F(RecruitTest, AWaitingCardHoldsItsCellAndIsPlacedByTheNextPurchase) {
    PlantBoard({{1, {Shield, 2}}, {3, {Shield, 3}}, {6, {Shield, 4}}, {8, {Shield, 5}}});
    BeginWithoutIncome();
    const std::int64_t price = Price();

    // The board has six open cells and four units. The first purchase only shows its card, so the
    // count stays at four while the card waits.
    Tap(kRecruit);
    EXPECT_EQ(UnitsOn().size(), 4u);
    Tap(kRecruitAgain);
    EXPECT_EQ(UnitsOn().at(2), (Unit{Shield, 1}));
    EXPECT_EQ(Data().Coin(), 100000 - 2 * price);

    // One free cell has been filled and the last is held for the waiting second card, so a third
    // purchase is refused and costs nothing.
    Tap(kRecruitAgain);
    EXPECT_TRUE(Shows(Localized("Toast", "Full_Grid")));
    Wait(kRevealSeconds);
    Tap(kConfirmCard);
    // Entering again after the confirmation must not place the card twice: the restart below finds
    // six units, not seven.
    Game().EnterRole();

    Restart();
    EXPECT_EQ(UnitsOn().size(), 6u);
    EXPECT_EQ(Data().Coin(), 100000 - 2 * price);
    EXPECT_THAT(Saved("RoleBuyMessage"), testing::StartsWith(R"([{"type":0,"buyTime":2,)"));
}

TEST_F(RecruitTest, EachRecruitButtonShowsWhatItsNextTapCharges) {
    // Three kinds on offer, one of them bought before.
    PlantSave({{"RoleBuyMessage", R"([{"type":0,"buyTime":0,"unlockLevel":1},{"type":1,"buyTime":0,"unlockLevel":1},
                                      {"type":2,"buyTime":4,"unlockLevel":1},{"type":3,"buyTime":0,"unlockLevel":0},
                                      {"type":4,"buyTime":0,"unlockLevel":0}])"}});
    PlantBoard({});
    BeginWithoutIncome();
    std::set<RoleType> kinds;
    // The label and the kind are read before the tap, since the tap brings up the next offer. The
    // coins spent go through the same formatting as the label, so both are rounded alike.
    const auto recruitWith = [&](const char* button) {
        const std::string shown = Text(std::string(button) + "/num");
        kinds.insert(Data().RoleCardNow().type);
        const std::int64_t before = Data().Coin();
        Tap(button);
        EXPECT_EQ(shown, UIManager::ToUINumString(before - Data().Coin(), 1)) << button;
    };
    // The six open cells: a card confirmed, then one placed by recruiting again over it.
    for (int round = 0; round < 2; ++round) {
        // A round recruits three units, so two rounds fill the six cells exactly.
        SCOPED_TRACE(round);
        recruitWith(kRecruit);
        Wait(kRevealSeconds);
        Tap(kConfirmCard);
        recruitWith(kRecruit);
        Wait(kRevealSeconds);
        recruitWith(kRecruitAgain);
        Wait(kRevealSeconds);
        Tap(kConfirmCard);
    }
    EXPECT_EQ(UnitsOn().size(), 6u);
    // With a single kind drawn throughout, a button showing the price of the wrong kind could go
    // unnoticed.
    EXPECT_GE(kinds.size(), 2u);
    EXPECT_EQ(Text(std::string(kRecruit) + "/num"), UIManager::ToUINumString(Price(), 1));
}

TEST_F(RecruitTest, ARedrawCostsGemsAndLeavesTheOfferAlone) {
    // The offer is a card that no draw could give.
    PlantSave({{"Gem", "70"}, {"RoleCard", R"({"type":0,"level":4,"typeIndex":0})"}});
    BeginWithoutIncome();
    Tap(kRecruit);
    // Both are read after the purchase, so any later change would have to come from the redraws.
    const std::int64_t coins = Data().Coin();
    const DataManager::RoleCardMessage offer = Data().RoleCardNow();
    // A redraw costs 50 gems: the first takes 70 down to 20, and the second is refused.
    for (int tap = 0; tap < 2; ++tap) {
        Wait(kRevealSeconds);
        Tap(kRedraw);
    }
    EXPECT_TRUE(Shows(Localized("Toast", "NotEnough_Gem")));
    Tap(kConfirmCard);

    Restart();
    // The level 1 shield shows that the redrawn card was placed, not the level 4 one that was
    // bought.
    EXPECT_EQ(UnitsOn().at(6), (Unit{Shield, 1}));
    EXPECT_EQ(Data().Gem(), 20);
    EXPECT_EQ(Data().Coin(), coins);
    EXPECT_EQ(Data().RoleCardNow(), offer);
}

TEST_F(RecruitTest, ACardPaidForAndNotYetPlacedIsPlacedAtTheNextStartAfterAKillOrAQuit) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        PlantSave({{"Coin", "100000"}, {"RoleBuyMessage", R"([{"type":0,"buyTime":0,"unlockLevel":1}])"}});
        PlantBoard({{1, {Shield, 1}}});
        BeginWithoutIncome();
        const std::int64_t price = Price();
        const DataManager::RoleCardMessage card = Data().RoleCardNow();
        Tap(kRecruit);
        // A kill gives the game no chance to save on its way out, so the card has to be in the
        // save from the moment it is paid for. A restart goes through the ordinary quit.
        killed ? KillAndRestart() : Restart();

        EXPECT_EQ(UnitsOn(), (Units{{1, {Shield, 1}}, {2, {card.type, card.level}}}));
        EXPECT_EQ(Data().Coin(), 100000 - price);
        EXPECT_THAT(Saved("RoleBuyMessage"), testing::StartsWith(R"([{"type":0,"buyTime":1,)"));
        // The second start shows that the card was cleared from the save once placed; otherwise
        // another unit would appear.
        Restart();
        EXPECT_EQ(UnitsOn().size(), 2u);
        Quit();
    }
}

TEST_F(RecruitTest, ARedrawnCardIsTheOneAKillLeavesWaiting) {
    PlantSave({{"Gem", "50"}, {"RoleCard", R"({"type":0,"level":4,"typeIndex":0})"}});
    PlantBoard({{1, {Shield, 1}}});
    BeginWithoutIncome();
    Tap(kRecruit);
    Wait(kRevealSeconds);
    Tap(kRedraw);
    const nlohmann::json waiting = nlohmann::json::parse(Saved("EnterRoleCard"));
    // The card bought was of level 4, so another level proves that the redraw had already reached
    // the save before the kill.
    ASSERT_NE(waiting["level"], 4);

    KillAndRestart();
    EXPECT_EQ(UnitsOn().at(2), (Unit{waiting["type"].get<RoleType>(), waiting["level"].get<int>()}));
    EXPECT_EQ(Data().Gem(), 0);
}

TEST_F(RecruitTest, ASavedCardThatFindsNoFreeCellGivesItsPriceBack) {
    PlantBoard(JammedBoard());
    PlantSave({{"EnterRoleCard", R"({"type":1,"level":2,"price":700})"}});
    BeginWithoutIncome();
    EXPECT_TRUE(Shows(Localized("Toast", "EnterRoleFail")));
    EXPECT_EQ(Data().Coin(), 100700);
    // A refund that left the card in the save would be paid again here, giving 101400.
    Restart();
    EXPECT_EQ(Data().Coin(), 100700);
    EXPECT_EQ(UnitsOn(), JammedBoard());
}

TEST_F(RecruitTest, MissingCoinsAreOfferedForAVideoOnlyAfterTheTutorial) {
    for (const bool finished : {false, true}) {
        // One coin is too little for a card. The toast comes in both cases; the window with the
        // video depends on the tutorial alone.
        PlantSave({{"Coin", "1"}, {"TutorialFlow", finished ? "12" : "3"}});
        Begin();
        Tap(kRecruit);
        EXPECT_TRUE(Shows(Localized("Toast", "NotEnough_Coin")));
        EXPECT_EQ(CanTap("UI Root/AddMoneyWindow/Get_Button"), finished);
        EXPECT_FALSE(Game().buyRoleFlag);
        Quit();
    }
}

TEST_F(RecruitTest, NothingIsPlacedOnceTheFightHasBegunAndTheCardIsRefunded) {
    BeginWithoutIncome();
    Tap(kRecruit);
    // The second call must change nothing: the start of the fight is logged once, as checked
    // below.
    Game().StartGame();
    Game().StartGame();
    Wait(kRevealSeconds);
    // The card was bought before the fight but is confirmed during it. The three units stay as
    // they are, and the price comes back in full.
    Tap(kConfirmCard);
    EXPECT_FALSE(Data().ChangeHeroInGridEvent("Add", Hero1, 1));

    EXPECT_EQ(UnitsOn().size(), 3u);
    EXPECT_EQ(Data().Coin(), 100000);
    EXPECT_THAT(Analytics(), Contains(testing::HasSubstr("开始战斗")).Times(1));
    WaitForResult();
}

TEST_F(GameFlowTest, AStuckPlayerIsOfferedOneMoreCellOnce) {
    constexpr const char* kGetCell = "UI Root/AddGridWindow/Get_Button";
    Units units = JammedBoard();
    // Two equal units can be merged, so this full board is not stuck and no cell is offered.
    units[3] = units[1];
    PlantBoard(units);
    Begin();
    EXPECT_FALSE(CanTap(kGetCell));
    Quit();

    PlantBoard(JammedBoard());
    Begin();
    TapAndWatch(kGetCell);
    EXPECT_EQ(Board().PlayerGridRemain(true), 1);
    Quit();

    units = JammedBoard();
    // With cell 11 occupied as well, the player has already had the extra cell. The board is
    // jammed again, but the offer is not repeated.
    units[11] = {Sword, 1};
    PlantBoard(units);
    Begin();
    EXPECT_TRUE(Board().IsJammed());
    EXPECT_FALSE(CanTap(kGetCell));
}

// --- Levels ---

TEST_F(GameFlowTest, AnEmptyBoardCannotFight) {
    PlantBoard({});
    Begin();
    Tap(kFight);
    EXPECT_TRUE(Shows(Localized("Toast", "Null_Role")));
    EXPECT_EQ(Game().Statu(), Statu::Wait);
}

TEST_F(GameFlowTest, AWonLevelPaysOnceOrThreeTimesOver) {
    for (const int multiple : {1, 3}) {
        PlantSave({{"Coin", "0"}, {"Gem", "0"}, {"Chip", "0"}, {"ScenePlayCount", "0"}});
        PlantBoard({{2, {Sword, 9}}});
        PlantEnemies({{Hero2, 1}});
        BeginWithoutIncome();
        // Read after the start, so that anything the start itself pays stays out of the reward.
        const std::int64_t coins = Data().Coin();
        Tap(kFight);
        WaitForResult();
        // Taking the plain reward leads to an interstitial, which is waited out. Whoever watched
        // the video for the triple reward is spared it.
        if (multiple == 1) {
            Tap(kNextLevel);
            EXPECT_TRUE(player->AdShowing());
            Wait(3.5f);
        } else {
            TapAndWatch("UI Root/GameEndWindow/Win/MoreReward_Button");
            EXPECT_FALSE(player->AdShowing());
        }
        EXPECT_EQ(Game().Statu(), Statu::Wait);

        // The sums are read from a new run, so they show what was saved and that the start does
        // not pay the reward again.
        Restart();
        EXPECT_EQ(Data().SceneLevel(), 101);
        EXPECT_EQ(Data().Coin() - coins, 28'092'500 * multiple);
        EXPECT_EQ(Data().Gem(), 100 * multiple);
        EXPECT_EQ(Data().Chip(), 10 * multiple);
        EXPECT_EQ(Data().ScenePlayCount(), 1);
        EXPECT_EQ(Data().HelperMatrixCount(), 0);
        Quit();
    }
    // One success for each of the two passes: the restart after a win must not log it again.
    EXPECT_THAT(Analytics(), Contains(testing::EndsWith("_第100关_关卡成功")).Times(2));
}

// The window comes back as it was, with the choice of the video: the level is not lost, nor paid for twice.
TEST_F(GameFlowTest, AWonLevelStaysWonAfterAKillOnTheResultWindowOrInItsVideo) {
    PlantSave({{"Coin", "0"}, {"Gem", "0"}, {"Chip", "0"}});
    PlantBoard({{2, {Sword, 9}}});
    PlantEnemies({{Hero2, 1}});
    BeginWithoutIncome();
    Tap(kFight);
    WaitForResult();
    KillAndRestart();
    ASSERT_TRUE(CanTap(kNextLevel));
    EXPECT_FALSE(CanTap(kFight));

    // The video is broken off by the kill, so nothing is paid yet and the choice must still be
    // there at the next start.
    Tap("UI Root/GameEndWindow/Win/MoreReward_Button");
    KillAndRestart();
    TapAndWatch("UI Root/GameEndWindow/Win/MoreReward_Button");
    // This time the video was watched to its end. The gems are three times 100, paid once, and the
    // result window does not return.
    KillAndRestart();
    EXPECT_EQ(Data().SceneLevel(), kGeneratedLevel + 1);
    EXPECT_FALSE(CanTap(kNextLevel));
    EXPECT_EQ(Data().Gem(), 300);
    EXPECT_EQ(Data().Chip(), 30);
}

TEST_F(GameFlowTest, TheSecondWaveStandsFurtherOnAndALossPaysForThePowerDestroyed) {
    PlantBoard({{2, {Shield, 3}}});
    PlantEnemies({{Shield, 1}, {Cavalry, 10}});
    BeginWithoutIncome();
    // Copied, because the board's own list may change during the fight and is compared with this
    // copy after the restart.
    const std::vector<int> powers = Board().enemyWavePower;
    const auto shownEnemyPower = [&] { return std::stoi(Text("UI Root/Message/Power/PowerEnemy/value")); };
    EXPECT_EQ(shownEnemyPower(), powers.at(0) + powers.at(1));
    const FightControl& fight = *FightControl::Instance();
    const Vec3 home = fight.players[0]->Position();

    Tap(kFight);
    // The first enemy is a level 1 shield and falls; the level 10 cavalry of the second wave then
    // beats the player. That gives a loss with one wave destroyed.
    WaitUntil([] { return Game().Statu() == Statu::NextWaiting; }, 60);
    EXPECT_EQ(shownEnemyPower(), powers[1]);
    ASSERT_EQ(fight.enemys.size(), 9u);
    // Index 4 is the middle of the nine enemies.
    EXPECT_EQ(fight.enemys[4]->Position(), (Vec3{48.75f, 0, 0}));

    WaitUntil([] { return Game().Statu() == Statu::Fight; }, 30);
    // The player's units have moved 30 along x to meet the second wave. The tolerance of 2 leaves
    // room for their first steps in the fight.
    EXPECT_LT(Distance(fight.players[0]->Position(), home + Vec3{30, 0, 0}), 2);

    WaitForResult();
    // Every hero is to be had by level 100, and the first comes free.
    EXPECT_TRUE(Shows(Localized("Game", "LoseHeroNew", HerosMessage::Instance().GetHeroMessage(Hero1).name)));

    const std::int64_t coins = Data().Coin();
    Tap(kTryAgain);
    Restart();
    // A loss pays the destroyed share of the full reward. Had the first wave held a quarter of the
    // power, it would be 28,092,500 / 4 = 7,023,125.
    EXPECT_NEAR(Data().Coin() - coins, 28'092'500.0 * powers[0] / (powers[0] + powers[1]), 10);
    EXPECT_EQ(Data().SceneLevel(), kGeneratedLevel);
    EXPECT_EQ(Data().HelperMatrixCount(), 1);
    // A lost level is tried again against the same waves, even after a restart.
    EXPECT_EQ(Board().enemyWavePower, powers);
}

TEST_F(GameFlowTest, ALossToAnEnemyOfNoPowerPaysNothingAndEarlyLevelsShowNoInterstitial) {
    BeginWithoutIncome();
    Tap(kFight);
    // The destroyed share is a fraction of the total power, so a total of 0 must be handled apart
    // from the division. The loss is then forced instead of fought out.
    Board().enemyWavePower = {0};
    FightControl::Instance()->Win(TeamEnum::Enemy);
    WaitForResult();
    Tap(kTryAgain);
    EXPECT_FALSE(player->AdShowing());
    EXPECT_EQ(Data().Coin(), 500);
}

// --- Income ---

// A cell's coins rise over the cell itself, in front of everything on it, and stop short of the level badges of the
// row behind.
TEST_F(GameFlowTest, IncomeTipsStayOverTheirOwnCells) {
    Units units;
    // Three full rows of five, all of level 7, so that tips rise in every column.
    for (int id = 0; id < 15; ++id) units[id] = {static_cast<RoleType>(id % 5), 7};
    PlantBoard(units);
    Begin();
    const Camera& camera = *Camera::Main();
    // Sprite edges are measured along the camera's own up direction, because its tilt would make
    // world up give the wrong height on the screen.
    const Vec3 up = camera.GetNode().Rotation() * kUp;
    const auto screenY = [&](const Vec3& point) { return camera.WorldToScreen(point).y; };

    int highestBadge = std::numeric_limits<int>::min();
    // The badge of the first cell stands for the others. Its topmost part has to lie below the
    // lowest part of a tip.
    for (const Drawable* badge : Board().gridList_Player.front().gridObj->Get("Label").AllInChildren<Drawable>()) {
        highestBadge = std::max(highestBadge, badge->order);
    }
    std::set<int> risen;
    int lowestTipPart = std::numeric_limits<int>::max();
    // In pixels, above the bottom of the badge behind; the most of the whole rise and shrink.
    float worstOverlap = -kInfinity;
    // The frames are counted from the first tip that appears, so the whole of its movement is
    // followed and not the wait before it.
    WaitUntil([] { return std::ranges::any_of(Scene::Get("Pool").Children(), &Node::IsActive); }, 6);
    for (int frame = 0; frame < 60; ++frame) {
        for (Node* tip : Scene::Get("Pool").Children()) {
            if (tip->Name() != "rewardcoin" || !tip->IsActive()) continue;
            for (const Drawable* part : tip->AllInChildren<Drawable>()) {
                lowestTipPart = std::min(lowestTipPart, part->order);
            }
            // A tip does not say which cell it belongs to, so the nearest one is taken. Heights
            // are multiplied away, because the tip rises while its cell stays.
            const GridMessage& cell = *std::ranges::min_element(Board().gridList_Player, {}, [&](const GridMessage& c) {
                return Distance(c.gridObj->Position() * Vec3{1, 0, 1}, tip->Position() * Vec3{1, 0, 1});
            });
            // The first row has no row behind it to cover. The other cells have theirs at id - 5:
            // cell 12 is checked against the badge of cell 7.
            if (cell.id < 5) continue;
            risen.insert(cell.id);
            const SpriteRenderer& coin = tip->Get<SpriteRenderer>("Body/coin");
            // The coin shrinks as it rises, so its half height is scaled before its top edge is
            // worked out.
            const float shrunk = tip->Get("Body").LocalScale().y;
            const float coinTop = screenY(coin.GetNode().Position() + up * (coin.size.y / 2 * shrunk));
            Node& badge = Board().gridList_Player[cell.id - 5].gridObj->Get("Label/Plate");
            const float badgeBottom = screenY(badge.Position() - up * (badge.Get<SpriteRenderer>().size.y / 2));
            worstOverlap = std::max(worstOverlap, coinTop - badgeBottom);
        }
        player->Frame();
    }
    // All ten cells of the two other rows must have been seen. Without this the overlap check
    // would pass even if no tip had risen, since it starts at minus infinity.
    EXPECT_EQ(risen.size(), 10u);
    EXPECT_LT(worstOverlap, 0);
    EXPECT_GT(lowestTipPart, highestBadge);
}

TEST_F(GameFlowTest, TheBoardEarnsEveryFiveSecondsAndAHundredTimesAsMuchWhenSpedUp) {
    PlantBoard({{1, {Shield, 4}}, {2, {Hero1, 1}}, {3, {Archer, 2}}});
    Begin();
    const std::int64_t income = Data().AllRoleCoinEarn();
    const auto earnedIn = [&](float seconds) {
        const std::int64_t before = Data().Coin();
        Wait(seconds);
        return Data().Coin() - before;
    };
    // Nine seconds hold two payments because at least one second of the first period had already
    // run when the count began.
    EXPECT_EQ(earnedIn(9), 2 * income);

    std::vector<std::string> tips;
    for (const TextMesh* text : Scene::Get("Pool").AllInChildren<TextMesh>()) {
        if (text->IsRunning() && text->GetNode().Name() == "num") tips.push_back(text->text);
    }
    const auto tipOf = [](int id) { return "+" + UIManager::ToUINumString(Data().OutCoinList()[id], 1); };
    // The hero in cell 2 gets no tip; only the two soldiers do.
    EXPECT_THAT(tips, testing::UnorderedElementsAre(tipOf(1), tipOf(3)));

    TapAndWatch("UI Root/Menu/CoinEarnSpeedUp_Button");
    // Normal income is paid once in 5 s, so a hundred times as much is 20 incomes a second, or 200
    // in 10 s.
    EXPECT_EQ(earnedIn(10), income * 10 * 20);

    // The time left stands still while the game is closed.
    Restart(100);
    // Had the 100 s with the game closed been counted, about 1688 s would be left.
    EXPECT_NEAR(Game().coinEarnSpeedUpTimeCount, 1788, 1);
    Quit();

    PlantSave({{"CoinEarnSpeedUpTimeLeft", "3.5"}});
    Begin();
    // Part of the 3.5 s passes during the start. About 2 s of speed remain and bring 40 incomes,
    // and one normal payment follows.
    EXPECT_EQ(earnedIn(8), (2 * 20 + 1) * income);
}

TEST_F(GameFlowTest, TheCoinsOfANewSoldierLevelOutliveAKillOnItsWindow) {
    PlantSave({{"RoleBuyMessage", R"([{"type":0,"buyTime":0,"unlockLevel":2}])"}});
    PlantBoard({{1, {Shield, 2}}, {2, {Shield, 2}}});
    BeginWithoutIncome();
    const std::int64_t coins = Data().Coin();
    const std::int64_t reward = Data().GetUnlockRoleLevelReward(Shield, 3);
    ASSERT_GT(reward, 0);
    // Merging two level 2 shields makes the first of level 3, which opens the window and earns the
    // reward.
    DragCell(1, 2);
    ASSERT_TRUE(CanTap(kConfirmUnlock));

    KillAndRestart();
    EXPECT_EQ(UnitsOn(), (Units{{2, {Shield, 3}}}));
    EXPECT_EQ(Data().Coin(), coins + reward);
    // The reward was saved before the window was answered, so confirming it after the restart must
    // not add it again.
    ConfirmUnlocks();
    EXPECT_EQ(Data().Coin(), coins + reward);
}

// The time used is saved with the coins it earned, every 2 s.
TEST_F(GameFlowTest, AKillGivesBackNoSpeedUpTimeThatWasUsed) {
    PlantSave({{"CoinEarnSpeedUpTimeLeft", "1800"}});
    Begin();
    Wait(120);
    const float left = Game().coinEarnSpeedUpTimeCount;
    Kill();
    // With a save every 2 s, the stored time can lag behind by that much and a frame or so more.
    EXPECT_NEAR(std::stof(Saved("CoinEarnSpeedUpTimeLeft")), left, 2.1);
}

constexpr const char* kCollectOffline = "UI Root/OfflineRewardWindow/GetDouble_Button";

TEST_F(GameFlowTest, TimeAwayIsOfferedFromTwoMinutesUpToADayUntilLevelFifty) {
    constexpr const char* kCollect = kCollectOffline;
    struct Case {
        int level;
        int away;
        int secondsPaid;
    };
    // 118 s falls just short of two minutes, 200,000 s is cut to the 86,400 of a day, and level 51
    // is one past the last that gets an offer.
    for (const Case test : {Case{1, 118, 0}, {1, 300, 300}, {50, 200'000, 86'400}, {51, 300, 0}}) {
        SCOPED_TRACE(test.away);
        PlantSave({{"SceneLevel", std::to_string(test.level)}});
        PlantBoard({{1, {Shield, 5}}, {2, {Shield, 1}}});
        BeginWithoutIncome();
        const std::int64_t coins = Data().Coin();
        // Income is per 5 s and is rounded up to a whole number per second: 11 coins give (11 + 4)
        // / 5 = 3.
        const std::int64_t perSecond = (Data().AllRoleCoinEarn() + 4) / 5;

        player->Away(test.away);
        Wait(0.3f);
        ASSERT_EQ(CanTap(kCollect), test.secondsPaid > 0);
        if (test.secondsPaid > 0) TapAndWatch(kCollect);
        Quit();
        // The video pays ten times the income for the time away. The sum is read from the save
        // after quitting, so it also shows that the payment was stored.
        EXPECT_EQ(std::stoll(Saved("Coin")) - coins, test.secondsPaid * perSecond * 10);
    }
}

class OfflineRewardTest : public GameFlowTest {
protected:
    OfflineRewardTest() { PlantBoard({{1, {Shield, 5}}, {2, {Shield, 1}}}); }

    // The seconds away that the open offer pays for.
    static double SecondsOffered() {
        const std::int64_t perSecond = (Data().AllRoleCoinEarn() + 4) / 5;
        return static_cast<double>(Game().offlineReward) / static_cast<double>(perSecond * 10);
    }
};

// A kill leaves no time to save the moment of leaving: the game keeps it saved while it runs.
TEST_F(OfflineRewardTest, AfterAKillOnlyTheTimeReallyAwayIsOfferedAndAClaimIsPaidOnce) {
    BeginWithoutIncome();
    Wait(600);
    KillAndRestart(300);
    // The restart made a new game, in which income runs again. It is locked so that the coins
    // below change by the offer alone.
    Game().lockCoinEarn = true;
    ASSERT_TRUE(CanTap(kCollectOffline));
    // The 600 s played before the kill are not time away. Counting them would give an offer for
    // 900 s.
    EXPECT_NEAR(SecondsOffered(), 300, 3);

    const std::int64_t offered = Game().offlineReward;
    const std::int64_t coins = Data().Coin();
    TapAndWatch(kCollectOffline);
    EXPECT_EQ(Data().Coin(), coins + offered);
    // Thirty seconds are too short for an offer of their own, so a window here could only be the
    // claimed one come back.
    KillAndRestart(30);
    EXPECT_FALSE(CanTap(kCollectOffline));
    EXPECT_EQ(Data().Coin(), coins + offered);
}

// Nor does an offer that was never answered go with the kill.
TEST_F(OfflineRewardTest, AnOfferLeftOpenByAKillComesBackWithTheTimeAwaySince) {
    BeginWithoutIncome();
    player->Away(1000);
    Wait(5);
    ASSERT_TRUE(CanTap(kCollectOffline));
    KillAndRestart(500);
    // The 1000 s of the unanswered offer and the 500 s after the kill are paid together. The few
    // seconds played in between fall within the tolerance.
    EXPECT_NEAR(SecondsOffered(), 1500, 3);

    // Taking the plain reward answers the offer too, so after a short absence nothing of it may
    // return.
    Tap("UI Root/OfflineRewardWindow/Get_Button");
    KillAndRestart(60);
    EXPECT_FALSE(CanTap(kCollectOffline));
}

// The stamp of the last moment in the game only goes forward, as the days do: a clock set back a day counts no time
// away, and set forward again it counts only what lies past the stamp, whether focus comes back or the game starts.
TEST_F(OfflineRewardTest, AClockSetBackAndForwardAgainPaysOnlyForTheTimeReallyAway) {
    constexpr double kHour = 3600;
    constexpr double kDay = 24 * kHour;
    constexpr float kPlayed = 60;
    BeginWithoutIncome();
    for (const bool startAgain : {false, true}) {
        SCOPED_TRACE(startAgain ? "started again" : "focus back");
        player->Away(-kDay);
        Wait(1);
        EXPECT_FALSE(CanTap(kCollectOffline));
        Wait(kPlayed);
        if (startAgain) {
            Restart(kDay + kHour);
        } else {
            player->Away(kDay + kHour);
            Wait(1);
        }
        ASSERT_TRUE(CanTap(kCollectOffline));
        // The stamp stays where it was while the clock is behind it. Setting the clock on by 25 h
        // then lands one hour and the minute played past it: 3600 + 60 = 3660 s.
        EXPECT_NEAR(SecondsOffered(), kHour + kPlayed, 10);
        // The offer is taken before the next pass, or its 3660 s would be added to the offer
        // checked there.
        Tap("UI Root/OfflineRewardWindow/Get_Button");
    }
}

// Over a fight the offer would hide the heroes' panels and revive buttons.
TEST_F(OfflineRewardTest, TimeAwayInMidFightIsOfferedOnTheBoardOnceTheFightIsOver) {
    PlantFirstHero(1, true);
    PlantBoard({{2, {Sword, 9}}, {3, {Hero1, 1}}});
    BeginWithoutIncome();
    Tap(kFight);
    Wait(2);
    player->Away(600);
    Wait(1);
    EXPECT_FALSE(CanTap(kCollectOffline));
    // The hero's panel has to stay within reach in place of the offer, which is why the board
    // includes a hero.
    EXPECT_TRUE(CanTap(Scene::Get("UI Root/HeroSkill").Child(1).Path()));

    WaitForResult();
    // Who wins does not matter here, so either button leads back to the board.
    Tap(CanTap(kNextLevel) ? kNextLevel : kTryAgain);
    // The offer can be expected only once the interstitial is gone and the board waits for the
    // player. Unlock windows are cleared for the same reason.
    WaitUntil([&] { return !player->AdShowing() && Game().Statu() == Statu::Wait; }, 10);
    Wait(1);
    ConfirmUnlocks();
    ASSERT_TRUE(CanTap(kCollectOffline));
    // The 600 s are held over from the middle of the fight. The rest of the fight and the result
    // window were played, so they add nothing.
    EXPECT_NEAR(SecondsOffered(), 600, 3);
    const std::int64_t coins = Data().Coin();
    const std::int64_t offered = Game().offlineReward;
    Game().lockCoinEarn = true;
    TapAndWatch(kCollectOffline);
    EXPECT_EQ(Data().Coin(), coins + offered);
}

}  // namespace
}  // namespace tarvek
