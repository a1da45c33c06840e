#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/AdListeners.h"
#include "data/Types.h"
#include "engine/scene/Component.h"

namespace tarvek {

// The only code that talks to the ad kit. It starts the kit with the host's identifiers, keeps a video and an
// interstitial loaded, shows the banner, and turns the kit's reports into a reward or a failure in the game's own time.
// It sits on the ad controller's object, and so lasts for the run.
class AdNetworkSdk : public Component {
public:
    // Runs when a rewarded video fails to play.
    Action rewardedVideoFailAction;
    // Runs once a video that was shown is over, whatever came of it: after its reward or its failure has run, or
    // when it was closed before the reward.
    Action videoEndedAction;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    // Only one reward can be pending; a second video replaces the first one's.
    void showVideo(Action rewardCallBack);
    void showInterstitialAd();
    void showBannerAd();
    void hideBannerAd();

    void loadVideo();
    void loadInterstitialAd();
    void loadBannerAd();

    bool hasVideo() const;
    bool hasInterstitial() const;

    // Pays or drops the pending reward a moment from now.
    void getVideoReward(bool isSuccess);
    // The video was closed; without its reward, it is over.
    void videoClosed(bool rewarded);
    // Whether a video's reward or failure is still to come.
    bool videoPending() const;

private:
    static constexpr float kReloadSeconds = 60;

    void ReadHost();
    void BuildTestPanel();
    void ShowGameTestUI() const;
    void CountDownToReload(bool haveAd, float& countdown, void (AdNetworkSdk::*load)());

    std::string adId;
    std::string adKey;
    std::string rewardvideoId;
    std::string interstitialId;
    std::string bannerId;
    bool buttonTestFlag = false;
    bool gameTestFlag = false;
    bool freeAdFlag = false;
    float reloadVideoTime = kReloadSeconds;
    float reloadInterstitialTime = kReloadSeconds;

    std::optional<RewardedVideoListener> rewardAdCallbackListener;
    std::optional<InterstitialAdListener> interstitialAdCallbackListener;
    std::optional<BannerAdListener> bannerCallbackListener;
    InitListener initCallbackListener;

    std::vector<std::string> buttonName;
    Ref<Node> buttonTemplate;
};

}  // namespace tarvek
