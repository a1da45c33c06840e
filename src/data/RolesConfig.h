#pragma once

#include <cstdint>
#include <vector>

#include "data/Types.h"

namespace tarvek {

// A kind's battle stats at one level.
struct RoleData {
    RoleType type = RoleType::None;  // set for heroes only: the soldier kind they fight as
    float speed = 1;
    int attack = 0;
    float attackDistance = 1;
    float attackGap = 1;  // seconds
    int hp = 100;
    float colliderDistance = 1;
};

// The coefficients of one kind's curves. RolesConfig.cpp and HerosConfig.cpp hold the formulas, which differ.
struct RoleDataVariable {
    // Four coefficients of a cost curve.
    struct Curve {
        float x = 0, y = 0, width = 0, height = 0;

        void Describe(Fields& fields);
    };

    RoleType type = RoleType::None;
    Vec3 speed{0};
    Vec3 attack{0};
    Vec3 attackDistance{0};
    Vec3 attackGap{0};
    Vec3 hp{0};
    float colliderDistance = 1;
    Vec3 outCoin{0};
    Curve priceCoin;

    void Describe(Fields& fields);
    float AttackDistanceAt(float level) const;
};

struct RolesConfigList {
    int roleTypeNum = 0;
    int roleMaxLevel = 0;
    std::vector<RoleDataVariable> rolesConfig;

    void Describe(Fields& fields);
};

// Every number of the soldier kinds. Empty cells and heroes have no row, so they earn, cost and count for nothing.
class RolesConfig {
public:
    static const RolesConfig& Instance();
    RolesConfig();

    int TypeNum() const { return table.roleTypeNum; }
    int MaxLevel() const { return table.roleMaxLevel; }
    bool IsSoldierType(RoleType type) const { return FindRow(type) != nullptr; }

    RoleData GetRoleConfig(RoleType type, int level) const;
    // Coins that one cell earns in one tick.
    std::int64_t GetRoleOutCoin(RoleType type, int level) const;
    std::int64_t GetRolePriceBase(RoleType type, int level) const;
    // Of one unit, or of all the units that stand on a cell of this level.
    int GetRolePower(RoleType type, int level, bool isSingle = false) const;
    // The kinds that this one counters. A blow against them gains `restrainValue` times its damage.
    std::vector<RoleType> GetRestrain(RoleType roleType, float& restrainValue) const;

private:
    const RoleDataVariable* FindRow(RoleType type) const;

    RolesConfigList table;
};

}  // namespace tarvek
