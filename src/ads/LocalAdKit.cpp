/*
 * Stands in for an advertising network inside the game, with a card for videos and interstitials
 * and a strip for banners. Loads and failures are queued as answers that OnRealTime gives after a
 * short wait, much as a network would reply later. A successful show opens the card and reports
 * its start at once; the countdown or the close button then leads to CloseCard, which reports the
 * end. Only one card can be open at a time, and `mode` decides which requests fail.
 */
#include "ads/LocalAdKit.h"

#include <utility>

#include "data/HerosConfig.h"
#include "data/HerosMessage.h"
#include "data/LanguageConfig.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TapArea.h"

namespace tarvek {
namespace {

constexpr float kAnswerSeconds = 0.1f;
constexpr float kCardSeconds = 3;
constexpr float kRaysDegreesPerSecond = 15;

constexpr const char* kNoFill = "4001 no advert to be had";
constexpr const char* kCannotPlay = "4002 the advert cannot be played";

}  // namespace

void LocalAdKit::Describe(Fields& fields) {
    fields("card", card);
    fields("strip", strip);
}

void LocalAdKit::OnCreate() {
    Scene::KeepAcrossLoads(GetNode());
    // Closing by hand counts as not watched to the end, so a video closed this way pays no reward.
    card->Get<TapArea>("Top/AdClose_Button").onClick.Set(this, [this] { CloseCard(false); });
}

// Runs on unscaled time, because game time stands still while the card is open. The queue is
// emptied into a temporary before the loop, so an answer that queues another does not change the
// list being walked; the new one waits for a later frame. Answers not yet due are put back.
void LocalAdKit::OnRealTime() {
    const float elapsed = Time::UnscaledDelta();
    // An answer may well ask for the next.
    for (Answer& answer : std::exchange(answers, {})) {
        answer.secondsLeft -= elapsed;
        if (answer.secondsLeft > 0) {
            answers.push_back(std::move(answer));
        } else {
            answer.give();
        }
    }

    if (!IsShowing()) return;
    secondsLeft -= elapsed;
    secondsLeft > 0 ? DrawCountdown() : CloseCard(true);
}

void LocalAdKit::AnswerSoon(Action give) {
    answers.push_back({kAnswerSeconds, std::move(give)});
}

void LocalAdKit::Initialise(const std::string& /*appId*/, const std::string& /*appKey*/, InitCallbacks& listener) {
    AnswerSoon([&listener] { listener.OnInitSucceeded(); });
}

// Without a listener the request is dropped. `mode` is read when the answer is given, not when the
// load is asked for, so a change in between counts. In Fail mode the load succeeds, and the
// failure comes when the advert is shown.
template <class Callbacks>
void LocalAdKit::Load(Callbacks* listener, const std::string& placement) {
    if (!listener) return;
    AnswerSoon([this, listener, placement] {
        mode == AdKitMode::NoFill ? listener->OnLoadFailed({placement, kNoFill}) : listener->OnLoaded({placement});
    });
}

void LocalAdKit::LoadVideo(const std::string& placement, const Extras& /*extras*/) {
    Load(video, placement);
}

void LocalAdKit::LoadInterstitial(const std::string& placement, const Extras& /*extras*/) {
    Load(interstitial, placement);
}

void LocalAdKit::LoadBanner(const std::string& placement, const Extras& /*extras*/) {
    Load(banner, placement);
}

void LocalAdKit::ShowVideo(const std::string& placement) {
    if (!video) return;
    // A request made while a card is open fails like one in Fail mode and leaves the open card as
    // it is. The failure is queued, so the listener does not hear of it inside this call.
    if (mode != AdKitMode::Ok || IsShowing()) {
        return AnswerSoon([this, placement] { video->OnPlayFailed({placement, kCannotPlay}); });
    }
    OpenCard(Format::Video, placement);
    video->OnPlayStarted({placement});
}

void LocalAdKit::ShowInterstitial(const std::string& placement) {
    if (!interstitial) return;
    if (mode != AdKitMode::Ok || IsShowing()) {
        return AnswerSoon([this, placement] { interstitial->OnShowFailed({placement, kCannotPlay}); });
    }
    OpenCard(Format::Interstitial, placement);
    interstitial->OnShown({placement});
}

void LocalAdKit::ShowBannerAtBottom(const std::string& placement) {
    strip->Get<Label>("Text").SetText(Localized("Advert", "Banner"));
    strip->SetActive(true);
    if (banner) banner->OnImpression({placement});
}

void LocalAdKit::HideBanner(const std::string& /*placement*/) {
    strip->SetActive(false);
}

// The texts, picture and countdown are filled in before the card is activated, so it does not
// appear with the last advert's content. SetCovered(true) is paired with SetCovered(false) in
// CloseCard.
void LocalAdKit::OpenCard(Format format, const std::string& placement) {
    showing = format;
    shownPlacement = placement;
    secondsLeft = kCardSeconds;

    const int index = Random::Cosmetic().Range(0, HerosConfig::Instance().TypeNum());
    const HeroMessageData hero = HerosMessage::Instance().GetHeroMessage(HerosConfig::GetRoleTypeByHeroIndex(index));
    card->Get<Label>("Top/Tag").SetText(Localized("Advert", "Tag"));
    card->Get<Label>("Headline/Text").SetText(Localized("Advert", "Headline"));
    card->Get<Sprite>("Portrait").picture = hero.heroPic;
    card->Get<Label>("Story/Name").SetText(hero.name);
    card->Get<Label>("Story/Text").SetText(hero.describe);
    DrawCountdown();

    card->SetActive(true);
    Engine::Current().SetCovered(true);
}

void LocalAdKit::DrawCountdown() {
    // Rounded up, so the text does not reach 0 while time remains. With 2.4 s left of 3, it shows
    // 3, the bar stands at 1 - 0.8 = 0.2 and the rays at 2.4 * 15 = 36 degrees.
    const int seconds = CeilToInt(secondsLeft);
    card->Get<Label>("Countdown/Text")
        .SetText(showing == Format::Video ? Localized("Advert", "RewardIn", seconds)
                                          : Localized("Advert", "BackIn", seconds));
    card->Get<ProgressBar>("Countdown/Bar").SetValue(1 - secondsLeft / kCardSeconds);
    // Game time stands still behind the card, so no tween can turn these.
    card->Get("Rays").SetLocalEuler({0, 0, secondsLeft * kRaysDegreesPerSecond});
}

void LocalAdKit::CloseCard(bool watchedToEnd) {
    // The state is reset and the card put away before the listeners are told, so they find no
    // advert open.
    const Format format = std::exchange(showing, Format::None);
    card->SetActive(false);
    Engine::Current().SetCovered(false);

    // Holds its own copy of the placement, which stays the same for all the calls below even if
    // one of them opens another card.
    const Report report{shownPlacement};
    if (format == Format::Interstitial) return interstitial->OnClosed(report);
    if (watchedToEnd) {
        video->OnPlayEnded(report);
        // The reward is reported before the close, and OnClosed repeats the result, which tells
        // the adapter that getVideoReward will finish this video.
        video->OnReward(report);
    }
    video->OnClosed(report, watchedToEnd);
}

}  // namespace tarvek
