/*
 * Turns the coefficient rows of the soldier table into battle stats, earnings, prices and power
 * for a kind and a level. The constructor loads the table, and the const methods only read it, so
 * results depend on nothing but the table and the arguments. Battle stats limit the level to the
 * table's range first; earnings, prices and the power of a single unit use the level as it is
 * given. A kind without a row yields 0, or a default RoleData from GetRoleConfig.
 */
#include "data/RolesConfig.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/RunState.h"

namespace tarvek {
namespace {

constexpr int kMostUnitsInCell = 9;
// At this level only Shield goes on gaining attack and hit points.
constexpr float kPlateauLevel = 10;

struct Counter {
    RoleType attacker;
    RoleType victim;
    float bonus;
};

// GetRestrain returns one bonus per attacker, so the rows of one attacker must agree: both Cavalry
// rows hold 2.
constexpr Counter kCounters[] = {
    {RoleType::Archer, RoleType::Shield, 1.5f}, {RoleType::Staff, RoleType::Sword, 1.5f},
    {RoleType::Sword, RoleType::Cavalry, 3},    {RoleType::Cavalry, RoleType::Archer, 2},
    {RoleType::Cavalry, RoleType::Staff, 2},
};

// A divisor of 0 stands for a stat that does not change with the level.
float LevelShare(float level, float divisor) {
    return divisor == 0 ? 0 : level / divisor;
}

// Rounds down after adding the base: the curve (10, 5, 2) with exponent 3 gives 10 + 5 * 8 = 50.
int Exponential(const Vec3& curve, float exponent) {
    return FloorToInt(curve.x + curve.y * std::pow(curve.z, exponent));
}

}  // namespace

void RoleDataVariable::Curve::Describe(Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("width", width);
    fields("height", height);
}

void RoleDataVariable::Describe(Fields& fields) {
    fields("type", type);
    fields("speed", speed);
    fields("attack", attack);
    fields("attackDistance", attackDistance);
    fields("attackGap", attackGap);
    fields("hp", hp);
    fields("colliderDistance", colliderDistance);
    fields("outCoin", outCoin);
    fields("priceCoin", priceCoin);
}

float RoleDataVariable::AttackDistanceAt(float level) const {
    return attackDistance.x + LevelShare(level, attackDistance.y);
}

void RolesConfigList::Describe(Fields& fields) {
    fields("roleTypeNum", roleTypeNum);
    fields.Require("roleTypeNum");
    fields("roleMaxLevel", roleMaxLevel);
    fields.Require("roleMaxLevel");
    fields("rolesConfig", rolesConfig);
    fields.Require("rolesConfig");
}

const RolesConfig& RolesConfig::Instance() {
    return RunLocal<RolesConfig>();
}

RolesConfig::RolesConfig() : table(LoadTable<RolesConfigList>("Config/RolesConfig")) {}

const RoleDataVariable* RolesConfig::FindRow(RoleType type) const {
    const auto row = std::ranges::find(table.rolesConfig, type, &RoleDataVariable::type);
    return row == table.rolesConfig.end() ? nullptr : &*row;
}

RoleData RolesConfig::GetRoleConfig(RoleType type, int level) const {
    const auto clamped = static_cast<float>(std::clamp(level, 1, MaxLevel()));
    // A Sword at level 10 gets the attack and hit points of level 9, and level 11 would count as
    // 11 again. Speed, distance and gap still use the full level. The exact comparison works
    // because the level was a whole number before the conversion.
    const float strength = clamped == kPlateauLevel && type != RoleType::Shield ? clamped - 1 : clamped;

    RoleData data;
    for (const RoleDataVariable& row : table.rolesConfig) {
        if (row.type != type) continue;
        data.speed = (row.speed.x + LevelShare(clamped, row.speed.y)) * 0.5f;
        // Attack counts from exponent 0, so level 1 gives x + y, while hit points at level 1
        // already include one factor of z.
        data.attack = Exponential(row.attack, strength - 1);
        data.attackDistance = row.AttackDistanceAt(clamped);
        data.attackGap = row.attackGap.x - LevelShare(clamped, row.attackGap.y);
        data.hp = Exponential(row.hp, strength);
        data.colliderDistance = row.colliderDistance;
    }
    return data;
}

std::int64_t RolesConfig::GetRoleOutCoin(RoleType type, int level) const {
    const RoleDataVariable* row = FindRow(type);
    if (!row) return 0;
    // The power is rounded down before it is halved, and the half is rounded up: 7.3 becomes 7,
    // then 3.5, then 4 coins.
    const int doubled = FloorToInt(std::pow(row->outCoin.x, static_cast<float>(level) + row->outCoin.y));
    return CeilToInt(static_cast<float>(doubled) * 0.5f);
}

std::int64_t RolesConfig::GetRolePriceBase(RoleType type, int level) const {
    const RoleDataVariable* row = FindRow(type);
    if (!row) return 0;
    const RoleDataVariable::Curve& price = row->priceCoin;
    // Width shifts the level and height is added at the end: with x 10, y 2, width -1 and height
    // 5, level 3 costs 10 * 4 + 5 = 45.
    return FloorToInt(price.x * std::pow(price.y, static_cast<float>(level) + price.width) + price.height);
}

int RolesConfig::GetRolePower(RoleType type, int level, bool isSingle) const {
    const RoleDataVariable* row = FindRow(type);
    const int single = row ? Exponential(row->attack, static_cast<float>(level) - 1) : 0;
    // A cell holds as many units as its level, from 1 to 9. A single power of 20 makes 80 at level
    // 4, and at level 12 it is still multiplied by 9.
    return isSingle ? single : SaturatingMultiply(single, std::clamp(level, 1, kMostUnitsInCell));
}

std::vector<RoleType> RolesConfig::GetRestrain(RoleType roleType, float& restrainValue) const {
    std::vector<RoleType> victims;
    // Cleared first, so a kind that counters nobody, such as Shield, reports 0 with an empty list.
    restrainValue = 0;
    for (const Counter& counter : kCounters) {
        if (counter.attacker != roleType) continue;
        victims.push_back(counter.victim);
        restrainValue = counter.bonus;
    }
    return victims;
}

}  // namespace tarvek
