#pragma once

#include <string>

#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tarvek {

class AdNetworkSdk;

// The one door to advertising. It keeps the day's count of rewarded videos, tells the player when there is none to be
// had, and calls back only for a reward that was earned. The first copy in a scene serves the whole run.
class AdsControl : public Component {
public:
    // The store page that RateUs opens; the game has none yet.
    static constexpr const char* appPkg = "";

    Ref<AdNetworkSdk> adNetworkSdk;
    // Videos pay at once without being shown, and no interstitial appears.
    bool debugMode = false;
    bool BannerFlag = false;
    bool FeedFlag = false;

    // Raised just before each rewarded video is shown.
    Event<> WatchVideoOtherEvent;

    static Ref<AdsControl> Instance();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnRealTime() override;

    // `action` is the reward. It may run inside this call (in free-ad mode), seconds later, or never; it does not run
    // once `owner` is gone. `name` says what the video is for, for analytics.
    void WatchVideo(const std::string& name, Owner owner, Action action);
    bool HasVideo() const;
    // Rewarded videos granted today.
    int WatchVideoTime() const { return watchVideoTime; }

    void ShowInterstitial(float probability);
    bool HasInterstitial() const;
    // Suppresses interstitials for the rest of the run, and hides the banner.
    void SetAdBlock();

    // Only marks the banner as wanted: the network's banner appears when it has loaded.
    void ShowBanner();
    void HideBanner();

    // Windows with room for a feed advert say when they are open. The network has no such format, nor a full page.
    void ShowFeed();
    void HideFeed();
    void ShowPage(float /*probability*/) {}

    // Drops the listeners of the scene that is being left.
    void ClearGameEvent() { WatchVideoOtherEvent.Clear(); }

    void RateUs();

private:
    void SetWatchVideoTime(int count);
    // Keeps what is saved from the request of a video until it is over, to be stored in one commit.
    void BeginHold();
    void EndHold();

    bool adBlockFlag = false;
    int watchVideoTime = 0;
    int watchVideoTimeLimit = 15000;
    bool holding = false;
    float holdSeconds = 0;
};

}  // namespace tarvek
