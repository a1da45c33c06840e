/*
 * Drives saved values and the game's clock from the outside: a test plants raw texts, starts or
 * restarts a run, and compares what comes back through the callbacks, the log and the stored
 * texts. The clock tests share StartClock, which restarts the game some seconds later and gathers
 * the announced events in heard. Texts must be planted before the start that reads them, and
 * listeners added before the checks they wait for.
 */
#include "DataTest.h"
#include "data/DataSave.h"
#include "data/GameTime.h"

namespace tarvek {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using SaveTest = DataTest;

// An empty text counts as a first run: init gets the default 7, and 7 is stored. 99 can be read
// but lies outside 0 to 10, so success gets 7 and the 99 is replaced. A text that is no int,
// 3000000000 included since it is beyond 32 bits, calls nothing and stays as it was.
TEST_F(SaveTest, ALoadCallsBackOnceOrNotAtAll) {
    const struct {
        const char* stored;
        const char* called;
        const char* afterwards;
    } cases[] = {
        {"", "init 7", "7"},  {"3", "success 3", "3"}, {"99", "success 7", "7"},         {"{oops", "", "{oops"},
        {"null", "", "null"}, {"\"3\"", "", "\"3\""},  {"3000000000", "", "3000000000"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored);
        Restart({{"Value", each.stored}});
        std::string called;
        DataSave::GetDataCloud(
            "Value", [&](int value) { called += fmt::format("success {}", value); }, 7,
            [&](int value) { called += fmt::format("init {}", value); }, DataSave::Within(0, 10));
        EXPECT_EQ(called, each.called);
        EXPECT_EQ(Saved("Value"), each.afterwards);
    }
    EXPECT_EQ(Logged("Saved value Value"), 5);
}

TEST_F(SaveTest, AFailingCallbackIsLoggedAndTheValueStaysSaved) {
    // The value is stored in spite of the callback's exception, which ends in the log instead of
    // reaching the caller.
    DataSave::SetDataCloud("Value", 0.1f, [](float) { throw std::runtime_error("broken callback"); });
    EXPECT_EQ(Saved("Value"), "0.1");
    EXPECT_EQ(Logged(Log::Level::Info, "broken callback"), 1);
}

TEST_F(SaveTest, ABatchStoresEverythingSavedUnderItInOneCommitWhenTheOuterOneEnds) {
    // Looks straight into the store, whose keys carry a prefix. Load would not do here, since it
    // also finds values that a batch still holds back.
    const auto stored = [](const std::string& name) {
        const auto& all = Provided<PreferenceStore>().All();
        const auto entry = all.find("Tarvek" + name);
        return entry == all.end() ? std::string("none") : entry->second;
    };
    {
        const DataSave::Batch action;
        DataSave::SetDataCloud("Gem", 5);
        {
            const DataSave::Batch inner;
            DataSave::SetDataCloud("Chip", 7);
        }
        int loaded = 0;
        DataSave::Load("Chip", loaded);
        EXPECT_EQ(loaded, 7);
        EXPECT_EQ(stored("Gem"), "none");
        EXPECT_EQ(stored("Chip"), "none");
    }
    EXPECT_EQ(stored("Gem"), "5");
    EXPECT_EQ(stored("Chip"), "7");
}

TEST_F(SaveTest, ABatchLeftByAnExceptionStoresNothingOfIt) {
    DataSave::SetDataCloud("Gem", 1);
    try {
        // The batch is destroyed while the exception unwinds the block, before the handler is
        // entered, and has to drop both values there instead of committing them.
        const DataSave::Batch action;
        DataSave::SetDataCloud("Gem", 5);
        DataSave::SetDataCloud("Chip", 7);
        throw std::runtime_error("half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Saved("Gem"), "1");
    EXPECT_EQ(Saved("Chip"), "");
    // Nothing may be left waiting either, or a later commit would bring half of the action into
    // the store.
    EXPECT_FALSE(Provided<PreferenceStore>().Pending());
}

TEST_F(SaveTest, AFirstRunStoresTheDefaultsAndASecondReadsThemBackUnchanged) {
    Load();
    // The first day is stored when it is announced, a moment after the start.
    GameTime::Instance()->CheckDaily();
    // Two of the defaults are this very stamp, so no second may pass between the load and this
    // line.
    const std::string now = std::to_string(GameTime::TimeStamp());
    const Save defaults = {
        {"Coin", "500"},
        {"Gem", "0"},
        {"Chip", "0"},
        {"ShopToken", "0"},
        {"ScenePlayCount", "0"},
        BestLevels({1}),
        {"GridOpenNum", "6"},
        {"GridOpenAddNum", "0"},
        {"HelperMatrix", "0"},
        {"SceneLevel", "1"},
        {"RoleCard", R"({"type":0,"level":1,"typeIndex":0})"},
        {"CoinEarnSpeedUpTimeLeft", "0.0"},
        {"ShopRefreshTimeOffset", "0.0"},
        {"ShopRound", "0"},
        {"GameInitTimeStamp", now},
        {"FirstStartGame", "false"},
        {"OfflineTime", now},
        {"OfflineAwayTime", "0"},
        {"DailyMessage", R"({"dateRecord":"2026/1/5","day":1})"},
    };
    for (const auto& [name, text] : defaults) EXPECT_EQ(Saved(name), text) << name;
    EXPECT_THAT(Saved("GridMessage"),
                StartsWith(R"([{"type":-1,"level":0,"id":0},{"type":0,"level":1,"id":1},)"
                           R"({"type":0,"level":1,"id":2},{"type":0,"level":1,"id":3},{"type":-1,)"));
    EXPECT_THAT(Saved("HerosCardMessage"), StartsWith(R"([{"type":100,"isUnlock":false,"level":0,"inGrid":false},)"));
    EXPECT_THAT(Saved("ShopItemMessages"),
                StartsWith(R"([{"type":0,"level":1,"num":1,"priceType":0,"price":0,"discount":10,"buyFlag":false},)"));

    // A copy, since the second load may write to the store. The 22 entries are the 19 defaults
    // above and the three lists, so a first run stores nothing else; RoleBuyMessage, for one, is
    // not there.
    const auto firstRun = Provided<PreferenceStore>().All();
    EXPECT_EQ(firstRun.size(), 22u);
    Load();
    EXPECT_EQ(Provided<PreferenceStore>().All(), firstRun);
    EXPECT_EQ(Logged("Saved value"), 0);
}

TEST_F(SaveTest, ADamagedListKeepsWhatIsSoundInIt) {
    DataManager& data = Load({
        {"RoleBuyMessage", R"([{"type":9,"buyTime":4,"unlockLevel":0},{"type":1,"buyTime":-2,"unlockLevel":6},null])"},
        {"GridMessage", R"([{"type":1,"level":4,"id":77},{"type":8,"level":1,"id":1},{"type":-1,"level":3,"id":2},7,
                            {"type":104,"level":11,"id":4},{"type":101,"level":2,"id":5}])"},
        {"HerosCardMessage", R"([{"type":100,"isUnlock":true,"level":3,"inGrid":true},
                                 {"type":5,"isUnlock":true,"level":99,"inGrid":false}])"},
        {"RoleCard", R"({"type":103,"level":1,"typeIndex":0})"},
        {"ShopRound", "0"},
        {"ShopItemMessages", R"([{"type":-1,"level":0,"num":12,"priceType":0,"price":0,"discount":10,"buyFlag":true},
                                 {"type":0,"level":1,"num":1,"priceType":0,"price":-5,"discount":7,"buyFlag":false}])"},
    });
    using enum RoleType;
    // An entry's place decides its type, so the 9 becomes 0. The unlock level 0 is raised to 1,
    // the buy time -2 to 0, and the null gives way to a whole new entry of type 2.
    EXPECT_THAT(
        Saved("RoleBuyMessage"),
        StartsWith(R"([{"type":0,"buyTime":4,"unlockLevel":1},{"type":1,"buyTime":0,"unlockLevel":6},{"type":2,)"));

