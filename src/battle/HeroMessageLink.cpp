/*
 * Mirrors one hero's health and energy onto a panel and turns taps into a skill launch or a
 * revival. Every updateGap seconds UpdateMessage reads the hero and re-aims two glides, and
 * OnUpdate moves the sliders along them frame by frame. A tap that passes SkillTap's checks starts
 * the slow motion, and the launch itself comes from EndSlowMotion when the timer runs out.
 * SetLinkRole connects the tap handlers, which use the hero without a check; until it has run,
 * refreshes do nothing.
 */
#include "battle/HeroMessageLink.h"

#include "ads/AdsControl.h"
#include "battle/Hero.h"
#include "board/GameControl.h"
#include "data/HerosMessage.h"
#include "data/MyTools.h"
#include "data/ParticleMaker.h"
#include "data/SoundPlayer.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TapArea.h"
#include "ui/UIManager.h"

namespace tarvek {
namespace {

using GameStatu = GameControl::GameStatu;

constexpr float kSlowMotionScale = 0.1f;
// Of game time, so ten times as long to the player.
constexpr float kSlowMotionSeconds = 0.2f;
constexpr float kMaskInSeconds = 0.01f;
constexpr float kMaskOutSeconds = 0.2f;
constexpr float kHeroVoiceVolume = 1.5f;

void ShowBriefToast(std::string_view key) {
    UIManager::ShowToast(key, UIManager::kBriefToastSeconds);
}

void ShowMask(bool shown, float seconds) {
    UIManager::WindowDisplay(shown, seconds, *UIManager::Instance()->SkillMask);
}

}  // namespace

void HeroMessageLink::Describe(Fields& fields) {
    fields("spentRingColor", spentRingColor);
    fields("spentPictureColor", spentPictureColor);
}

void HeroMessageLink::OnCreate() {
    // The scene's own colours serve as the charged look, so they must be read before ShowSpent
    // first tints the sprites.
    chargedRingColor = GetNode().Get<Sprite>("ProgressEnergy1").color;
    chargedPictureColor = GetNode().Get<Sprite>("Pic").color;
    hpProgress = GetNode().Get<ProgressBar>("ProgressHp");
    energyProgress1 = GetNode().Get<ProgressBar>("ProgressEnergy1");
    energyProgress2 = GetNode().Get<ProgressBar>("ProgressEnergy2");
    hpFill = Glide(hpProgress->Value());
    energyFill = Glide(energyProgress1->Value());
    // The second slider holds the complement of the first: at an energy of 0.25 it stands at 0.75.
    energyProgress2->SetValue(1 - energyFill.Value());
}

void HeroMessageLink::OnDestroy() {
    // The timer that would end the slow motion goes with the scene.
    if (slowMotion) Time::SetScale(1);
}

void HeroMessageLink::SetLinkRole(Hero& role) {
    linkRole = role;
    Node& node = GetNode();
    const HeroMessageData& description = HerosMessage::Instance().GetHeroMessage(role.roleType);
    node.Get<Label>("name").SetText(description.skillName);
    node.Get<Label>("heroname").SetText(description.name);
    node.Get<Sprite>("Pic").picture = description.skillPic;
    node.Get<TapArea>().onClick.Set(this, &HeroMessageLink::SkillTap);
    node.Get<TapArea>("Revive_Button").onClick.Set(this, &HeroMessageLink::ReviveTap);
    ShowReviveButton(false);
    UpdateMessage();
}

void HeroMessageLink::OnUpdate() {
    const float seconds = Time::Delta();
    timeCount += seconds;
    // The refresh comes before the glides advance, so a new aim already moves the sliders in the
    // same frame.
    if (timeCount >= updateGap) {
        timeCount = 0;
        UpdateMessage();
    }
    if (hpFill.Advance(seconds)) hpProgress->SetValue(hpFill.Value());
    if (energyFill.Advance(seconds)) {
        energyProgress1->SetValue(energyFill.Value());
        energyProgress2->SetValue(1 - energyFill.Value());
    }
}

void HeroMessageLink::UpdateMessage() {
    if (!linkRole) return;
    hpProgressValue = linkRole->HpShare();
    // Both are cast before the division: 30 of 120 gives 0.25, where whole numbers would give 0
    // until the hero is full.
    energyProgressValue = Clamp01(static_cast<float>(linkRole->energy) / static_cast<float>(linkRole->energyNeed));
    // A glide lasts one updateGap, so it has arrived when the next timed refresh re-aims it. One
    // re-aimed early, by a tap, sets off from where it stands.
    hpFill.Start(hpProgressValue, updateGap, Ease::InOutBack);
    energyFill.Start(energyProgressValue, updateGap, Ease::InOutBack);
    const bool fallen = !linkRole->CheckLive();
    // A refresh shows the button but does not hide it; that is left to SetLinkRole and ReviveTap.
    if (fallen) ShowReviveButton(true);
    ShowSpent(fallen);
}

// --- The skill ---

void HeroMessageLink::SkillTap() {
    const GameStatu statu = GameControl::Instance()->Statu();
    if (statu == GameStatu::Finish) return ShowBriefToast("Skill_Fail_FightOver");
    if (statu == GameStatu::NextWaiting) return ShowBriefToast("Skill_Fail_FightWaiting");
    // The energy is tested and not skillReadyFlag, which a revived hero may lack although he is
    // full.
    if (linkRole->energy < linkRole->energyNeed) return ShowBriefToast("SkillNotReady");

    if (linkRole->CheckLive()) {
        BeginSlowMotion();
    } else {
        ShowBriefToast("Skill_Fail_Dead");
    }
    // Empties the ring at once, without waiting for the next timed refresh.
    UpdateMessage();
}

void HeroMessageLink::BeginSlowMotion() {
    Hero& hero = *linkRole;
    ParticleMaker::Instance()->Play("SkillTrigger", hero.Position() + kUp);
    SoundPlayer::Instance()->PlaySound(SoundType::EFFECT, "skilltrigger", 1);
    SoundPlayer::Instance()->PlaySound(SoundType::EFFECT, HerosMessage::Instance().GetHeroMessage(hero.roleType).sound,
                                       kHeroVoiceVolume);
    ShowMask(true, kMaskInSeconds);
    hero.GetNode().SetLayerOfTree(LayerByName("SkillHero"));

    // Spent ahead of the launch, so that a second tap during the slow motion is refused as not
    // ready. The flag raised below keeps blows from adding energy in the meantime.
    hero.energy = 0;
    // A hero who has just been revived has the energy, but lost this mark as he fell.
    hero.skillReadyFlag = true;
    slowMotion = true;
    Time::SetScale(kSlowMotionScale);
    MyTools::DelayDoSomething(this, kSlowMotionSeconds, [this] { EndSlowMotion(); });
}

void HeroMessageLink::EndSlowMotion() {
    slowMotion = false;
    Time::SetScale(1);
    ShowMask(false, kMaskOutSeconds);

    Hero& hero = *linkRole;
    // A hero who falls during the slow motion loses skillReadyFlag through SkillKill, so the
    // launch is refused and the spent energy is not given back below.
    hero.LuanchSkill();
    // Refused because the last cast is still active. Ready and empty, the hero could never gain energy again.
    if (hero.skillReadyFlag) hero.energy = hero.energyNeed;
    // Heroes look for their enemies on the team's layer, so the hero has to return to it from the
    // one used for the slow motion.
    hero.GetNode().SetLayerOfTree(TeamLayer(hero.roleTeam));
}

// --- Revival ---

void HeroMessageLink::ReviveTap() {
    if (GameControl::Instance()->Statu() == GameStatu::Finish) {
        return ShowBriefToast("Revive_Fail_FightOver");
    }
    if (linkRole->CheckLive()) return;

    // Both ways of reviving end here. Until it runs nothing has changed, and the button stays up.
    const auto revive = [this] {
        Revive();
        ShowReviveButton(false);
    };
    if (freeRevive) return revive();
    AdsControl::Instance()->WatchVideo("英雄复活", this, revive);
}

void HeroMessageLink::Revive() {
    linkRole->Revive();
}

void HeroMessageLink::ShowReviveButton(bool shown) {
    GetNode().Get("Revive_Button").SetActive(shown);
}

// Called on every refresh with either answer, so the panel of a revived hero regains its colours
// without a call of its own.
void HeroMessageLink::ShowSpent(bool spent) {
    GetNode().Get<Sprite>("ProgressEnergy1").color = spent ? spentRingColor : chargedRingColor;
    GetNode().Get<Sprite>("Pic").color = spent ? spentPictureColor : chargedPictureColor;
}

}  // namespace tarvek
