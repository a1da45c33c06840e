/*
 * Plays through the main screen and the windows over it: messages, offers paid by a video, the
 * reward popup, captions and the result of a battle. MainScreenTest starts a game before each
 * test, so a test that needs other options sets them and starts again. Actions go in through taps,
 * or straight through UIManager or a button's handler where a tap could not give the wanted
 * timing. Results are read from the labels, the player's data, the save and the analytics.
 * ResultWindowTest builds on the same start and adds the battle's rewards.
 */
#include "ads/AdsControl.h"
#include "battle/SceneMessageConfig.h"
#include "data/DataManager.h"
#include "data/LanguageConfig.h"
#include "ui/WindowTest.h"

namespace tarvek {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// The suffix is chosen from the amount before rounding, which is why 999'999 gives 1000.0K and not
// 1.0M. Halves go up, as 2'500 without decimals becomes 3K, and a negative amount is written out
// in full. INT64_MAX checks the top of the range.
TEST(Amounts, AreShortenedWithoutCarryingIntoTheNextSuffix) {
    const struct {
        std::int64_t amount;
        int decimals;
        const char* text;
    } cases[] = {
        {999, 1, "999"},         {1'000, 1, "1.0K"},   {999'999, 1, "1000.0K"}, {999'999, 0, "1000K"},
        {1'234'567, 2, "1.23M"}, {2'500, 0, "3K"},     {-2'000, 1, "-2000"},    {123'456'789, 1, "123.5M"},
        {INT64_MAX, 1, "9.2Qt"}, {5'000'000, 0, "5M"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIManager::ToUINumString(c.amount, c.decimals), c.text);
}

class MainScreenTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartAndSettle();
    }

    // Leaves the game in the moment between the end of a video and its reward.
    void WatchUntilTheVideoCloses(const std::string& button) {
        // Returns as soon as the ad is gone, before any further wait in which the reward could
        // arrive. Tests use this gap to press something else.
        Tap(button);
        WaitUntil([&] { return !player->AdShowing(); }, 4);
    }
};

TEST_F(MainScreenTest, TimedMessagesLieOverOneAnotherAndGoByThemselves) {
    // The count is taken first because the Toast node may hold children of its own. Coming back to
    // it at the end proves that the messages' nodes are removed, not just hidden.
    const int before = Scene::Get("UI Root/Toast").ChildCount();
    UIManager::Toast("brief", 1);
    UIManager::Toast("lasting", 3);
    Wait(0.5f);
    EXPECT_TRUE(Shows("brief") && Shows("lasting"));
    // By now 2.1 seconds have passed, more than the 1 of the first message and less than the 3 of
    // the second.
    Wait(1.6f);
    EXPECT_FALSE(Shows("brief"));
    EXPECT_TRUE(Shows("lasting"));
    Wait(2);
    EXPECT_EQ(Scene::Get("UI Root/Toast").ChildCount(), before);
}

TEST_F(MainScreenTest, OnlyAPressThatNoWindowTookReachesTheBoard) {
    const auto reachesBoard = [&] {
        player->Press(player->CellAt(2));
        // The flag has to be read while the finger is down: the check after the first press shows
        // that it is false again once released.
        const bool reached = UIManager::gameClickFlag();
        player->Release();
        return reached;
    };
    EXPECT_TRUE(reachesBoard());
    EXPECT_FALSE(UIManager::gameClickFlag());

    UIManager::ToastButtonWindow("Halt");
    Wait(0.3f);
    EXPECT_FALSE(reachesBoard());
    Tap("UI Root/Toast/buttonwindow/Confirm_Button");
    EXPECT_TRUE(reachesBoard());
}

TEST_F(MainScreenTest, AWindowThatIsClosedEveryFrameStillFinishesClosing) {
    // Each call asks again for a close that is already under way. If a repeated call started the
    // fade afresh, the menu would still have some alpha after 20 frames and IsOpen would stay
    // true.
    for (int frame = 0; frame < 20; ++frame) {
        Ui().MenuButtonDisplay(false);
        player->Frame();
    }
    EXPECT_FALSE(IsOpen("UI Root/Menu"));
}

TEST_F(MainScreenTest, AGemOfferPaysOnceHoweverOftenItsVideoIsWatched) {
    const std::string get = "UI Root/AddMoneyWindow/Get_Button";
    // The game from SetUp is already running, so the host's field is set and the game restarted to
    // take it up.
    options.hostFields["FreeAdFlag"] = "true";
    Restart();
    Tap("UI Root/MoneyMessage/Gem/AddButton");
    Tap(get);
    // The handler is called directly after the tap, so the second press arrives even if the
    // closing window would no longer let a finger reach the button.
    Scene::Get<TapArea>(get).onClick();
    Wait(0.3f);

    EXPECT_EQ(Text("UI Root/MoneyMessage/Gem/num"), "50");
    EXPECT_EQ(Saved("Gem"), "50");
    EXPECT_FALSE(IsOpen("UI Root/AddMoneyWindow"));
    EXPECT_THAT(Analytics(), IsSupersetOf({Click("加资源_界面打开_Gems"), Click("加资源_界面打开_宝石"),
                                           std::string("广告_领取Gems")}));

    // A new offer must pay again, so the guard against a double payment belongs to one offer and
    // not to the session: 50 and 50 make 100.
    Tap("UI Root/MoneyMessage/Gem/AddButton");
    Tap(get);
    EXPECT_EQ(Data().Gem(), 100);
}

TEST_F(MainScreenTest, AVideoPaysTheOfferItWasAskedForEvenAfterTheWindowIsClosed) {
    // The chip offer's video has closed but has not paid when the window is reused for 900 gems.
    // The payment must follow the offer that started the video, so 7 chips arrive and no gems.
    Ui().AddMoney(MoneyType::Chip, 7);
    Wait(0.3f);
    WatchUntilTheVideoCloses("UI Root/AddMoneyWindow/Get_Button");
    Tap("UI Root/AddMoneyWindow/Close_Button");
    Ui().AddMoney(MoneyType::Gem, 900);
    Wait(1);
    EXPECT_EQ(Data().Chip(), 7);
    EXPECT_EQ(Data().Gem(), 0);
}

TEST_F(MainScreenTest, AFailedVideoPaysNothingAndLeavesTheOfferOpen) {
    options.ads = AdKitMode::Fail;
    Restart();
    Tap("UI Root/MoneyMessage/Gem/AddButton");
    TapAndWatch("UI Root/AddMoneyWindow/Get_Button");
    EXPECT_TRUE(Shows(Localized("Toast", "RewardAdShowFail")));
    Tap("UI Root/Toast/buttonwindow/Confirm_Button");
    // A failure must also leave the button usable, or the player could not try the same offer
    // again.
    EXPECT_TRUE(CanTap("UI Root/AddMoneyWindow/Get_Button"));
    EXPECT_EQ(Data().Gem(), 0);
}

TEST_F(MainScreenTest, TheRewardPopupStaysUntilItsCountdownIsOver) {
    const std::string window = "UI Root/RewardTipsWindow";
    // 659 seconds are 10 minutes and 59 seconds, and the popup shows 10: minutes are cut down, not
    // rounded.
    Ui().RewardTipsDisplay(true, "CoinSpeedUp", 659);
    Wait(0.3f);
    EXPECT_EQ(Text(window + "/num"), "10" + Localized("Game", "Min"));
    EXPECT_TRUE(Scene::Get(window + "/coinspeedupicon").IsActive());
    EXPECT_FALSE(Scene::Get(window + "/coinicon").IsActive());

    // The first press comes too early and is ignored; after another second the same press closes
    // the popup. FeedFlag follows the popup, true while it is open and false once it has closed.
    Tap(window + "/Close_Button");
    EXPECT_TRUE(IsOpen(window));
    EXPECT_TRUE(AdsControl::Instance()->FeedFlag);
    Wait(1);
    Tap(window + "/Close_Button");
    EXPECT_FALSE(IsOpen(window));
    EXPECT_FALSE(AdsControl::Instance()->FeedFlag);
}

TEST_F(MainScreenTest, TheBoostButtonCountsDownInWholeSeconds) {
    // Fractions round up, so 59.01 is shown as a full minute and 0.2 as one second. The clock thus
    // never reads 0:00 while time is left, and at exactly 0 the button's usual caption returns.
    const std::pair<float, std::string> cases[] = {
        {600, "10:00"}, {65, "1:05"}, {59.01f, "1:00"}, {0.2f, "0:01"}, {0, Localized("UIMain", "CoinEarnSpeedUp")}};
    for (const auto& [left, caption] : cases) {
        Ui().UpdateCoinEarnSpeedUpTime(left);
        EXPECT_EQ(Text("UI Root/Menu/CoinEarnSpeedUp_Button/Label"), caption);
    }
}

TEST_F(MainScreenTest, TheFieldBannerNamesOnlyWhatHasAnEffect) {
    // Grass never gets a line of its own, and sun gives way when the land has one. On grass the
    // weather is named even when it is sun, so the banner is not left blank. With two lines the
    // weather comes first.
    const struct {
        SceneType scene;
        WeatherType weather;
        const char* tips;
    } cases[] = {
        {SceneType::Grass, WeatherType::Sun, "sky: wet"},
        {SceneType::Grass, WeatherType::RainBig, "sky: wet"},
        {SceneType::Desert, WeatherType::Sun, "land: slow"},
        {SceneType::Desert, WeatherType::RainBig, "sky: wet\nland: slow"},
    };
    for (const auto& c : cases) {
        Ui().ChangeSceneTips({.type = c.scene, .name = "land", .effectTips = "slow"},
                             {.type = c.weather, .name = "sky", .effectTips = "wet"});
        EXPECT_EQ(Text("UI Root/Menu/SceneTips/Toggle/Checkmark/tips"), c.tips);
    }

    // The second half uses the real table in place of made-up names. The game is quit before the
    // language changes, and the table is fetched only after the new start, since its texts are
    // expected in Chinese.
    Quit();
    options.chinese = true;
    StartAndSettle();
    const SceneMessageConfig& fields = SceneMessageConfig::Instance();
    Ui().ChangeSceneTips(fields.GetScene(static_cast<int>(SceneType::Desert)),
                         fields.GetWeather(static_cast<int>(WeatherType::RainSmall)));
    EXPECT_EQ(Text("UI Root/Menu/SceneTips/Toggle/Checkmark/tips"),
              "小雨：弓兵与法师攻击降低20%\n沙漠：骑兵移速降低30%");
}

class ResultWindowTest : public MainScreenTest {
protected:
    // The coins are fixed at kCoins, so tests compare Data().Coin() / kCoins: a balance of
    // 1'003'500 still counts as 1, whatever small income came in meanwhile.
    void ShowResult(bool won, std::int64_t gems, std::int64_t chips) {
        Ui().GameEndWindowDisplay(true, won, kCoins, gems, chips, "");
        Wait(0.3f);
    }

