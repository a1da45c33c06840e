/*
 * Checks the rules of saved progress: money, prices, board cells, helper slots, heroes and the
 * shop. A test plants values and calls Load, which quits the current run and starts another on the
 * same save, then changes the data and compares what was returned, saved, announced through events
 * and shown as toasts. Listen has to be called after Load, so that `heard` holds only what the
 * test itself caused. A second Load shows what outlives a run, and the manager is fetched again
 * after it.
 */
#include <set>

#include "DataTest.h"
#include "data/LanguageConfig.h"
#include "engine/core/Json.h"

namespace tarvek {
namespace {

using enum RoleType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ProgressTest = DataTest;

// Rewards in coins stop at the 64-bit limit, unlock rewards and card prices at the 32-bit one;
// neither may wrap round to a negative amount.
constexpr std::int64_t kMost64 = std::numeric_limits<std::int64_t>::max();
constexpr int kMost32 = std::numeric_limits<int>::max();

TEST_F(ProgressTest, MoneyIsSavedAndAnnouncedOnlyWhenAskedAndNeverOverdrawn) {
    DataManager& data = Load({{"Gem", "49"}});
    Listen(data.UIGemUpdateEvent, "gems");
    Listen(data.UIChipUpdateEvent, "chips");
    Listen(data.UIShopTokenUpdateEvent, "tokens");

    // Neither a failed payment nor a silent question may show a toast; the one expected further
    // down comes from the call that asks for it.
    EXPECT_FALSE(data.UseGem(50));
    EXPECT_FALSE(data.EnoughGem(50, false));
    // Kept in memory but neither saved nor announced. The later payment of 4 works from it, which
    // is why the first chips event says 6.
    data.AddChip(10, false);
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_EQ(Saved("Chip"), "0");

    EXPECT_FALSE(data.EnoughGem(50, true));
    EXPECT_THAT(toasts, ElementsAre(Localized("Toast", "NotEnough_Gem")));

    EXPECT_TRUE(data.UseGem(49));
    EXPECT_TRUE(data.UseChip(4));
    data.AddShopToken(2);
    data.AddCoin(kMost64);
    EXPECT_THAT(heard, ElementsAre("gems 0", "chips 6", "tokens 2"));
    // All 19 digits must survive; a trip through floating point would round the last ones.
    EXPECT_EQ(Saved("Coin"), std::to_string(kMost64));
}

TEST_F(ProgressTest, RewardsAndPricesComeOutExactlyAndSaturate) {
    DataManager& data = Load();
    const std::pair<int, std::int64_t> rewards[] = {
        {1, 500},        {2, 700},         {3, 1000},        {4, 1500},         {5, 2200},
        {10, 16'300},    {11, 19'500},     {20, 99'800},     {30, 617'000},     {31, 666'300},
        {50, 2'874'000}, {70, 13'393'900}, {71, 13'728'700}, {100, 28'092'500}, {kMost32, kMost64}};
    // The last row asks for the largest level there is, where the reward must stop at the limit.
    for (const auto& [level, coins] : rewards) EXPECT_EQ(data.GetSceneLevelReward(level), coins) << level;
    EXPECT_EQ(data.GetSceneLevelRewardGem(3), 20);
    EXPECT_EQ(data.GetSceneLevelRewardGem(4), 0);

    // The chip reward depends on the enemies this callback reports; an empty cell among them must
    // do no harm.
    GameCallbacks::Current().enemyCells.Set(Owner::None(), [](int) {
        return std::vector<MatrixDate>{{Hero3, 1}, {Cavalry, 9}, {None, 1}, {Hero1, 2}};
    });
    EXPECT_EQ(data.GetSceneLevelRewardChip(1), 20);

    EXPECT_EQ(data.GetUnlockRoleLevelReward(Staff, 3), 72'900);
    EXPECT_EQ(data.GetUnlockRoleLevelReward(Hero1, 5), 0);
    EXPECT_EQ(data.GetUnlockRoleLevelReward(Staff, 15), kMost32);

    EXPECT_EQ(data.GetRolePrice(Shield, 1), 1000);
    for (int card = 0; card < 10; ++card) data.BuyRole(Shield, 1);
    // Ten purchases take 1000 to 1967, which fits 7% a card compounded: 1000 × 1.07^10 = 1967.15,
    // fraction dropped once at the end. Cutting it after every card would give 1961. The purchases
    // are read back from the save here.
    EXPECT_EQ(Load().GetRolePrice(Shield, 1), 1967);
    EXPECT_EQ(DataManager::Instance()->GetRolePrice(Shield, 22), kMost32);
}

TEST_F(ProgressTest, CardsAreOfUnlockedKindsAndTwoToFiveLevelsBelowTheirBest) {
    // Levels run from five to two below the best, but not under 1: best 7 gives 2 to 5, best 4
    // gives 1 and 2, best 3 gives just 1. Staff has best level 0, is still locked and must not be
    // drawn.
    DataManager& data = Load({BestLevels({3, 4, 0, 7, 10})});
    std::map<RoleType, std::set<int>> drawn;
    // The comparison is exact, so each of the eleven possible cards has to turn up at least once
    // as well as no other.
    for (int draw = 0; draw < 500; ++draw) {
        const auto card = data.RandomARoleCard();
        drawn[card.type].insert(card.level);
    }
    EXPECT_EQ(drawn,
              (decltype(drawn){{Shield, {1}}, {Archer, {1, 2}}, {Sword, {2, 3, 4, 5}}, {Cavalry, {5, 6, 7, 8}}}));
}

TEST_F(ProgressTest, BoardChangesAreSavedAndRecountTheIncome) {
    DataManager& data = Load();
    const std::string before = Saved("GridMessage");
    // An exchange needs both of its cells. Given one, it logs an error and leaves the save
    // untouched.
    data.ChangeGridMessage(GridChangeType::Exchange, {{Archer, 1, 0}});
    EXPECT_EQ(Logged(Log::Level::Error, "GridMessage保存长度出错"), 1);
    EXPECT_EQ(Saved("GridMessage"), before);

    Listen(data.UICoinUpdateEvent, "coins");
    data.ChangeGridMessage(GridChangeType::Merge, {{Shield, 2, 1}, {None, 0, 2}});
    data.ChangeGridMessage(GridChangeType::Clear, {{Shield, 1, 3}});
    data.ChangeGridMessage(GridChangeType::Override, {{Hero1, 4, 6}});
    // With false the level is not taken as a new best, so Shield stays at 1 although a Shield 2
    // now stands on the board.
    data.ChangeGridCheck(false, Shield, 2);
    // The four calls raise the event once. Its numbers are the 500 coins a new game starts with
    // and the income of 5, all of it from cell 1, so the hero on cell 6 earns nothing.
    EXPECT_THAT(heard, ElementsAre("coins 500 5"));
    EXPECT_EQ(data.OutCoinList()[1], 5);
    EXPECT_EQ(data.GetRoleUnlockLevel(Shield), 1);

    // Copied, because the next line replaces the run that holds the list.
    const std::vector<MatrixDate> board = data.MatrixDateList();
    EXPECT_EQ(Load().MatrixDateList(), board);
}

TEST_F(ProgressTest, NewBestLevelsOpenCellsOnce) {
    // The first helper slot is planted as owned, so that a rise in level doesn't try to buy it
    // here.
    DataManager& data = Load({{"HelperMatrix", "1"}, BestLevels({1, 3})});
    Listen(data.UnlockLevelEvent, "level");
    Listen(data.GridOpenLineChangeEvent, "rows");
    Listen(data.UnlockGridEvent, "cells");
    data.ChangeGridCheck(true, Shield, 3);
    // The same level again is no new best and must stay silent.
    data.ChangeGridCheck(true, Shield, 3);
    data.ChangeGridCheck(true, Shield, 9);
    EXPECT_THAT(heard, ElementsAre("level 0 3", "rows 3", "cells 8", "level 0 9", "rows 4", "cells 11"));

    // The pairs sit on both sides of each step. Two rows are the least; the seventh cell to open
    // begins the third row, the tenth the fourth and the twenty-first the fifth. Cells ten to
    // twenty fill the fourth row and the outer columns, so the count stays at 4.
    for (const auto& [open, rows] : {std::pair{3, 2}, {6, 2}, {7, 3}, {9, 3}, {10, 4}, {20, 4}, {21, 5}, {25, 5}}) {
        data.SetGridOpenNum(open);
        EXPECT_EQ(data.GridOpenLine(), rows) << open;
    }
    // All 25 cells are open by now, so the number announced can't grow, yet the extra cell is
    // still recorded.
    data.AddGridNumImmediate();
    EXPECT_EQ(heard.back(), "cells 25");
    EXPECT_EQ(Saved("GridOpenAddNum"), "1");
    EXPECT_THAT(data.GridPosition(),
                ElementsAre(1, 2, 3, 6, 7, 8, 11, 12, 13, 16, 17, 18, 15, 19, 10, 14, 5, 9, 0, 4, 21, 22, 23, 20, 24));
}

TEST_F(ProgressTest, TheOpenCellsHoldWhatTheBestLevelsOpenedAndEveryUnit) {
    const auto board = [](const std::set<int>& manned) {
        std::vector<MatrixDate> cells;
        for (int id = 0; id < 25; ++id) {
            cells.push_back(manned.contains(id) ? MatrixDate{Shield, 1, id} : MatrixDate{None, 0, id});
        }
        return Save::value_type{"GridMessage", ToJson(cells)};
    };
    // Cell 16 is the tenth to open, cells 0 and 4 the nineteenth and twentieth.
    const struct {
        // Text that is no number, a negative count and one above 25 are all to be disregarded.
        const char* stored;
        const char* extra;
        std::vector<int> best;
        std::set<int> manned;
        // Leaves out the extra cells. In the third case cell 16 needs ten open: 8 here and the 2
        // extra make ten. In the last case the stored 12 is kept, being more than the best level
        // or the unit calls for.
        int open;
    } cases[] = {
        {"{oops", "0", {7}, {1}, 9}, {"-7", "0", {1}, {1, 16}, 10}, {"99", "2", {1}, {16}, 8},
        {"6", "0", {1, 3}, {1}, 7},  {"6", "0", {1}, {0, 4}, 20},   {"12", "0", {3}, {16}, 12},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - std::begin(cases));
        const Save planted = {
            {"GridOpenNum", each.stored}, {"GridOpenAddNum", each.extra}, BestLevels(each.best), board(each.manned)};
        EXPECT_EQ(Load(planted).GridOpenNum(), each.open);
        // The corrected count is written back, not just used for the run.
        EXPECT_EQ(Saved("GridOpenNum"), std::to_string(each.open));
    }
}

TEST_F(ProgressTest, HelperSlotsAreBoughtInTheirOwnCurrency) {
    DataManager& data = Load({{"Gem", "10"}});
    Listen(data.UnlockHelperMatrixEvent, "slots");
    // The two calls make one attempt on the first slot, which costs 600 coins while the game
    // starts with 500, hence a single toast.
    data.ChangeGridCheck(true, Shield, 4);
    data.ChangeGridCheck(true, Shield, 5);
    EXPECT_THAT(toasts, ElementsAre(Localized("Toast", "NotEnough_Coin")));

    data.AddCoin(700);
    // With 1200 coins the same level tries again and gets the slot, leaving the 600 checked below.
    data.ChangeGridCheck(true, Shield, 5);
    // Already owned; for gems; priced in something that buys nothing; past the table.
    for (const int slot : {0, 1, 2, 3}) data.UnlockHelperMatrix(slot);
    EXPECT_THAT(heard, ElementsAre("slots 1", "slots 2"));
    EXPECT_EQ(data.Coin(), 600);
    EXPECT_EQ(data.Gem(), 0);
    EXPECT_EQ(Saved("HelperMatrix"), "2");
}

TEST_F(ProgressTest, ClearedLevelsBringKindsAndHeroesOnce) {
    DataManager& data = Load();
    // Added to the conditions already there, so one check can bring ordinary kinds and a hero
    // together.
    data.unlockRoleTypeCondition.push_back({Hero2, 5});
    Listen(data.UnlockLevelEvent, "kind");
    Listen(data.UnlockHeroEvent, "hero");
    Listen(data.UpdateHeroCard, "card");
    data.CheckUnlockRoleType(2);
    EXPECT_THAT(heard, IsEmpty());
    // Jumping from 2 to 8 must catch up on all that was due in between; the repeated call must
    // bring nothing twice.
    data.CheckUnlockRoleType(8);
    data.CheckUnlockRoleType(8);
    EXPECT_THAT(heard, ElementsAre("kind 1 1", "kind 4 1", "hero 101", "card 1"));
    // The last kind unlocked, Cavalry, is left as the saved card.
    EXPECT_EQ(Saved("RoleCard"), R"({"type":4,"level":1,"typeIndex":0})");

    EXPECT_EQ(data.GetUnlockHeroTypeLevel(Hero2), 5);
    EXPECT_EQ(data.GetUnlockHeroTypeLevel(Archer), -1);
    // The lookup by level is exact: 4 finds nothing although the hero comes at 5.
    EXPECT_THAT(data.GetUnlockHeroTypeBySceneLevel(4), IsEmpty());
    EXPECT_THAT(data.GetUnlockHeroTypeBySceneLevel(5), ElementsAre(Hero2));
}

TEST_F(ProgressTest, AHeroRisesToTheTopLevelAndTheBoardIsTold) {
    DataManager& data = Load();
    // Set before the listeners are attached, so that this change is not among those heard.
    data.ChangeHeroLevel("set", Hero2, 9);
    Listen(data.UpgradeHeroEvent, "upgrade");
    data.ChangeHeroInGridEvent.Set(Owner::None(), [this](const std::string& change, RoleType, int level) {
        heard.push_back(fmt::format("{} {}", change, level));
        return true;
    });
    data.ChangeHeroLevel("add", Hero2, 1);
    // The level stays at 10, but the upgrade and the board update are announced again. The call
    // for Shield, which is no hero, does nothing.
    data.ChangeHeroLevel("add", Hero2, 1);
    data.ChangeHeroLevel("add", Shield, 1);
    data.ChangeHeroInGrid(Hero2, true);
    EXPECT_THAT(heard, ElementsAre("upgrade", "Update 10", "upgrade", "Update 10"));
    EXPECT_EQ(data.GetHeroInGridNum(), 1);
    EXPECT_EQ(Load().GetHeroCardMessage(Hero2).level, 10);
}

using ShopTest = DataTest;

TEST_F(ShopTest, EachSlotFollowsItsRule) {
    // The two levels lie on either side of a change in the free gift: a gift of no kind can appear
    // at 6 but not at 5.
    for (const int level : {5, 6}) {
        DataManager& data = Load({BestLevels({4}), {"SceneLevel", std::to_string(level)}});
        std::set<RoleType> gifts;
        std::set<std::int64_t> prices, packs;
        // Enough rounds to see each of the three prices and both ends of the chip pack, 10 and 30.
        // A pack costs 5 gems a chip.
        for (int round = 0; round < 200; ++round) {
            data.UpdateShopItemMessage();
            const auto& stock = data.ShopItemMessageList();
            gifts.insert(stock[0].type);
            ASSERT_EQ(stock[0].price, 0);
            for (const int slot : {1, 2, 3}) prices.insert(stock[slot].price);
            ASSERT_EQ(ToJson(stock[4]),
                      R"({"type":0,"level":4,"num":1,"priceType":1,"price":15,"discount":10,"buyFlag":false})");
            packs.insert(stock[5].num);
            ASSERT_EQ(stock[5].price, stock[5].num * 5);
        }
        EXPECT_EQ(gifts.contains(None), level == 6);
        EXPECT_THAT(prices, ElementsAre(1200, 1400, 1600));
        // The set is sorted, so its first and last members are the smallest and largest pack.
        EXPECT_EQ(*packs.begin(), 10);
        EXPECT_EQ(*packs.rbegin(), 30);
    }
}

TEST_F(ShopTest, NothingIsChargedUnlessTheGoodsAreHandedOver) {
    DataManager& data = Load({{"Coin", "5000"}, {"Gem", "4"}});
    Listen(data.BuyItemSuccessEvent, "bought");
    // No board; too few gems; no such slots.
    for (const int slot : {1, 5, -1, 6}) EXPECT_FALSE(data.BuyShopItem(slot)) << slot;
    EXPECT_EQ(data.Coin(), 5000);
    EXPECT_THAT(toasts, ElementsAre(Localized("Toast", "NotEnough_Gem")));

    data.AddGridRolesEvent.Set(Owner::None(), [](TeamEnum, RoleType, int, bool) { return true; });
    // 4 + 146 = 150 gems, just enough for the largest pack of 30 chips at 5 each.
    data.AddGem(146);
    EXPECT_TRUE(data.BuyShopItem(1));
    // Sold goods stay sold until the stock is renewed.
    EXPECT_FALSE(data.BuyShopItem(1));
    EXPECT_TRUE(data.BuyShopItem(5));
    EXPECT_THAT(heard, ElementsAre("bought 0", "bought -1"));
    EXPECT_EQ(data.Coin(), 5000 - data.ShopItemMessageList()[1].price);
    // Holds for whichever pack was drawn, since the player had no chips before.
    EXPECT_EQ(data.Gem(), 150 - 5 * data.Chip());
}

TEST_F(ShopTest, AStockLastsForItsRoundAndARefreshStartsTheNext) {
    Load({{"Gem", "150"}}).BuyShopItem(5);
    DataManager& data = Load({}, 1200);
    EXPECT_TRUE(data.ShopItemMessageList()[5].buyFlag);
    // 1200 s into a round of 1800.
    EXPECT_EQ(data.ShopRefreshTimeCount(), 600);

    data.RefreshShop();
    EXPECT_FALSE(data.ShopItemMessageList()[5].buyFlag);
    // A refresh moves the shop's clock ahead by the 600 s left and one more, landing a second
    // inside the next round, so 1799 remain.
    EXPECT_EQ(Saved("ShopRefreshTimeOffset"), "601.0");
    EXPECT_EQ(data.ShopRefreshTimeCount(), 1799);

    // 1799 - 1797 leaves 2 s, so the round is still the first; running 2.1 s carries it over.
    Load({}, 1797);
    EXPECT_EQ(Saved("ShopRound"), "1");
    RunSeconds(2.1f);
    EXPECT_EQ(Saved("ShopRound"), "2");

    // A stored stock that can't be used is replaced by a full one of six.
    EXPECT_EQ(Load({{"ShopItemMessages", "null"}}).ShopItemMessageList().size(), 6u);
}

TEST_F(ShopTest, ARefreshRestocksEvenWhenTheClockHasGrownCoarse) {
    Load();
    // Over 157 million seconds, where a 32-bit float moves in steps of 16 and an added second
    // would vanish.
    DataManager& data = Load({}, 5 * 365 * 86400.0 + 5);
    Listen(data.UpdateShopItemEvent, "stock");
    for (int refresh = 0; refresh < 20; ++refresh) {
        RunSeconds(3);
        // Emptied after the wait, so a restock brought on by passing time can't stand in for the
        // one the refresh owes.
        heard.clear();
        data.RefreshShop();
        EXPECT_EQ(heard.size(), 1u);
    }
}

}  // namespace
}  // namespace tarvek
