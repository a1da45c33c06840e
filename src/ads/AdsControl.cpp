#include "ads/AdsControl.h"

#include "ads/AdNetworkSdk.h"
#include "ads/EventRecord.h"
#include "data/DataSave.h"
#include "data/GameTime.h"
#include "data/LanguageConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "ui/UIManager.h"

namespace tarvek {
namespace {

constexpr std::string_view kSavedCount = "WatchVideoTime";
constexpr float kLimitToastSeconds = 1.5f;
// Longer than any video. Should a network never say that one has ended, the game must not go unsaved for good.
constexpr float kLongestHold = 180;

// The lines of what the adverts do are the log's plain lines: they tell of nothing gone wrong, and a player who started
// the game from a terminal sees only what has.
void SetFlag(std::string_view operation, bool& flag, bool value) {
    Log::Info("{}:{}", operation, flag ? "True" : "False");
    flag = value;
}

// Whatever goes wrong with an advert, the game goes on.
void IgnoreFailure(const Action& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Log::Warn("{}", failure.what());
    }
}

}  // namespace

Ref<AdsControl> AdsControl::Instance() {
    return RunLocal<Ref<AdsControl>>();
}

void AdsControl::Describe(Fields& fields) {
    fields("adNetworkSdk", adNetworkSdk);
    fields("debugMode", debugMode);
    fields("watchVideoTimeLimit", watchVideoTimeLimit);
}

void AdsControl::OnCreate() {
    if (Instance()) return GetNode().Destroy();
    RunLocal<Ref<AdsControl>>() = this;
    Scene::KeepAcrossLoads(GetNode());

    DataSave::Load(kSavedCount, watchVideoTime, DataSave::AtLeast(0));
    GameTime::Instance()->NextDayEvent.Add(this, [this] { SetWatchVideoTime(0); });
}

void AdsControl::OnStart() {
    adNetworkSdk->rewardedVideoFailAction = [] {
        UIManager::ToastButtonWindow(Localized("Toast", "RewardAdShowFail"));
    };
    adNetworkSdk->videoEndedAction = [this] { EndHold(); };
}

void AdsControl::OnRealTime() {
    if (!holding) return;
    holdSeconds += Time::UnscaledDelta();
    if (holdSeconds < kLongestHold) return;
    Log::Warn("A video has not ended after {} s; what was saved meanwhile is stored now", kLongestHold);
    EndHold();
}

void AdsControl::BeginHold() {
    if (!std::exchange(holding, true)) DataSave::Hold();
    holdSeconds = 0;
}

void AdsControl::EndHold() {
    if (std::exchange(holding, false)) DataSave::Release();
}

void AdsControl::SetWatchVideoTime(int count) {
    watchVideoTime = count;
    DataSave::SetDataCloud(kSavedCount, watchVideoTime);
}

void AdsControl::WatchVideo(const std::string& name, Owner owner, Action action) {
    if (watchVideoTime >= watchVideoTimeLimit) {
        return UIManager::Toast(Localized("Toast", "WatchVideoLimit"), kLimitToastSeconds);
    }
    if (!HasVideo()) return UIManager::ToastButtonWindow(Localized("Toast", "RewardAdLoadFail"));

    EventRecord::Instance()->EventRecordTD("ADClick", name);
    const Action reward = [this, owner, action = std::move(action)] {
        if (owner.IsGone()) return;
        // Where the reward is paid at once, a failure in it is dropped below, and must take back what it saved.
        const DataSave::Batch paid;
        action();
        SetWatchVideoTime(watchVideoTime + 1);
    };
    Log::Info("WatchVideo:{}", name);
    // The video counted in the missions, its reward and the day's count of videos are stored together once the video
    // is over, so that a kill while it plays leaves none of them.
    BeginHold();
    WatchVideoOtherEvent();
    IgnoreFailure([&] { debugMode ? reward() : adNetworkSdk->showVideo(reward); });
    if (!adNetworkSdk->videoPending()) EndHold();
}

bool AdsControl::HasVideo() const {
    return adNetworkSdk->hasVideo();
}

void AdsControl::ShowInterstitial(float probability) {
    if (adBlockFlag || Random::Range(0.0f, 1.0f) > probability || !HasInterstitial()) return;
    Log::Info("ShowInterstitial");
    if (!debugMode) IgnoreFailure([this] { adNetworkSdk->showInterstitialAd(); });
}

bool AdsControl::HasInterstitial() const {
    return adNetworkSdk->hasInterstitial();
}

void AdsControl::SetAdBlock() {
    adBlockFlag = true;
    HideBanner();
}

void AdsControl::ShowBanner() {
    SetFlag("ShowBanner", BannerFlag, true);
}

void AdsControl::HideBanner() {
    SetFlag("HideBanner", BannerFlag, false);
    adNetworkSdk->hideBannerAd();
}

void AdsControl::ShowFeed() {
    SetFlag("ShowFeed", FeedFlag, true);
}

void AdsControl::HideFeed() {
    SetFlag("HideFeed", FeedFlag, false);
}

void AdsControl::RateUs() {
    IgnoreFailure([] { Provided<Host>().openLink(std::string("market://details?id=") + appPkg); });
}

}  // namespace tarvek