    // Counted in millions, so that the trickle of income does not show.
    static constexpr std::int64_t kCoins = 1'000'000;
    const std::string next = "UI Root/GameEndWindow/Win/NextLevel_Button";
    const std::string triple = "UI Root/GameEndWindow/Win/MoreReward_Button";
};

TEST_F(ResultWindowTest, RowsAreCentredAndASecondPressPaysNothing) {
    ShowResult(true, 0, 4);
    // Only rows with a reward are laid out. Two rows stand 70 apart around the middle, at 35 and
    // -35, and the gem row between them is hidden and takes no space.
    EXPECT_EQ(Scene::Get("UI Root/GameEndWindow/Reward/coin").LocalPosition().y, 35);
    EXPECT_FALSE(Scene::Get("UI Root/GameEndWindow/Reward/gem").IsActive());
    EXPECT_EQ(Scene::Get("UI Root/GameEndWindow/Reward/chip").LocalPosition().y, -35);

    player->Tap(player->At(Scene::Get(next)));
    // No time passes between the tap and this second call. A second claim would show as level 3, 2
    // million coins or 8 chips.
    Scene::Get<TapArea>(next).onClick();
    Wait(2);
    EXPECT_EQ(Data().SceneLevel(), 2);
    EXPECT_EQ(Data().Coin() / kCoins, 1);
    EXPECT_EQ(Data().Chip(), 4);
}

TEST_F(ResultWindowTest, AVideoTriplesEveryReward) {
    ShowResult(true, 5, 4);
    TapAndWatch(triple);
    // The video multiplies the rewards, 5 gems to 15 and 4 chips to 12, but the level still goes
    // up by just one.
    EXPECT_EQ(Data().SceneLevel(), 2);
    EXPECT_EQ(Data().Coin() / kCoins, 3);
    EXPECT_EQ(Data().Gem(), 15);
    EXPECT_EQ(Data().Chip(), 12);
    EXPECT_THAT(Analytics(), Contains(Click("战斗结算_成功_多倍领取")));
}

// A refused reward is no claim, for the analytics either.
TEST_F(ResultWindowTest, ARewardThatComesAfterTheOtherButtonSkipsNoLevel) {
    // Every frame of the wait for the reward, since the scene's reload races with it.
    for (int frames = 0, level = 2; frames < 12; ++frames, ++level) {
        // The trace names the frame count that failed, as the loop tries 0 to 11 frames of delay
        // in one game, with the level rising by one each time.
        SCOPED_TRACE(frames);
        ShowResult(true, 5, 0);
        const std::int64_t gems = Data().Gem();
        WatchUntilTheVideoCloses(triple);
        for (int i = 0; i < frames; ++i) player->Frame();
        // This guards the test itself: had the video already paid, the press below would no longer
        // come first and the round would prove nothing.
        ASSERT_EQ(Data().Gem(), gems) << "the video's reward is still to come";
        Scene::Get<TapArea>(next).onClick();
        // Long enough for the late reward to turn up, so that a second payment or a skipped level
        // would be seen in the checks that follow.
        Wait(6);
        ASSERT_EQ(Data().SceneLevel(), level);
        // The button has paid the single reward, and the video's comes too late to pay anything.
        ASSERT_EQ(Data().Gem() - gems, 5);
        ConfirmUnlocks();
    }
    // Twelve rounds, each claimed with the ordinary button, give twelve ordinary claims and not
    // one multiplied claim.
    EXPECT_THAT(Analytics(), Contains(Click("战斗结算_成功_多倍领取")).Times(0));
    EXPECT_THAT(Analytics(), Contains(Click("战斗结算_成功_普通领取")).Times(12));
}

// Nothing won leaves no empty box under "Reward"; the hint moves up into the space, and the next result with coins has
// both back where they were.
TEST_F(ResultWindowTest, ADefeatWithNothingWonShowsNoRewardBox) {
    const std::string window = "UI Root/GameEndWindow";
    // Both places are read before any defeat is shown, as the hint is moved later. They must
    // differ, or the comparison of heights at the end could not tell one layout from the other.
    const Vec3 hintHome = Scene::Get(window + "/Lose/Tips").LocalPosition();
    const Vec3 alone = Scene::Get(window + "/Lose/TipsAlone").LocalPosition();
    ASSERT_NE(alone.y, hintHome.y);
    const struct {
        std::int64_t coins;
        // The empty result comes both first and last, so the box is seen to appear after it was
        // hidden and to vanish after it was shown.
        bool boxShown;
    } results[] = {{0, false}, {kCoins, true}, {0, false}};
    for (const auto& result : results) {
        SCOPED_TRACE(result.coins);
        Ui().GameEndWindowDisplay(true, false, result.coins, 0, 0, Localized("Game", "LoseKeepBuilding"));
        Wait(0.3f);
        EXPECT_EQ(Scene::Get(window + "/Reward").IsActiveInTree(), result.boxShown);
        EXPECT_EQ(Scene::Get(window + "/tips").IsActiveInTree(), result.boxShown);
        EXPECT_TRUE(Shows(Localized("Game", "LoseKeepBuilding")));
        EXPECT_EQ(Scene::Get(window + "/Lose/Tips").LocalPosition().y, result.boxShown ? hintHome.y : alone.y);
    }
}

TEST_F(ResultWindowTest, ADefeatPaysItsCoinsAndKeepsTheLevel) {
    ShowResult(false, 0, 0);
    // The window serves both outcomes, so the button of the winning side must be out of reach
    // after a defeat.
    EXPECT_FALSE(CanTap(next));
    Tap("UI Root/GameEndWindow/Lose/Restart_Button");
    EXPECT_EQ(Data().SceneLevel(), 1);
    EXPECT_EQ(Data().Coin() / kCoins, 1);
    EXPECT_EQ(Data().ScenePlayCount(), 1);
}

}  // namespace
}  // namespace tarvek
