// The sign-in, the bounty and the flying money.

#include "SideWindowTest.h"
#include "engine/Engine.h"
#include "engine/widgets/Inspection.h"
#include "ui/DailyUI.h"
#include "ui/MoneyEffect.h"

namespace tarvek {
namespace {

using testing::Contains;
using testing::Not;

// Plays the sign-in window through its seven cards. Card() counts from 0, while the nodes Day1 to
// Day7 count from 1.
class SignInTest : public SideWindowTest {
protected:
    SignInTest() : SideWindowTest("Daily") {}

    static DailyUI::DailyData Card(int index) { return Scene::FindComponent<DailyUI>()->dailyMessage.at(index); }

    // The speed-up is kept as time left and not as money, so it is read apart. For the rest the
    // cast needs Reward and MoneyType to use the same numbers.
    static double Owned(DailyUI::Reward type) {
        if (type == DailyUI::Reward::SpeedUpSeconds) return Data().CoinEarnSpeedUpTimeLeft();
        return static_cast<double>(Data().Money(static_cast<MoneyType>(type)));
    }

    // The cards as "xx-----", with an x for each that is ticked off.
    std::string Ticks() const {
        std::string ticks;
        for (int day = 1; day <= 7; ++day) ticks += IsOn(fmt::format("Day{}/Background/GetFlag", day)) ? 'x' : '-';
        return ticks;
    }
};

// Goes once round the cards and one step further, changing the way of claiming each time: plain,
// doubled by a video, or by closing the window. Closing pays the card once, just as the plain
// button does.
TEST_F(SignInTest, EightSignInsTakeTheSevenCardsAndThenTheFirstAgain) {
    StartAndSettle();
    EXPECT_FALSE(IsOpen());
    Open();
    const char* kTicks[] = {"x------", "xx-----", "xxx----", "xxxx---", "xxxxx--", "xxxxxx-", "xxxxxxx", "x------"};
    const char* kButtons[] = {"Get_Button", "DoubleGet_Button", "Close_Button"};
    for (int signIn = 0; signIn < 8; ++signIn) {
        SCOPED_TRACE(signIn);
        ASSERT_TRUE(IsOpen());
        EXPECT_TRUE(HasDot());
        // The eighth sign-in has index 7, and 7 % 7 = 0 brings back the first card.
        const DailyUI::DailyData card = Card(signIn % 7);
        const double before = Owned(card.type);
        const bool doubled = signIn % 3 == 1;
        if (doubled) {
            TapAndWatch(window + kButtons[1]);
        } else {
            Tap(window + kButtons[signIn % 3]);
        }
        EXPECT_EQ(Owned(card.type) - before, card.value * (doubled ? 2 : 1));
        EXPECT_EQ(Ticks(), kTicks[signIn]);
        EXPECT_FALSE(HasDot() || IsOn("Get_Button") || IsOn("DoubleGet_Button"));

        // A minute later it is still the same day, so neither the window nor the dot may come
        // back.
        ComeBack(60);
        EXPECT_FALSE(IsOpen() || HasDot());
        Quit();
        // Planted after Quit(), while no game is running that could save over it. The boost from
        // the fourth card is thereby not carried into the days that follow.
        PlantSave({{"CoinEarnSpeedUpTimeLeft", "0"}});
        // After the third sign-in three days go by instead of one. The next card is still the
        // fourth: missed days neither skip a card nor start the row again.
        ComeBack(signIn == 2 ? 3 * kDay : kDay);
    }
}

// The speed-up is counted in seconds and told in minutes, as its popup and the missions tell it.
TEST_F(SignInTest, TheCardsSayWhatTheyGiveAsEachLanguageWritesIt) {
    // In the order of the days. The fourth card holds 600 seconds, shown as 600 / 60 = 10 minutes.
    const std::vector<std::string> english = {"3 Tokens", "300 Gems",  "60 Shards", "10 min Boost",
                                              "3 Tokens", "60 Shards", "500 Gems"};
    const std::vector<std::string> chinese = {"刷新令×3", "宝石×300", "碎片×60", "加速10分钟",
                                              "刷新令×3", "碎片×60",  "宝石×500"};
    for (const bool inChinese : {false, true}) {
        // Set before the start, and the pass ends with Quit(), so each language gets a game of its
        // own.
        options.chinese = inChinese;
        StartAndSettle();
        for (int day = 1; day <= 7; ++day) {
            EXPECT_EQ(Text(window + fmt::format("Day{}/Card/message", day)), (inChinese ? chinese : english)[day - 1]);
        }
        Quit();
    }
}

TEST_F(SignInTest, AVideoThatFailsOrComesTooLatePaysNoCard) {
    options.ads = AdKitMode::Fail;
    StartAndSettle();
    Open();
    TapAndWatch(window + "DoubleGet_Button");
    // The count of claims has not moved, so the same card can be claimed after the restart.
    EXPECT_EQ(Saved("DailyTime"), "0");

    options.ads = AdKitMode::Ok;
    Restart();
    Open();
    Tap(window + "DoubleGet_Button");
    // Stops in the gap between the end of the video and its reward. The plain claim is made in
    // that gap, and the second's wait lets the late reward arrive, which must add nothing to the
    // single value.
    WaitUntil([&] { return !player->AdShowing(); }, 4);
    const double before = Owned(Card(0).type);
    Tap(window + "Get_Button");
    Wait(1);
    EXPECT_EQ(Saved("DailyTime"), "1");
    EXPECT_EQ(Owned(Card(0).type) - before, Card(0).value);
}

TEST_F(SignInTest, TheClockSetBackAndForwardAgainGivesNoMoreCards) {
    StartAndSettle();
    Open();
    Tap(window + "Get_Button");
    // The shifts add up to -1, 0, -1 and 0 days, so the clock never gets past the day already
    // claimed. Only the further day below brings a new card.
    for (const double shift : {-kDay, kDay, -kDay, kDay}) {
        ComeBack(shift);
        EXPECT_FALSE(IsOpen() || HasDot());
    }
    EXPECT_EQ(Saved("DailyTime"), "1");
    ComeBack(kDay);
    EXPECT_TRUE(IsOpen());
}

TEST_F(SignInTest, ADayThatBeginsInTheBackgroundOffersItsCardWhenThePlayerComesBack) {
    StartAndSettle();
    Open();
    Tap(window + "Get_Button");
    CloseRewardPopup();
    EXPECT_FALSE(HasDot());
    // The game is not restarted here: the running one has to notice the new day by itself and
    // offer the second card.
    player->Away(kDay);
    Wait(0.5f);
    EXPECT_TRUE(HasDot() && IsOn("Get_Button"));
    const DailyUI::DailyData card = Card(1);
    const double before = Owned(card.type);
    Tap(window + "Get_Button");
    EXPECT_EQ(Owned(card.type) - before, card.value);
}

// A reward refused because the card was taken meanwhile is no claim.
TEST_F(SignInTest, ARefusedVideoRewardRecordsNoDoubledClaim) {
    StartAndSettle();
    Open();
    Tap(window + "DoubleGet_Button");
    WaitUntil([&] { return !player->AdShowing(); }, 4);
    Tap(window + "Get_Button");
    Wait(1);
    // The plain claim was made first and is the one that counts, so it is the only one of the two
    // that may be logged.
    EXPECT_THAT(Analytics(), Contains(testing::EndsWith("每日_普通领取")));
    EXPECT_THAT(Analytics(), Not(Contains(testing::EndsWith("每日_多倍领取"))));
}

class BountyTest : public SideWindowTest {
protected:
    BountyTest() : SideWindowTest("DailyCoin") {}

