#pragma once

#include <string>
#include <vector>

#include "data/RolesMessage.h"

namespace tarvek {

struct HeroMessageData : RoleMessageData {
    Picture heroPic;
    Picture skillPic;
    std::string skillName;
    std::string skillTips;  // with a placeholder for each of the skill's numbers
    std::string describe;
    SoundClip sound;

    void Describe(Fields& fields);
};

struct HerosMessageList {
    std::vector<HeroMessageData> herosMessage;

    void Describe(Fields& fields);
};

// The names, looks and stories of the heroes, in the run's language. An unknown kind gets the first record.
class HerosMessage {
public:
    static const HerosMessage& Instance();
    HerosMessage();

    const HeroMessageData& GetHeroMessage(RoleType type) const;
    const Prefab& GetHeroPrefab(RoleType type) const { return GetHeroMessage(type).prefab; }
    // What the skill does at a level; empty for an unknown kind.
    std::string GetHeroSkillTips(RoleType type, int level) const;

private:
    std::vector<HeroMessageData> herosMessage;
};

}  // namespace tarvek
