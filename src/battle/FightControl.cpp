// The battle manager's lists of units, and the reports that units send it.
#include "battle/FightControl.h"

#include "battle/CameraController.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"

namespace tarvek {

namespace {

// Does nothing when the unit is not listed, so callers may try every list without asking which
// side it is on. Of duplicates only the first goes.
void RemoveFirst(SoldierList& list, Soldier& role) {
    if (const auto found = std::ranges::find(list, Ref(role)); found != list.end()) list.erase(found);
}

}  // namespace

Ref<FightControl> FightControl::Instance() {
    return RunLocal<Ref<FightControl>>();
}

void FightControl::Describe(Fields& fields) {
    fields("matrixMaker", matrixMaker);
    fields("cameraController", cameraController);
    fields("testHero", testHero);
    fields("chargeTime", chargeTime);
}

void FightControl::OnCreate() {
    RunLocal<Ref<FightControl>>() = this;
}

void FightControl::OnPhysicsStep() {
    // Units may have moved since the last step, so the grid must not answer from old positions.
    liveGrid.Invalidate();
}

// Takes its own copy of the list, which lets it append testHero and keeps the units even if the
// caller passes one of the lists cleared here. Units dropped by the clearing are not destroyed,
// unlike in DeleteRole.
void FightControl::Init(SoldierList startRoles) {
    for (SoldierList* list : {&roles, &rolesLive, &players, &enemys}) list->clear();
    startRoles.insert(startRoles.end(), testHero.begin(), testHero.end());
    AddRole(startRoles);
    FrameBoard();
}

// Appends to the manager's lists while reading rolesAdd, so it must not be given one of them.
// Nothing checks for duplicates: a unit added twice would count twice in its side's power.
void FightControl::AddRole(const SoldierList& rolesAdd) {
    for (const Ref<Soldier>& role : rolesAdd) {
        roles.push_back(role);
        rolesLive.push_back(role);
        Side(role->roleTeam).push_back(role);
        role->SendMessageToContorl.Set(this, &FightControl::ReceiveRoleMessage);

        // Left idle it could not be hurt, and the wave would never end.
        if (fightFlag && role->IsWaiting()) {
            role->ChangePlayerStatu(Soldier::PlayerStatu::Fight);
            cameraController->SetTargetList("add", &role->GetNode());
            FindOpponent(*role);
        }
    }
    liveGrid.Invalidate();
    UpdateLivePower();
}

void FightControl::DeleteRole(const SoldierList& rolesDel) {
    // A copy, since the caller may hand us one of our own lists.
    for (const Ref<Soldier>& role : SoldierList(rolesDel)) {
        if (!role) continue;
        // Looked up before the unit leaves `players`, since start points are matched by index.
        // Deleting the second of three players erases point 1, and the third keeps its own. The
        // size check covers a unit that has no start point yet, and an enemy, whose place is the
        // end of the list.
        const auto place = std::ranges::find(players, role) - players.begin();
        if (place < std::ssize(rolePlayersStartPoint)) {
            rolePlayersStartPoint.erase(rolePlayersStartPoint.begin() + place);
        }
        for (SoldierList* list : {&roles, &rolesLive, &players, &enemys}) RemoveFirst(*list, *role);
        role->GetNode().Destroy();
    }
    liveGrid.Invalidate();
    UpdateLivePower();
}

// The caller must not add a unit that is already living, as it would be listed twice. Any other
// type leaves the list as it was.
void FightControl::UpdateRoleLive(std::string_view type, Soldier& role) {
    if (type == "add") rolesLive.emplace_back(role);
    if (type == "remove") RemoveFirst(rolesLive, role);
    liveGrid.Invalidate();
    UpdateLivePower();
}

// Sums from scratch, so a death, a revival or a changed level needs no bookkeeping of differences.
void FightControl::UpdateLivePower() {
    playerPower = enemyPower = 0;
    for (const Ref<Soldier>& role : rolesLive) {
        (role->roleTeam == TeamEnum::Enemy ? enemyPower : playerPower) += role->power;
    }
}

void FightControl::ReceiveRoleMessage(Soldier& role, std::string_view message) {
    if (message == Soldier::kTargetDie) {
        RoleDied(role);
    } else if (message == Soldier::kRevive) {
        // The unit must be back in rolesLive before GameControl is told, so that the power sums
        // already include it.
        UpdateRoleLive("add", role);
        GameControl::Instance()->UpdateLivePower();
        FindOpponent(role);
    } else if (message == Soldier::kStatsChange) {
        UpdateLivePower();
    }
}

void FightControl::RoleDied(Soldier& role) {
    cameraController->SetTargetList("remove", &role.GetNode());
    // Leaves rolesLive but stays in `roles` and its side's list, from which it can still be
    // revived or deleted.
    UpdateRoleLive("remove", role);
    GameControl::Instance()->UpdateLivePower();

    const SoldierList& side = Side(role.roleTeam);
    // Asks the side's full list, dead included, so the wave ends only when none of its units
    // lives.
    if (std::ranges::none_of(side, [](const Ref<Soldier>& unit) { return unit->CheckLive(); })) {
        // Every unit is put into Over before the winner is announced, and nobody looks for a new
        // target.
        for (const Ref<Soldier>& unit : roles) unit->ChangePlayerStatu(Soldier::PlayerStatu::Over);
        return Win(OpponentOf(role.roleTeam));
    }
    // Those who lost their target choose from one reading of the side.
    const Standings* places = nullptr;
    for (const Ref<Soldier>& attacker : rolesLive) {
        // Attackers with another target keep it; only those who were after the fallen unit choose
        // again.
        if (attacker->Target() != &role || !attacker->CheckLive()) continue;
        FindTarget(*attacker, side, [&]() -> const Standings& {
            if (!places) places = &LivingOf(side);
            return *places;
        });
    }
}

// Each living unit puts in one entry, so common types are likelier: with three archers and one
// staff, an archer comes up three times in four.
RoleType FightControl::GetRandomLiveRoleType(TeamEnum team) const {
    std::vector<RoleType> types;
    for (const Ref<Soldier>& role : rolesLive) {
        if (role->roleTeam == team) types.push_back(role->roleType);
    }
    return types.empty() ? RoleType::None : types[Random::Range(0, static_cast<int>(types.size()))];
}

// Lists each type once, in the order in which it first appears in rolesLive.
std::vector<RoleType> FightControl::GetLiveRoleType(TeamEnum team) const {
    std::vector<RoleType> types;
    for (const Ref<Soldier>& role : rolesLive) {
        if (role->roleTeam == team && std::ranges::count(types, role->roleType) == 0) types.push_back(role->roleType);
    }
    return types;
}

const SoldierList& FightControl::LiveRolesNear(const Vec3& point, float radius) {
    return liveGrid.Near(rolesLive, point, radius);
}

}  // namespace tarvek
