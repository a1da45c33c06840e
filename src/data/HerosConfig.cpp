/*
 * Loads the hero table and works out a hero's battle stats, shown power and costs from the curves
 * in its row. Hero types and indexes convert into each other by their distance from Hero1. Stats
 * and power find their row by its heroIndex, while the upgrade and unlock costs use the index
 * directly as the row's position, so for them the table must be in index order.
 */
#include "data/HerosConfig.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/RunState.h"

namespace tarvek {
namespace {

constexpr int kFirstHero = static_cast<int>(RoleType::Hero1);
// Heroes fight above the figure that their power shows.
constexpr float kBattleFactor = 1.5f;

int Linear(const Vec3& curve, float level) {
    return FloorToInt(curve.x + level * curve.y);
}

// Scales the figure already rounded down, so the order of rounding matters. With x 10, y 2.5 and
// level 3, Linear gives 17 from 17.5, and 17 * 1.5 = 25.5 becomes 26; scaling 17.5 directly would
// give 27.
int BattleStat(const Vec3& curve, float level) {
    return CeilToInt(static_cast<float>(Linear(curve, level)) * kBattleFactor);
}

}  // namespace

void HeroDataVariable::Describe(Fields& fields) {
    RoleDataVariable::Describe(fields);
    fields("heroName", heroName);
    fields("heroIndex", heroIndex);
    fields("energyGain", energyGain);
    fields("energyNeed", energyNeed);
    fields("unlockType", unlockType);
    fields("unlockNeed", unlockNeed);
    fields("upgradeNeedChip", upgradeNeedChip);
    fields("upgradeNeedCoin", upgradeNeedCoin);
}

void HerosConfigList::Describe(Fields& fields) {
    fields("heroTypeNum", heroTypeNum);
    fields.Require("heroTypeNum");
    fields("heroMaxLevel", heroMaxLevel);
    fields.Require("heroMaxLevel");
    fields("herosConfig", herosConfig);
    fields.Require("herosConfig");
}

const HerosConfig& HerosConfig::Instance() {
    return RunLocal<HerosConfig>();
}

HerosConfig::HerosConfig() : table(LoadTable<HerosConfigList>("Config/HerosConfig")) {}

int HerosConfig::GetHeroIndexByType(RoleType type) {
    return IsHeroType(type) ? static_cast<int>(type) - kFirstHero : -1;
}

RoleType HerosConfig::GetRoleTypeByHeroIndex(int index) {
    // The inverse of GetHeroIndexByType: Hero1 is 0 both ways, and the -1 for a type that is no
    // hero comes back as None.
    return index < 0 ? RoleType::None : static_cast<RoleType>(index + kFirstHero);
}

std::size_t HerosConfig::GetHeroListPoint(int heroIndex) const {
    const auto row = std::ranges::find(table.herosConfig, heroIndex, &HeroDataVariable::heroIndex);
    // An index without a row of its own answers 0, so callers then read the first row.
    return row == table.herosConfig.end() ? 0 : row - table.herosConfig.begin();
}

HeroData HerosConfig::GetHeroConfig(int index, int level) const {
    const HeroDataVariable& row = table.herosConfig.at(GetHeroListPoint(index));
    // Levels outside the table's range count as the nearest end, so level 0 fights as level 1.
    const auto clamped = static_cast<float>(std::clamp(level, 1, MaxLevel()));

    HeroData data;
    data.type = row.type;
    data.speed = (row.speed.x + clamped * row.speed.y) * 0.5f;
    data.attack = BattleStat(row.attack, clamped);
    data.attackDistance = row.AttackDistanceAt(clamped);
    // Subtracted, unlike the other curves: a positive y shortens the gap with each level, as in 2
    // - 5 * 0.1 = 1.5 at level 5.
    data.attackGap = row.attackGap.x - clamped * row.attackGap.y;
    data.hp = BattleStat(row.hp, clamped);
    data.colliderDistance = row.colliderDistance;
    data.energyNeed = row.energyNeed;
    data.energyGain = {row.energyGain.x, row.energyGain.y, row.energyGain.z};
    return data;
}

int HerosConfig::GetHeroPower(int index, int level) const {
    // The level is not clamped here, unlike in GetHeroConfig.
    return Linear(table.herosConfig.at(GetHeroListPoint(index)).attack, static_cast<float>(level));
}

HerosConfig::UpgradeNeedMessage HerosConfig::GetHeroUpgradeNeed(RoleType type, int level) const {
    const HeroDataVariable& row = table.herosConfig.at(GetHeroIndexByType(type));
    const Vec3& chip = row.upgradeNeedChip;
    const RoleDataVariable::Curve& coin = row.upgradeNeedCoin;
    const auto from = static_cast<float>(level);
    // Both costs grow by powers, and `level` is used as given. Chips with x 2, y 1, z 10 at level
    // 3 cost 10 * 2^2 = 40; coins with x 2, y 1, width 1, height 100 at level 4 cost 2^3 * 100 =
    // 800.
    return {FloorToInt(chip.z * std::pow(chip.x, from - chip.y)),
            FloorToInt(std::pow(coin.x, from * coin.y - coin.width) * coin.height)};
}

HerosConfig::UnlockNeedMessage HerosConfig::GetHeroUnlockNeedMessage(RoleType type) const {
    const HeroDataVariable& row = table.herosConfig.at(GetHeroIndexByType(type));
    return {row.unlockType, row.unlockNeed};
}

}  // namespace tarvek
