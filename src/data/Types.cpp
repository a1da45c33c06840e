/*
 * Lists the enumerators with their names, for NameOf and other readers of EnumNames, and describes
 * and checks the cells of a formation. The argument of EnumNames only selects the overload; its
 * value is not used. A new enumerator needs an entry here as well, or NameOf returns an empty
 * string for it.
 */
#include "data/Types.h"

#include "data/HerosConfig.h"

namespace tarvek {

std::span<const EnumName> EnumNames(RoleType) {
    using enum RoleType;
    // Static, because the returned span only points at the array, which must outlive the call. The
    // same holds for the tables below.
    static constexpr EnumName kNames[] = {
        {None, "None"},   {Shield, "Shield"},   {Archer, "Archer"}, {Staff, "Staff"},
        {Sword, "Sword"}, {Cavalry, "Cavalry"}, {Hero1, "Hero1"},   {Hero2, "Hero2"},
        {Hero3, "Hero3"}, {Hero4, "Hero4"},     {Hero5, "Hero5"},   {Hero6, "Hero6"},
        {Hero7, "Hero7"}, {Hero8, "Hero8"},     {Hero9, "Hero9"},   {Hero10, "Hero10"}};
    return kNames;
}

std::span<const EnumName> EnumNames(TeamEnum) {
    using enum TeamEnum;
    static constexpr EnumName kNames[] = {{Player, "Player"}, {Enemy, "Enemy"}};
    return kNames;
}

std::span<const EnumName> EnumNames(MoneyType) {
    using enum MoneyType;
    static constexpr EnumName kNames[] = {{Coin, "Coin"}, {Gem, "Gem"}, {Chip, "Chip"}, {ShopToken, "ShopToken"}};
    return kNames;
}

std::span<const EnumName> EnumNames(SceneType) {
    using enum SceneType;
    static constexpr EnumName kNames[] = {{Grass, "Grass"},   {Gorge, "Gorge"},   {Muddy, "Muddy"},
                                          {Forest, "Forest"}, {Desert, "Desert"}, {Icefield, "Icefield"},
                                          {City, "City"}};
    return kNames;
}

std::span<const EnumName> EnumNames(WeatherType) {
    using enum WeatherType;
    static constexpr EnumName kNames[] = {
        {Sun, "Sun"},         {RainSmall, "RainSmall"},     {RainBig, "RainBig"},   {SnowSmall, "SnowSmall"},
        {SnowBig, "SnowBig"}, {WindForward, "WindForward"}, {WindBack, "WindBack"}, {PoisonCloud, "PoisonCloud"}};
    return kNames;
}

std::span<const EnumName> EnumNames(SoundType) {
    using enum SoundType;
    static constexpr EnumName kNames[] = {{BG, "BG"}, {EFFECT, "EFFECT"}, {UI, "UI"}};
    return kNames;
}

std::span<const EnumName> EnumNames(LanguageType) {
    using enum LanguageType;
    // The numbers have a gap, French being 4, so an entry must be found by its value and not by
    // its position.
    static constexpr EnumName kNames[] = {
        {Chinese, "Chinese"}, {English, "English"}, {Japanese, "Japanese"}, {French, "French"}};
    return kNames;
}

std::span<const EnumName> EnumNames(HeroUnlockType) {
    using enum HeroUnlockType;
    // Coin and Gem are 1 and 2 here but 0 and 1 in MoneyType, so the two tables can't stand in for
    // each other.
    static constexpr EnumName kNames[] = {{Free, "Free"}, {Coin, "Coin"}, {Gem, "Gem"}};
    return kNames;
}

void MatrixDate::Describe(Fields& fields) {
    fields("type", type);
    fields("level", level);
    fields("id", id);
}

// An empty cell passes whatever its level. Otherwise the level must lie between 1 and the maximum
// of the matching table, both included. The id is not examined.
bool MatrixDate::IsSound() const {
    if (type == RoleType::None) return true;
    if (level < 1) return false;
    if (HerosConfig::IsHeroType(type)) {
        const HerosConfig& heroes = HerosConfig::Instance();
        // Being a hero type is not enough: the hero's index must also fall within the number of
        // heroes that the table declares.
        return HerosConfig::GetHeroIndexByType(type) < heroes.TypeNum() && level <= heroes.MaxLevel();
    }
    const RolesConfig& soldiers = RolesConfig::Instance();
    // The row lookup also rejects a number that is no enumerator, as a damaged save might hold.
    return soldiers.IsSoldierType(type) && level <= soldiers.MaxLevel();
}

}  // namespace tarvek
