#pragma once

#include "battle/Glide.h"
#include "data/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class Panel;
class ProgressBar;
}  // namespace engine

namespace tarvek {

class Soldier;

// The health bar over a unit. A soldier's shows for a moment after each change, and a hero's throughout the fight, with
// the name and a star for each level. What blows and heals took or gave floats above it as one number. What the
// battlefield and the weather take or give every second is shown apart, smaller and paler, and only now and then, so
// that a mist over a whole army does not bury the fight.
class HpLink : public Component {
public:
    Color playerColor;
    Color enemyColor;
    // Of the number: what a player's unit lost stands out from what the player's army dealt, and a heal from both.
    Color playerLossColor;
    Color enemyLossColor;
    Color healColor;
    // Of the number for the battlefield and the weather.
    Color tickLossColor;
    Color tickGainColor;
    // Of a hero's name, so that the same hero on both sides can be told apart.
    Color playerNameColor;
    Color enemyNameColor;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    // The bar must already hang under the unit.
    void SetLinkRole(Soldier& role);
    // After each set-up of the unit.
    void UpdateMessage();
    void SetHp(float progress, int hp);

private:
    void ShowStars(Node& heroNode) const;
    void UpdateVisibility(bool changed);
    void UpdateNumber(int hp);
    void UpdateTickNumber();
    // Lifts a hero's plate clear of those of the heroes nearer the camera, so that a meeting of heroes reads as a
    // stack of plates and not as one block.
    void AvoidOtherPlates();
    bool ShowsPlate() const;

    Ref<Soldier> linkRole;
    Ref<ProgressBar> hpProgress;
    Ref<Panel> alphaPanel;
    Ref<Node> hpDamageNode;
    Ref<Node> hpTickNode;
    Ref<Node> plate;
    Vec3 plateHome{0};

    // Seconds between two refreshes, and for which a soldier's bar and the number stay after a change.
    float updateGap = 0.4f;
    float showTime = 1;
    float showDamageTime = 0.5f;

    Glide fill{1};
    Glide alpha{0};
    // In plate heights.
    int plateLift = 0;
    Glide lift{0};
    float timeCount = 0;
    float showTimeCount = 0;
    float showDamageTimeCount = 0;
    // Until the battlefield's number may come again, and while it stays.
    float tickNumberTimeCount = 0;
    float showTickTimeCount = 0;
    // As they were when the number last went away.
    int lastHp = 0;
    int lastEnvironmentHpChange = 0;
    float lastProgress = 1;
    // Of the blows and heals alone, at the last refresh.
    float lastStruckProgress = 1;
    // What the battlefield's number has shown so far.
    int shownEnvironmentHpChange = 0;
};

}  // namespace tarvek
