#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/RolesConfig.h"

namespace tarvek {

struct HeroData : RoleData {
    int energyNeed = 200;
    std::array<int, 3> energyGain{};  // for each second, each hit dealt and each hit taken
};

struct HeroDataVariable : RoleDataVariable {
    std::string heroName;
    int heroIndex = 0;
    Int3 energyGain{0};
    int energyNeed = 200;
    HeroUnlockType unlockType = HeroUnlockType::Free;
    int unlockNeed = 0;
    Vec3 upgradeNeedChip{0};
    Curve upgradeNeedCoin;

    void Describe(Fields& fields);
};

struct HerosConfigList {
    int heroTypeNum = 0;
    int heroMaxLevel = 0;
    std::vector<HeroDataVariable> herosConfig;  // in the order of their indices

    void Describe(Fields& fields);
};

// Every number of the heroes. A hero's index counts from 0 for Hero1; an unknown index gets the first row.
class HerosConfig {
public:
    struct UpgradeNeedMessage {
        std::int64_t chip = 0;
        std::int64_t coin = 0;
    };

    struct UnlockNeedMessage {
        HeroUnlockType type = HeroUnlockType::Free;
        std::int64_t need = 0;
    };

    static const HerosConfig& Instance();
    HerosConfig();

    int TypeNum() const { return table.heroTypeNum; }
    int MaxLevel() const { return table.heroMaxLevel; }

    static bool IsHeroType(RoleType type) { return type >= RoleType::Hero1; }
    // -1 for a kind that is no hero.
    static int GetHeroIndexByType(RoleType type);
    // None for a negative index.
    static RoleType GetRoleTypeByHeroIndex(int index);

    HeroData GetHeroConfig(int index, int level) const;
    int GetHeroPower(int index, int level) const;
    // The cost of going from `level` to the next. These two must be given a hero.
    UpgradeNeedMessage GetHeroUpgradeNeed(RoleType type, int level) const;
    UnlockNeedMessage GetHeroUnlockNeedMessage(RoleType type) const;

private:
    std::size_t GetHeroListPoint(int heroIndex) const;

    HerosConfigList table;
};

}  // namespace tarvek