    // Starts the game at a given local time. It quits first, so that no running game sees the
    // clock jump. The save stays, so claims made at one time still count at the next.
    void OpenAt(const char* localTime) {
        Quit();
        clock = SimulatedClock::AtLocalTime(localTime);
        ComeBack(0);
        Open();
    }

    // What a claim pays, to the million.
    std::int64_t Claim() {
        const std::int64_t before = Data().Coin();
        TapAndWatch(window + "Get_Button");
        CloseRewardPopup();
        // The whole division drops the coins earned while the video ran, as long as they stay
        // below a million: 5,003,000 becomes 5.
        return (Data().Coin() - before) / 1'000'000;
    }
};

TEST_F(BountyTest, PaysOnceInEachPeriodAndDoublesAfterADayWithAClaim) {
    // Five seconds before the morning period begins at 7:00, to see the button refuse first and
    // then open while the window is up.
    OpenAt("2026-01-05T06:59:55");
    EXPECT_TRUE(IsOn("Get_Button/disable") && !HasDot());
    Tap(window + "Get_Button");
    EXPECT_TRUE(Shows(Localized("Toast", "DailycoinDisableGet")));
    WaitUntil([&] { return HasDot(); }, 10);
    EXPECT_EQ(Claim(), 5);
    EXPECT_TRUE(IsOn("Get_Button/isget") && !HasDot());
    Tap(window + "Get_Button");
    EXPECT_TRUE(Shows(Localized("Toast", "DailycoinIsGet")));

    // The end of a period does not belong to it: at 14:00 sharp the button is already disabled.
    OpenAt("2026-01-05T14:00:00");
    EXPECT_TRUE(IsOn("Get_Button/disable"));
    EXPECT_TRUE(Shows("Tomorrow's bounty\n7:00~14:00"));
    OpenAt("2026-01-05T23:59:00");
    EXPECT_EQ(Claim(), 5);

    // Opened but not claimed. The amount depends on the days with a claim and not on the calendar,
    // so the next day still pays 10 and not 20.
    OpenAt("2026-01-06T08:00:00");
    EXPECT_EQ(Text(window + "Reward/message"), "+10M");
    OpenAt("2026-01-07T17:00:00");
    EXPECT_EQ(Claim(), 10);

    Quit();
    // The doubling stops after ten steps: 5 * 2^10 = 5120, although twelve days are planted.
    PlantSave({{"DailyCoinRewardGetDay", "12"}});
    OpenAt("2026-01-08T13:00:00");
    EXPECT_EQ(Claim(), 5120);
}

TEST_F(BountyTest, AClaimCountsForThePeriodInWhichItWasAskedFor) {
    OpenAt("2026-01-05T13:59:57");
    // So that the next look at the clock falls between the end of the video and its reward.
    Wait(3.3f);
    EXPECT_EQ(Claim(), 5);
    EXPECT_TRUE(IsOn("Get_Button/disable"));
    // The first entry stands for the morning period. The claim is booked there although the button
    // has turned to disabled by the time it is paid.
    EXPECT_EQ(Saved("DailyCoinGetRecords"), "[true,false]");
}

// A game started in the evening and still running the next morning.
TEST_F(BountyTest, AClaimBelongsToTheDateItWasMadeOn) {
    OpenAt("2026-01-05T23:00:00");
    // 23:00 plus nine hours is 8:00 on the next date, within the same run of the game. The claim
    // must fill that date's morning entry and not one of the evening before.
    clock.Advance(9 * kHour);
    Wait(6);
    EXPECT_EQ(Claim(), 5);
    EXPECT_EQ(Saved("DailyCoinGetRecords"), "[true,false]");

    ComeBack(60);
    Open();
    EXPECT_TRUE(IsOn("Get_Button/isget") && !HasDot());
    Tap(window + "Get_Button");
    EXPECT_TRUE(Shows(Localized("Toast", "DailycoinIsGet")));

    // The claim above counts for 6 January, so the 7th is the day after one and pays double.
    OpenAt("2026-01-07T08:00:00");
    EXPECT_EQ(Claim(), 10);
}

// In the background over midnight: the new day comes when the player does, and clears yesterday's claims.
TEST_F(BountyTest, ANewDayBeginsWhenFocusComesBack) {
    OpenAt("2026-01-05T20:00:00");
    EXPECT_EQ(Claim(), 5);
    // 20:00 plus twelve hours is 8:00 the next day. Yesterday's claim doubles the 5 to 10.
    player->Away(12 * kHour);
    Wait(6);
    EXPECT_TRUE(IsOn("Get_Button/enable") && HasDot());
    EXPECT_EQ(Text(window + "Reward/message"), "+10M");
}

using FlyingMoneyTest = PlayTest;

TEST_F(FlyingMoneyTest, AddsUpItsAmountsPaysLateAndAlwaysGoesAway) {
    PlantVeteran();
    StartAndSettle();
    MoneyEffect& effect = *Scene::FindComponent<MoneyEffect>();
    const Node& icons = effect.GetNode().Get("Icons");
    const Node& panel = effect.GetNode().Get("Window");
    int paid = 0;

    // Neither call puts up icons at once. The chips' callback runs at the end, while the callback
    // for an amount of zero never runs, so the total is 5 and not 105.
    effect.EffectLuanch(MoneyType::Chip, 5, [&] { paid += 5; });
    effect.EffectLuanch(MoneyType::Coin, 0, [&] { paid += 100; });
    EXPECT_EQ(icons.ChildCount(), 0);

    effect.AddCoin(700);
    effect.AddCoin(800);
    for (const int gems : {3, 60, 900}) effect.AddJade(gems);
    // The two coin calls bring 30 icons each; 3, 60 and 900 gems bring 10, 20 and 50. The amounts
    // are summed for each kind of money: 700 + 800 shows as 1.50K and 3 + 60 + 900 as 963.
    EXPECT_EQ(icons.ChildCount(), 30 + 30 + 10 + 20 + 50);
    Wait(2.25f);
    EXPECT_TRUE(Shows("1.50K") && Shows("963"));
    EXPECT_EQ(paid, 0);

    // A single long frame near the end of the effect. The callback, the fading and the removal of
    // the icons must still happen when time jumps.
    Engine::Current().Frame(0.3f);
    Wait(0.5f);
    EXPECT_EQ(paid, 5);
    EXPECT_EQ(EffectiveAlpha(panel), 0);
    EXPECT_EQ(icons.ChildCount(), 0);
}

}  // namespace
}  // namespace tarvek