    // The place also decides the id: 77 becomes 0. The unknown type 8 and the bare 7 fall back to
    // the level 1 Shield of a first run, an empty cell loses its level 3, and level 11 leaves cell
    // 4 empty. Cells missing from the text are filled in up to 25.
    ASSERT_EQ(data.MatrixDateList().size(), 25u);
    EXPECT_THAT(std::span(data.MatrixDateList()).first(6),
                ElementsAre(MatrixDate{Archer, 4, 0}, MatrixDate{Shield, 1, 1}, MatrixDate{None, 0, 2},
                            MatrixDate{Shield, 1, 3}, MatrixDate{None, 0, 4}, MatrixDate{Hero2, 2, 5}));

    // Whether a hero is on the board is taken from the board, not from its card. Hero1 stands on
    // no cell, so its true turns false, while the type 101 in cell 5 makes Hero2's false true.
    // Level 99 drops to 0, but the unlocking is kept.
    EXPECT_EQ(ToJson(data.GetHeroCardMessage(Hero1)), R"({"type":100,"isUnlock":true,"level":3,"inGrid":false})");
    EXPECT_EQ(ToJson(data.GetHeroCardMessage(Hero2)), R"({"type":101,"isUnlock":true,"level":0,"inGrid":true})");
    EXPECT_EQ(data.GetHeroCardMessage(Hero10).type, Hero10);

