#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace tarvek {

// What the game needs of an advertising network's client kit. A real kit would be wrapped in this and handed in by
// app/ in place of LocalAdKit. Answers come later, through the listeners, on the engine's thread.
class AdKit {
public:
    // What a callback is about, with either the kit's raw text or an error code and message.
    struct Report {
        std::string placement;
        std::string detail;
    };

    struct Extras {
        std::optional<engine::Int2> bannerSize;  // pixels
    };

    class InitCallbacks {
    public:
        virtual ~InitCallbacks() = default;
        virtual void OnInitSucceeded() = 0;
        virtual void OnInitFailed(const std::string& message) = 0;
    };

    class VideoCallbacks {
    public:
        virtual ~VideoCallbacks() = default;
        virtual void OnLoaded(const Report& report) = 0;
        virtual void OnLoadFailed(const Report& report) = 0;
        virtual void OnPlayStarted(const Report& report) = 0;
        virtual void OnPlayEnded(const Report& report) = 0;
        virtual void OnPlayFailed(const Report& report) = 0;
        virtual void OnClosed(const Report& report, bool rewarded) = 0;
        virtual void OnClicked(const Report& report) = 0;
        virtual void OnReward(const Report& report) = 0;
    };

    class InterstitialCallbacks {
    public:
        virtual ~InterstitialCallbacks() = default;
        virtual void OnLoaded(const Report& report) = 0;
        virtual void OnLoadFailed(const Report& report) = 0;
        virtual void OnShown(const Report& report) = 0;
        virtual void OnShowFailed(const Report& report) = 0;
        virtual void OnClosed(const Report& report) = 0;
        virtual void OnClicked(const Report& report) = 0;
        virtual void OnVideoStarted(const Report& report) = 0;
        virtual void OnVideoEnded(const Report& report) = 0;
        virtual void OnVideoFailed(const Report& report) = 0;
    };

    class BannerCallbacks {
    public:
        virtual ~BannerCallbacks() = default;
        virtual void OnLoaded(const Report& report) = 0;
        virtual void OnLoadFailed(const Report& report) = 0;
        virtual void OnImpression(const Report& report) = 0;
        virtual void OnClicked(const Report& report) = 0;
        virtual void OnRefreshed(const Report& report) = 0;
        virtual void OnRefreshFailed(const Report& report) = 0;
        virtual void OnClosed(const Report& report) = 0;
        virtual void OnCloseTapped(const Report& report) = 0;
    };

    virtual ~AdKit() = default;

    virtual void SetDebugLog(bool on) = 0;
    // A listener must live for as long as the game runs frames.
    virtual void Initialise(const std::string& appId, const std::string& appKey, InitCallbacks& listener) = 0;

    virtual void SetVideoListener(VideoCallbacks& listener) = 0;
    virtual void LoadVideo(const std::string& placement, const Extras& extras) = 0;
    virtual void ShowVideo(const std::string& placement) = 0;

    virtual void SetInterstitialListener(InterstitialCallbacks& listener) = 0;
    virtual void LoadInterstitial(const std::string& placement, const Extras& extras) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void SetBannerListener(BannerCallbacks& listener) = 0;
    virtual void LoadBanner(const std::string& placement, const Extras& extras) = 0;
    virtual void ShowBannerAtBottom(const std::string& placement) = 0;
    virtual void HideBanner(const std::string& placement) = 0;
};

}  // namespace tarvek
