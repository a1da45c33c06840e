#pragma once

#include "ads/AdKit.h"
#include "engine/core/Event.h"

// The adapter's ears on the ad kit, one for each format. Every callback is logged; few of them do more.
namespace tarvek {

class AdNetworkSdk;

class InitListener final : public AdKit::InitCallbacks {
public:
    void OnInitSucceeded() override;
    void OnInitFailed(const std::string& message) override;
};

class RewardedVideoListener final : public AdKit::VideoCallbacks {
public:
    engine::Ref<AdNetworkSdk> sdk;
    bool haveAd = false;
    engine::Action reloadAction;
    // The one reward that is waiting for its video to end.
    engine::Action onRewardCallBack;

    void OnLoaded(const AdKit::Report& report) override;
    void OnLoadFailed(const AdKit::Report& report) override;
    void OnPlayStarted(const AdKit::Report& report) override;
    void OnPlayEnded(const AdKit::Report& report) override;
    void OnPlayFailed(const AdKit::Report& report) override;
    void OnClosed(const AdKit::Report& report, bool rewarded) override;
    void OnClicked(const AdKit::Report& report) override;
    void OnReward(const AdKit::Report& report) override;
};

class InterstitialAdListener final : public AdKit::InterstitialCallbacks {
public:
    bool haveAd = false;
    engine::Action reloadAction;

    void OnLoaded(const AdKit::Report& report) override;
    void OnLoadFailed(const AdKit::Report& report) override;
    void OnShown(const AdKit::Report& report) override;
    void OnShowFailed(const AdKit::Report& report) override;
    void OnClosed(const AdKit::Report& report) override;
    void OnClicked(const AdKit::Report& report) override;
    void OnVideoStarted(const AdKit::Report& report) override;
    void OnVideoEnded(const AdKit::Report& report) override;
    void OnVideoFailed(const AdKit::Report& report) override;
};

class BannerAdListener final : public AdKit::BannerCallbacks {
public:
    engine::Action showAction;

    void OnLoaded(const AdKit::Report& report) override;
    void OnLoadFailed(const AdKit::Report& report) override;
    void OnImpression(const AdKit::Report& report) override;
    void OnClicked(const AdKit::Report& report) override;
    void OnRefreshed(const AdKit::Report& report) override;
    void OnRefreshFailed(const AdKit::Report& report) override;
    void OnClosed(const AdKit::Report& report) override;
    void OnCloseTapped(const AdKit::Report& report) override;
};

// Writes one line of the adapter's log; empty words are left out.
void LogAd(std::initializer_list<std::string_view> words);

}  // namespace tarvek