    EXPECT_GT(data.GetRolePrice(data.RoleCardNow().type, data.RoleCardNow().level), 0);

    ASSERT_EQ(data.ShopItemMessageList().size(), 6u);
    EXPECT_TRUE(data.ShopItemMessageList()[0].buyFlag);
    EXPECT_GT(data.ShopItemMessageList()[1].price, 0);
}

TEST_F(SaveTest, ALaterSceneReloadsOnlyTheSpeedUpAndKeepsNoOldListener) {
    DataManager& data = Load();
    Listen(data.UIGemUpdateEvent, "old");
    // The listener called old must go here, or the SaveGem below would add it to heard.
    data.ClearEvent();
    data.AddCoin(5, false);
    data.ChangeCoinEarnGap(0.05f);
    DataSave::SetDataCloud("CoinEarnSpeedUpTimeLeft", 12.5f);

    Listen(data.CoinEarnGapChangeEvent, "gap");
    Listen(data.DataInitCompleteEvent, "ready");
    // InitData reads the speed-up again and announces a gap of 5 in place of 0.05, but leaves the
    // coins alone: 500 from the fresh start plus 5.
    data.InitData();
    data.SaveGem();
    EXPECT_THAT(heard, ElementsAre("gap 5", "ready"));
    EXPECT_EQ(data.Coin(), 505);
    EXPECT_EQ(data.CoinEarnSpeedUpTimeLeft(), 12.5f);

    RunSeconds(2.1f);
    EXPECT_EQ(Saved("Coin"), "505");
    // One countdown is running. Had InitData started a second beside it, about 4.2 seconds would
    // be gone instead of 2.1.
    EXPECT_NEAR(data.ShopRefreshTimeCount(), 1800 - 2.1f, 0.05f);
}

TEST_F(SaveTest, TheFirstCopyOfASingletonOutlastsScenesAndLaterCopies) {
    WriteAsset("scenes/clock.json", R"({"children": [{"name": "Clock", "GameTime": {}}]})");
    const Ref<GameTime> first = GameTime::Instance();
    Scene::Load("clock");
    EXPECT_EQ(GameTime::Instance(), first);
    EXPECT_EQ(first->GetNode().Name(), "QOR_GameTime");
    EXPECT_EQ(Scene::Find("Clock"), nullptr);
}

class ClockTest : public DataTest {
protected:
    // Starts a run, and waits for the clock's first checks.
    GameTime& StartClock(double secondsAway, const Save& planted = {}) {
        Restart(planted, secondsAway);
        // Drops the events of the run before. The listeners follow before a frame is run, and the
        // quarter second of silence shows that they were in time for the first checks.
        heard.clear();
        GameTime& time = *GameTime::Instance();
        Listen(time.CheckOfflineCoinEvent, "away");
        Listen(time.NextDayEvent, "new day");
        RunSeconds(0.25f);
        EXPECT_THAT(heard, IsEmpty());
        RunSeconds(0.75f);
        return time;
    }
};

