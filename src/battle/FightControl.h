#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "battle/Soldier.h"
#include "battle/UnitGrid.h"
#include "engine/tween/Tween.h"

namespace tarvek {

class CameraController;
class MatrixMaker;

// The battle manager. It keeps the units of both sides, marches them at each other for each wave, hands out targets,
// and announces the winner once a wave. The board feeds it units; they hang under its node, which must stand at the
// origin, unturned and unscaled.
class FightControl : public Component {
public:
    static Ref<FightControl> Instance();

    // Every unit, in the order added; the dead stay until they are deleted.
    SoldierList roles;
    SoldierList rolesLive;
    SoldierList players;
    SoldierList enemys;

    Ref<MatrixMaker> matrixMaker;
    Ref<CameraController> cameraController;
    // Units that Init adds to those it is given.
    SoldierList testHero;
    // From the start of the march to the order to fight.
    float chargeTime = 2;

    // The summed power of each side's living units. Always current, also after a unit has changed level.
    int playerPower = 0;
    int enemyPower = 0;

    Event<TeamEnum> WinEvent;
    bool fightFlag = false;
    bool fightFinishFlag = false;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    // --- The lists ---

    void Init(SoldierList startRoles);
    // An idle unit that is added while a wave is being fought joins the fight at once.
    void AddRole(const SoldierList& rolesAdd);
    // Also destroys the units.
    void DeleteRole(const SoldierList& rolesDel);
    // "add" or "remove".
    void UpdateRoleLive(std::string_view type, Soldier& role);
    void UpdateLivePower();
    void ReceiveRoleMessage(Soldier& role, std::string_view message);

    bool CanFight() const { return !players.empty(); }
    // None when the side has no living unit.
    RoleType GetRandomLiveRoleType(TeamEnum team) const;
    std::vector<RoleType> GetLiveRoleType(TeamEnum team) const;
    // Every living unit within `radius` of a point, and perhaps a few beyond, in the order of `rolesLive`.
    // Good until the next call.
    const SoldierList& LiveRolesNear(const Vec3& point, float radius);

    // --- The waves ---

    void InitRoleStartPoint();
    // Marches a side to its start points plus an offset. Returns the seconds that its slowest unit needs.
    float UpdatePoint(TeamEnum who, const Vec3& pointOffset, float speedUpRate);
    void StartFight();
    void NextFight();
    void StopFight();
    void Win(TeamEnum who);
    // Adds every living unit to what the camera frames.
    void UpdateCamera();

    // --- Targets ---

    // Favours the nearest unit of the list, or for cavalry the rearmost, without always taking it.
    void FindTarget(Soldier& role, const SoldierList& targetList);
    // Finds a new target for every unit that has none within reach.
    void UpdateAllTarget();

private:
    // A living unit of a list and where it stands, read once for a round of choices in which nobody moves or falls:
    // one pass over the units in place of one for every choice.
    struct Standing {
        Soldier* unit;
        Vec3 position;
    };
    using Standings = std::vector<Standing>;

    SoldierList& Side(TeamEnum team) { return team == TeamEnum::Player ? players : enemys; }
    void FindOpponent(Soldier& role) { FindTarget(role, Side(OpponentOf(role.roleTeam))); }
    // `living` answers the standings of `targetList`, and is asked only when a choice is made.
    void FindTarget(Soldier& role, const SoldierList& targetList, const std::function<const Standings&()>& living);
    const Standings& LivingOf(const SoldierList& list);
    // A new target for each unit of both sides that `wants` one, from a reading of each side made once.
    void FindOpponents(const std::function<bool(const Soldier&)>& wants);
    void RoleDied(Soldier& role);
    void BeginWave();
    void EndCharge();
    void FrameBoard();

    // In step with `players` and `enemys`.
    std::vector<Vec3> rolePlayersStartPoint;
    std::vector<Vec3> roleEnemysStartPoint;

    // Seconds between two rounds of UpdateAllTarget.
    float updateTargetGap = 2;
    float updateTargetTimeCount = 0;
    Tween chargeTimer;
    UnitGrid liveGrid;
    Standings livingPlayers;
    Standings livingEnemys;
};

}  // namespace tarvek
