#pragma once

#include <vector>

#include "ads/AdKit.h"
#include "ads/AdKitMode.h"
#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tarvek {

// An ad kit with no network behind it. Its adverts are cards about the game's own generals, and its banner is a
// quiet strip. Like a real kit it lives outside the game: it runs on real time, draws above everything, and covers the
// game, which stands still, while a card is up.
class LocalAdKit final : public Component, public AdKit {
public:
    AdKitMode mode = AdKitMode::Ok;

    bool IsShowing() const { return showing != Format::None; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnRealTime() override;

    void SetDebugLog(bool /*on*/) override {}
    void Initialise(const std::string& appId, const std::string& appKey, InitCallbacks& listener) override;

    void SetVideoListener(VideoCallbacks& listener) override { video = &listener; }
    void LoadVideo(const std::string& placement, const Extras& extras) override;
    void ShowVideo(const std::string& placement) override;

    void SetInterstitialListener(InterstitialCallbacks& listener) override { interstitial = &listener; }
    void LoadInterstitial(const std::string& placement, const Extras& extras) override;
    void ShowInterstitial(const std::string& placement) override;

    void SetBannerListener(BannerCallbacks& listener) override { banner = &listener; }
    void LoadBanner(const std::string& placement, const Extras& extras) override;
    void ShowBannerAtBottom(const std::string& placement) override;
    void HideBanner(const std::string& placement) override;

private:
    enum class Format { None, Video, Interstitial };

    struct Answer {
        float secondsLeft;
        Action give;
    };

    void AnswerSoon(Action give);
    template <class Callbacks>
    void Load(Callbacks* listener, const std::string& placement);

    void OpenCard(Format format, const std::string& placement);
    void DrawCountdown();
    void CloseCard(bool watchedToEnd);

    Ref<Node> card;
    Ref<Node> strip;

    VideoCallbacks* video = nullptr;
    InterstitialCallbacks* interstitial = nullptr;
    BannerCallbacks* banner = nullptr;

    std::vector<Answer> answers;
    Format showing = Format::None;
    std::string shownPlacement;
    float secondsLeft = 0;
};

}  // namespace tarvek