TEST_F(ClockTest, CountsTheDatesOnWhichTheGameIsStartedAndTheTimeAway) {
    EXPECT_EQ(StartClock(0).DailyData().day, 1);
    EXPECT_THAT(heard, ElementsAre("away 0", "new day"));

    EXPECT_EQ(StartClock(600).DailyData().day, 1);
    EXPECT_THAT(heard, ElementsAre("away 600"));

    // Six days on it is 2026/1/11, a Sunday and hence week day 0, but only the second date with a
    // start, so the day is 2 and not 7. The minute 10 comes from the 600 seconds of the start
    // before. Second is not a name it knows and gives -1.
    GameTime& time = StartClock(6 * 86400);
    EXPECT_THAT(heard, ElementsAre("away 518400", "new day"));
    EXPECT_EQ(Saved("DailyMessage"), R"({"dateRecord":"2026/1/11","day":2})");
    EXPECT_EQ(time.GetDateMessage("Week"), 0);
    EXPECT_EQ(time.GetDateMessage("Minute"), 10);
    EXPECT_EQ(time.GetDateMessage("Second"), -1);

    time.OnFocus(false);
    clock.Advance(-30);
    time.OnFocus(true);
    EXPECT_EQ(heard.back(), "away -30");
}

TEST_F(ClockTest, AnUnusableStampOrDayRecordStartsAfresh) {
    for (const auto& [stamp, record] :
         {std::pair{"oops", "oops"}, {"0", "null"}, {"-4", R"({"dateRecord":"2026/1/5","day":-3})"}}) {
        const std::int64_t now = GameTime::TimeStamp();
        EXPECT_EQ(StartClock(0, {{"GameInitTimeStamp", stamp}, {"DailyMessage", record}}).GameInitTimeStamp(), now);
        EXPECT_EQ(Saved("GameInitTimeStamp"), std::to_string(now));
        EXPECT_EQ(Saved("DailyMessage"), R"({"dateRecord":"2026/1/5","day":1})");
    }
}

// Setting the clock back a day and forward again, start by start, must not pay the sign-in or reset the missions.
TEST_F(ClockTest, OnlyALaterDateIsANewDayAndFocusComingBackFindsIt) {
    EXPECT_EQ(StartClock(0).DailyData().day, 1);
    // The record has to stay at 2026/1/5 while the clock shows the 4th. If it went back too, the
    // return to the 5th would count as a new day.
    for (const double shift : {-86400, 86400, -86400, 86400}) {
        EXPECT_EQ(StartClock(shift).DailyData().day, 1);
        EXPECT_THAT(heard, Not(Contains("new day")));
    }
    EXPECT_EQ(Saved("DailyMessage"), R"({"dateRecord":"2026/1/5","day":1})");

    GameTime& time = StartClock(86400);
    EXPECT_EQ(time.DailyData().day, 2);
    heard.clear();
    time.OnFocus(false);
    clock.Advance(86400);
    time.OnFocus(true);
    EXPECT_THAT(heard, ElementsAre("away 86400", "new day"));
    EXPECT_EQ(Saved("DailyMessage"), R"({"dateRecord":"2026/1/7","day":3})");
    time.OnFocus(false);
    time.OnFocus(true);
    EXPECT_EQ(time.DailyData().day, 3);
}

TEST(DateOrder, GoesByYearMonthAndDayAndPutsAnUnreadableDateFirst) {
    // Compared as text, 2026/1/10 would come before 2026/1/9, since 1 sorts before 9; the parts
    // have to be compared as numbers.
    EXPECT_TRUE(GameTime::IsLaterDate("2026/1/10", "2026/1/9"));
    EXPECT_TRUE(GameTime::IsLaterDate("2027/1/1", "2026/12/31"));
    EXPECT_FALSE(GameTime::IsLaterDate("2026/1/5", "2026/1/5"));
    EXPECT_FALSE(GameTime::IsLaterDate("2026/1/4", "2026/1/5"));
    EXPECT_TRUE(GameTime::IsLaterDate("2026/1/5", ""));
    // One stray character makes the whole date unreadable, and it then counts as earlier than a
    // readable one.
    EXPECT_TRUE(GameTime::IsLaterDate("2026/1/5", "2026/1/5x"));
    EXPECT_FALSE(GameTime::IsLaterDate("oops", "2026/1/5"));
}

}  // namespace
}  // namespace tarvek
