#pragma once

#include <array>
#include <span>
#include <string>

#include "data/SingletonAllScene.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/tween/Tween.h"

namespace tarvek {

class HeroMessageLink;
class TutorialUI;

// Walks a new player through the game in a fixed order of steps, and gives the hints that belong to no step. The step
// and the hints that are done are saved, so the tutorial goes on after a restart.
class TutorialControl : public SingletonAllScene<TutorialControl> {
public:
    enum class TutorialFlow {
        FirstFight = -1,
        Merge,
        BuyCard,
        StartFight,
        LevelGem,
        CoinSpeedUp,
        Shop,
        HeroWait,
        HeroGet,
        HeroSkill,   // never entered
        HeroRevive,  // never entered
        HeroLevelUp,
        Finish = 12,
    };

    // The hints that are given once, as indexes of heroSkillAndReviveFlag.
    enum Hint { kSkillHint, kReviveHint, kCallHelperHint, kClearGridHint, kHintCount };

    TutorialFlow flow = TutorialFlow::FirstFight;
    std::array<bool, kHintCount> heroSkillAndReviveFlag{};

protected:
    void Init() override;
    void Quit() override {}
};

std::span<const engine::EnumName> EnumNames(TutorialControl::TutorialFlow);

}  // namespace tarvek
