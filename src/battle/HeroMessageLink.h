#pragma once

#include <string_view>

#include "battle/Glide.h"
#include "data/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class ProgressBar;
}

namespace tarvek {

class Hero;

// The panel of one of the player's heroes on the battle screen: its health and energy, the tap that launches its skill
// after a moment of slow motion, and the button that revives it. The node needs a tap area, the sliders "ProgressHp",
// "ProgressEnergy1" and "ProgressEnergy2", the labels "name" and "heroname", the picture "Pic" and "Revive_Button".
class HeroMessageLink : public Component {
public:
    // A fallen hero keeps his energy for when he is revived, but his skill cannot be used: the ring and the picture
    // take these colours, so that a full ring over a fallen hero does not read as a skill to be fired.
    Color spentRingColor;
    Color spentPictureColor;

    Ref<Hero> linkRole;
    // From 0 to 1, as of the last refresh.
    float hpProgressValue = 0;
    float energyProgressValue = 0;
    // While set, reviving takes no video.
    bool freeRevive = false;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetLinkRole(Hero& role);
    void UpdateMessage();
    void Revive();

private:
    void SkillTap();
    void BeginSlowMotion();
    void EndSlowMotion();
    void ReviveTap();
    void ShowReviveButton(bool shown);
    void ShowSpent(bool spent);

    Ref<ProgressBar> hpProgress;
    Ref<ProgressBar> energyProgress1;
    Ref<ProgressBar> energyProgress2;
    Color chargedRingColor;
    Color chargedPictureColor;
    Glide hpFill;
    Glide energyFill;
    // Seconds between two refreshes.
    float updateGap = 0.1f;
    float timeCount = 0;
    bool slowMotion = false;
};

}  // namespace tarvek
