/*
 * Drives the ad kit for the game: it reads identifiers and switches from the host, starts the kit,
 * requests each format and turns the answers into rewards. Requests go out through Kit(), and
 * answers come back through listeners created by the first load of their format. OnUpdate watches
 * for a missing video or interstitial and retries. A reward travels from showVideo, which stores
 * it in the video listener, to getVideoReward, which takes it out and runs or drops it.
 */
#include "ads/AdNetworkSdk.h"

#include <utility>

#include "ads/AdsControl.h"
#include "data/MyTools.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TapArea.h"

namespace tarvek {
namespace {

constexpr const char* kHostClass = "com.adscontrol.android.AdsControl";
constexpr float kRewardDelay = 0.2f;
constexpr double kBannerAspect = 6.4;

constexpr float kFirstTestButtonY = 400;
constexpr float kTestButtonSpacing = 100;

AdKit& Kit() {
    return Provided<AdKit>();
}

}  // namespace

void AdNetworkSdk::Describe(Fields& fields) {
    fields("buttonName", buttonName);
    fields("buttonTemplate", buttonTemplate);
}

// ReadHost has to come first, since the panel, the kit's start and the loads use what it fills in.
// The loads do not wait for the answer to Initialise.
void AdNetworkSdk::OnStart() {
    ReadHost();
    if (buttonTestFlag) BuildTestPanel();
    Scene::Loaded().Add(this, [this] { ShowGameTestUI(); });
    ShowGameTestUI();

    Kit().SetDebugLog(true);
    Kit().Initialise(adId, adKey, initCallbackListener);
    loadBannerAd();
    loadVideo();
    loadInterstitialAd();
}

void AdNetworkSdk::ReadHost() {
    const HostObject host = Provided<Host>().Create(kHostClass);
    buttonTestFlag = host.Flag("DebugMode");
    gameTestFlag = host.Flag("GameTestMode");
    freeAdFlag = host.Flag("FreeAdFlag");
    adId = host.Text("AdID");
    adKey = host.Text("AdKey");
    rewardvideoId = host.Text("RewardAdID");
    interstitialId = host.Text("IntersititiaID");
    bannerId = host.Text("BannerID");
}

void AdNetworkSdk::ShowGameTestUI() const {
    if (Node* panel = Scene::Find("GameTestUI")) panel->SetActive(gameTestFlag);
}

void AdNetworkSdk::BuildTestPanel() {
    // Matched with buttonName by position, not by text: the label comes from buttonName and the
    // action from here, so both must keep the same order.
    const std::pair<const char*, Action> tests[] = {
        {"加载激励视频", [this] { loadVideo(); }},
        {"展示激励视频",
         [this] { AdsControl::Instance()->WatchVideo("测试", this, [] {
                      LogAd({"领取奖励", "激励视频领取奖励"});
                  }); }},
        {"加载插屏", [this] { loadInterstitialAd(); }},
        {"展示插屏", [this] { showInterstitialAd(); }},
        {"加载banner", [this] { loadBannerAd(); }},
        {"展示banner", [this] { showBannerAd(); }},
        {"隐藏banner", [this] { hideBannerAd(); }},
        {"加载信息流", [] {}},
        {"展示信息流", [] {}},
        {"隐藏信息流", [] {}},
    };

    for (std::size_t i = 0; i < buttonName.size(); ++i) {
        Node& button = Instantiate(*buttonTemplate, &GetNode().Get("Canvas"));
        button.SetActive(true);
        button.Get<Label>("Text").SetText(buttonName[i]);
        button.SetLocalPosition({0, kFirstTestButtonY - kTestButtonSpacing * static_cast<float>(i), 0});
        // With ten actions, an eleventh name (i = 10) still gets a labelled button, at y = 400 -
        // 1000 = -600, but no tap handler.
        if (i >= std::size(tests)) continue;
        button.Get<TapArea>().onClick.Set(this, [test = tests[i]] {
            LogAd({"按钮点击", test.first});
            test.second();
        });
    }
}

void AdNetworkSdk::OnUpdate() {
    if (rewardAdCallbackListener) {
        CountDownToReload(rewardAdCallbackListener->haveAd, reloadVideoTime, &AdNetworkSdk::loadVideo);
    }
    if (interstitialAdCallbackListener) {
        CountDownToReload(hasInterstitial(), reloadInterstitialTime, &AdNetworkSdk::loadInterstitialAd);
    }
}

// The countdown stays at 60 while an advert is ready and starts to fall once it is lost. With
// frames of 0.5 s, 120 frames bring it to 0 and the next one calls `load` and starts again from
// 60, so failed loads are repeated about once a minute. A load started by reloadAction leaves the
// countdown alone.
void AdNetworkSdk::CountDownToReload(bool haveAd, float& countdown, void (AdNetworkSdk::*load)()) {
    if (haveAd) {
        countdown = kReloadSeconds;
    } else if (countdown > 0) {
        countdown -= Time::Delta();
    } else {
        (this->*load)();
        countdown = kReloadSeconds;
    }
}

void AdNetworkSdk::loadVideo() {
    LogAd({"loadVideo"});
    // Created once and then reused: the kit holds a reference to it, and emplacing it again would
    // also destroy a pending reward.
    if (!rewardAdCallbackListener) {
        RewardedVideoListener& listener = rewardAdCallbackListener.emplace();
        listener.sdk = this;
        listener.reloadAction = [this] { loadVideo(); };
        Kit().SetVideoListener(listener);
    }
    Kit().LoadVideo(rewardvideoId, {});
}

void AdNetworkSdk::loadInterstitialAd() {
    if (!interstitialAdCallbackListener) {
        interstitialAdCallbackListener.emplace().reloadAction = [this] { loadInterstitialAd(); };
        Kit().SetInterstitialListener(*interstitialAdCallbackListener);
    }
    Kit().LoadInterstitial(interstitialId, {});
}

void AdNetworkSdk::loadBannerAd() {
    if (!bannerCallbackListener) {
        bannerCallbackListener.emplace().showAction = [this] { showBannerAd(); };
        Kit().SetBannerListener(*bannerCallbackListener);
    }
    const int width = Screen::Width();
    // The height follows from the width: a screen 1280 pixels wide asks for a banner 1280 / 6.4 =
    // 200 high.
    Kit().LoadBanner(bannerId, {Int2{width, Saturate<int>(width / kBannerAspect)}});
}

void AdNetworkSdk::showVideo(Action rewardCallBack) {
    // Free-ad mode pays inside this call and leaves nothing pending, so AdsControl can end its
    // hold on saving as soon as the call returns.
    if (freeAdFlag) return rewardCallBack();
    if (rewardAdCallbackListener) {
        if (!rewardAdCallbackListener->haveAd) return loadVideo();
        // Stored before the kit is asked, so that videoPending is already true when AdsControl
        // checks it after this call.
        rewardAdCallbackListener->onRewardCallBack = std::move(rewardCallBack);
    }
    Kit().ShowVideo(rewardvideoId);
}

void AdNetworkSdk::showInterstitialAd() {
    if (freeAdFlag) return;
    if (interstitialAdCallbackListener && !hasInterstitial()) return loadInterstitialAd();
    Kit().ShowInterstitial(interstitialId);
}

void AdNetworkSdk::showBannerAd() {
    if (!freeAdFlag) Kit().ShowBannerAtBottom(bannerId);
}

void AdNetworkSdk::hideBannerAd() {
    if (!freeAdFlag) Kit().HideBanner(bannerId);
}

// Free-ad mode counts as having a video, or AdsControl would turn the request away before
// showVideo could pay it.
bool AdNetworkSdk::hasVideo() const {
    return freeAdFlag || (rewardAdCallbackListener && rewardAdCallbackListener->haveAd);
}

bool AdNetworkSdk::hasInterstitial() const {
    return interstitialAdCallbackListener && interstitialAdCallbackListener->haveAd;
}

void AdNetworkSdk::getVideoReward(bool isSuccess) {
    MyTools::DelayDoSomething(this, kRewardDelay, [this, isSuccess] {
        // The callback is taken out before it runs, so a reward that requests another video can
        // store its own without having it cleared here. On failure it is taken out too, and
        // dropped unrun. videoEndedAction comes last, so that what the reward saves still falls
        // within AdsControl's hold.
        const Action reward =
            rewardAdCallbackListener ? std::exchange(rewardAdCallbackListener->onRewardCallBack, {}) : Action{};
        const Action& outcome = isSuccess ? reward : rewardedVideoFailAction;
        if (outcome) outcome();
        if (videoEndedAction) videoEndedAction();
    });
}

void AdNetworkSdk::videoClosed(bool rewarded) {
    if (!rewarded && videoEndedAction) videoEndedAction();
}

bool AdNetworkSdk::videoPending() const {
    return rewardAdCallbackListener && rewardAdCallbackListener->onRewardCallBack;
}

}  // namespace tarvek
