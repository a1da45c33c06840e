/*
 * Plays the game through the PlayTest harness and checks when adverts show and when they pay. Most
 * tests ask for a video through AskForVideo and then compare three traces: the rewards counter,
 * the saved WatchVideoTime and the analytics events. Options, host settings and planted saves are
 * put in place before the start that is meant to read them.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "ads/AdsControl.h"
#include "ads/EventRecord.h"
#include "ads/LocalAnalyticsKit.h"
#include "board/GameControl.h"
#include "data/DataManager.h"
#include "data/LanguageConfig.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/storage/PreferenceStore.h"
#include "support/PlayTest.h"

namespace tarvek {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kClose = "Adverts/Card/Top/AdClose_Button";

class AdsTest : public PlayTest {
protected:
    AdsTest() { PlantVeteran(); }

    void AskForVideo() {
        // The reward belongs to GameControl, an object of the scene, so it can be lost with the
        // scene.
        AdsControl::Instance()->WatchVideo("测试", GameControl::Instance(), [this] { ++rewards; });
    }

    static bool BannerShows() { return Scene::Get("Adverts/Banner").IsActive(); }

    int rewards = 0;
};

TEST_F(AdsTest, AVideoStopsTheGameAndPaysOnceJustAfterItEnds) {
    StartAndSettle();
    EXPECT_TRUE(BannerShows());
    const float gameTime = Time::Now();
    AskForVideo();
    Wait(2.9f);
    EXPECT_TRUE(player->AdShowing());
    // Exact equality holds because game time stands still while the video is up.
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_FALSE(CanTap("UI Root/Menu/StartGame_Button"));

    // Now 3.1 s in: the video ended at 3, and its reward is due at 3.2. The next wait reaches
    // 3.25.
    Wait(0.2f);
    EXPECT_FALSE(player->AdShowing());
    EXPECT_EQ(rewards, 0);
    // The reward follows the end by a fifth of a second, and comes once however long one waits after it.
    Wait(0.15f);
    EXPECT_EQ(rewards, 1);
    Wait(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Saved("WatchVideoTime"), "1");
    EXPECT_THAT(Analytics(), ElementsAre("广告_测试"));
    EXPECT_TRUE(AdsControl::Instance()->HasVideo());
}

TEST_F(AdsTest, NothingIsPaidForAVideoClosedEarlyOrToASceneThatIsGone) {
    StartAndSettle();
    AskForVideo();
    Tap(kClose);
    // Longer than a whole video and its reward delay, so a payment that came late would be seen
    // too.
    Wait(4);

    AskForVideo();
    // This video runs to its end, and the scene is reloaded in the short gap before the reward
    // comes.
    WaitUntil([this] { return !player->AdShowing(); }, 4);
    Scene::ReloadFirst();
    Wait(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Saved("WatchVideoTime"), "0");
}

TEST_F(AdsTest, WithNoAdvertsThePlayerIsToldAndTheKitIsAskedAgainEachMinute) {
    options.ads = AdKitMode::NoFill;
    StartAndSettle();
    AskForVideo();
    Wait(0.3f);
    EXPECT_TRUE(Shows(Localized("Toast", "RewardAdLoadFail")));
    // With nothing to play, the request leaves no event, unlike a video that fails while playing.
    EXPECT_THAT(Analytics(), IsEmpty());
    EXPECT_FALSE(BannerShows());

    // Still within a minute of the first load; the three seconds after it pass that minute.
    Wait(57);
    EXPECT_EQ(Logged("loadVideo"), 1);
    Wait(3);
    EXPECT_EQ(Logged("loadVideo"), 2);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, AVideoThatFailsToPlayIsRecordedButNeitherPaidNorCounted) {
    options.ads = AdKitMode::Fail;
    StartAndSettle();
    AskForVideo();
    Wait(4);
    EXPECT_TRUE(Shows(Localized("Toast", "RewardAdShowFail")));
    EXPECT_THAT(Analytics(), Contains("广告_测试"));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Saved("WatchVideoTime"), "0");
}

TEST_F(AdsTest, FreeAdModePaysAtOnceAndShowsNothing) {
    std::ofstream(folder / "host.json") << R"({"FreeAdFlag": true, "AdKey": "hush-1", "AnalyticsKey": "hush-2"})";
    StartAndSettle();
    AskForVideo();
    AdsControl::Instance()->ShowInterstitial(1);
    // Checked without any wait: the reward has to come within the call itself.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(player->AdShowing());
    EXPECT_FALSE(BannerShows());
    // Both planted keys contain this word, so one search shows that neither was logged.
    EXPECT_EQ(Logged("hush"), 0);
}

// Paid at once, a reward that fails is dropped with a warning: what it saved before is taken back, and it is not
// counted.
TEST_F(AdsTest, ARewardThatFailsHalfWaySavesNothingOfItAndIsNotCounted) {
    options.hostFields["FreeAdFlag"] = "true";
    StartAndSettle();
    const std::string gems = Saved("Gem");
    AdsControl::Instance()->WatchVideo("测试", GameControl::Instance(), [] {
        // Succeeds before the throw, so there is a change to take back.
        DataManager::Instance()->AddGem(50);
        throw std::runtime_error("the window that shows it is gone");
    });
    Wait(0.5f);
    EXPECT_EQ(Saved("Gem"), gems);
    EXPECT_EQ(Saved("WatchVideoTime"), "0");
    // Nothing of the failed reward is left waiting for a later write either.
    EXPECT_FALSE(Provided<PreferenceStore>().Pending());
}

TEST_F(AdsTest, TheDailyLimitHoldsUntilTheNextDay) {
    options.hostFields["FreeAdFlag"] = "true";
    StartAndSettle();
    Quit();
    // Leaves room for just one more: the first request pays and brings the count to 15000, the
    // second meets the limit.
    PlantSave({{"WatchVideoTime", "14999"}});
    StartAndSettle();
    AskForVideo();
    AskForVideo();
    Wait(0.3f);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Shows(Localized("Toast", "WatchVideoLimit")));

    Restart(24 * 3600);
    EXPECT_EQ(Saved("WatchVideoTime"), "0");
}

TEST_F(AdsTest, InterstitialsFollowTheirProbabilityAndTheBlock) {
    StartAndSettle();
    AdsControl& ads = *AdsControl::Instance();
    // Probabilities of 0 and 1 leave nothing to chance.
    ads.ShowInterstitial(0);
    EXPECT_FALSE(player->AdShowing());
    ads.ShowInterstitial(1);
    EXPECT_TRUE(player->AdShowing());
    Wait(4);

    // Another interstitial must be ready, or its absence below would prove nothing about the
    // block.
    ASSERT_TRUE(ads.HasInterstitial());
    ads.SetAdBlock();
    ads.ShowInterstitial(1);
    ads.ShowBanner();
    EXPECT_FALSE(player->AdShowing());
    EXPECT_FALSE(BannerShows());
}

// An interstitial comes between a result and the board that is built again, so there is no battle to go back to.
TEST_F(AdsTest, TheCardCountsDownToWhatComesAfterIt) {
    for (const bool chinese : {false, true}) {
        options.chinese = chinese;
        StartAndSettle();
        AskForVideo();
        // Read before any time passes, while the countdown still stands at its full 3 seconds.
        EXPECT_EQ(Text("Adverts/Card/Countdown/Text"), chinese ? "3秒后获得奖励" : "Your reward in 3 s");
        // Lets the video and its reward finish, so that the next text belongs to the
        // interstitial's card.
        Wait(4);
        AdsControl::Instance()->ShowInterstitial(1);
        EXPECT_EQ(Text("Adverts/Card/Countdown/Text"), chinese ? "3秒后返回游戏" : "Back to the game in 3 s");
        Wait(4);
    }
}

TEST_F(AdsTest, TheTestPanelAndTheStoreLinkGoThroughTheHost) {
    StartAndSettle();
    EXPECT_FALSE(CanTap("AdsControl/Canvas/Template[2]"));
    // Takes effect with the start that follows, not in the running game.
    options.hostFields["DebugMode"] = "true";
    StartAndSettle();
    TapAndWatch("AdsControl/Canvas/Template[2]");
    EXPECT_EQ(Logged("激励视频领取奖励"), 1);

    std::string opened;
    Provided<Host>().openLink = [&](const std::string& link) {
        opened = link;
        // RateUs has to survive a link that cannot be opened; an exception that got out would fail
        // the test here.
        throw std::runtime_error("no store");
    };
    AdsControl::Instance()->RateUs();
    EXPECT_EQ(opened, "market://details?id=");
}

TEST_F(AdsTest, EventNamesCarryAllTheDetailAndTheFileStaysSmall) {
    // The file already has the size at which the kit rotates it, so the new events are written
    // with that limit reached.
    std::ofstream(folder / "analytics.jsonl") << std::string(LocalAnalyticsKit::kRotateAtBytes, '\n');
    Start();
    EventRecord& record = *EventRecord::Instance();
    record.EventRecordTD("ButtonClick", "开战");
    record.EventRecordTD("WindowOpen", "");
    // The values are joined in the order given here, without their keys. An empty detail, as
    // above, adds no underscore.
    record.EventRecordTD("Level", EventRecord::DetailMap{{"level", "第3关"}, {"flag", "开始战斗"}});
    // An event with no translation keeps its name, and the quotes have to survive being written to
    // the file and read back.
    record.EventRecordTD("Other", "a \"quote\"");
    EXPECT_THAT(Analytics(), ElementsAre("按钮点击_开战", "界面开启", "关卡进度_第3关_开始战斗", "Other_a \"quote\""));
}

}  // namespace
}  // namespace tarvek
