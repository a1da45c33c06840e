#pragma once

#include <vector>

#include "battle/FightControl.h"
#include "battle/Hero.h"
#include "support/PlayTest.h"

namespace tarvek {

inline constexpr TeamEnum kPlayer = TeamEnum::Player;
inline constexpr TeamEnum kEnemy = TeamEnum::Enemy;
inline constexpr RoleType kKinds[] = {RoleType::Shield, RoleType::Archer, RoleType::Staff, RoleType::Sword,
                                      RoleType::Cavalry};

::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance = 0.01f);

// The game's scene with nobody on the field, on grass under the sun. Results go to `winners` and not to the game's
// controller, so nothing follows a fight.
class BattleTest : public PlayTest {
protected:
    static constexpr int kSturdy = 100000;

    struct Cell {
        RoleType type;
        int level;
    };
    using Army = std::vector<Cell>;

    void SetUp() override;

    FightControl& Fight() const { return *FightControl::Instance(); }
    void ClearField();
    // Changes the rules only, and not the scenery.
    void SetEnvironment(SceneType scene, WeatherType weather) const;

    // One idle unit.
    Soldier& Place(RoleType type, TeamEnum team, const Vec3& position = Vec3{0}, int level = 1);
    // One that is fighting but has no target, so that it stands still and can be hurt.
    Soldier& Fighter(RoleType type, TeamEnum team, const Vec3& position = Vec3{0}, int level = 1);
    // Such a shield bearer with kSturdy hit points.
    Soldier& Dummy(TeamEnum team, const Vec3& position = Vec3{0});
    static int Lost(const Soldier& unit) { return unit.hpMax - unit.hp; }

    // Fills a side's cells five abreast, from the middle of its front row.
    void Deploy(TeamEnum team, const Army& army);
    // Starts the wave and runs it to its end, launching the player's skills as they become ready. Returns its seconds.
    float FightItOut();
    float RunToResult();

    std::vector<TeamEnum> winners;
};

}  // namespace tarvek
