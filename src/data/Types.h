#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Fields.h"

// The words that every part of the game shares. The numbers of these enumerations are in saved games.
namespace tarvek {

using namespace engine;

enum class RoleType {
    None = -1,
    Shield,
    Archer,
    Staff,
    Sword,
    Cavalry,
    Hero1 = 100,
    Hero2,
    Hero3,
    Hero4,
    Hero5,
    Hero6,
    Hero7,
    Hero8,
    Hero9,
    Hero10
};

enum class TeamEnum { Player, Enemy };
enum class MoneyType { Coin, Gem, Chip, ShopToken };
enum class GridChangeType { Merge, Override, Exchange, Clear };
enum class SceneType { Grass, Gorge, Muddy, Forest, Desert, Icefield, City };
enum class WeatherType { Sun, RainSmall, RainBig, SnowSmall, SnowBig, WindForward, WindBack, PoisonCloud };
enum class SoundType { BG, EFFECT, UI };
enum class LanguageType { Chinese = 0, English = 1, Japanese = 2, French = 4 };
enum class HeroUnlockType { Free, Coin, Gem };

std::span<const EnumName> EnumNames(RoleType);
std::span<const EnumName> EnumNames(TeamEnum);
std::span<const EnumName> EnumNames(MoneyType);
std::span<const EnumName> EnumNames(SceneType);
std::span<const EnumName> EnumNames(WeatherType);
std::span<const EnumName> EnumNames(SoundType);
std::span<const EnumName> EnumNames(LanguageType);
std::span<const EnumName> EnumNames(HeroUnlockType);

// The name of an enumerator, such as "Archer"; empty for a number that has none.
template <class Enum>
const char* NameOf(Enum value) {
    for (const EnumName& entry : EnumNames(value)) {
        if (entry.value == static_cast<int>(value)) return entry.name;
    }
    return "";
}

// One cell of a formation, as it is saved and authored.
struct MatrixDate {
    RoleType type = RoleType::None;
    int level = 0;
    int id = 0;  // y * width + x on the player's board; 0 in enemy formations

    void Describe(Fields& fields);
    bool operator==(const MatrixDate&) const = default;

    // Whether the game can put this on a board: empty, or a known soldier or hero at a level it can have.
    bool IsSound() const;
};

}  // namespace tarvek
