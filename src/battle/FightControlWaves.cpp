// The course of a wave: the march, the charge, the choice of targets and the result.
#include "battle/CameraController.h"
#include "battle/FightControl.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace tarvek {

namespace {

// A better target is taken only this often, which spreads a rank's blows over several enemies.
constexpr float kSwitchChance = 0.5f;

// A unit without a start point takes the place where it stands.
void CompleteStartPoints(std::vector<Vec3>& points, const SoldierList& side) {
    while (points.size() < side.size()) points.push_back(side[points.size()]->GetNode().LocalPosition());
}

// Lower costs are better; from the last living unit on, a better one is taken only at the toss of a coin. Null when
// nobody lives.
template <class Standing, class Cost>
Soldier* ChooseTarget(const std::vector<Standing>& living, Cost costOf) {
    if (living.empty()) return nullptr;
    const Standing* choice = &living.back();
    float chosenCost = costOf(choice->position);
    for (const Standing& candidate : living) {
        const float cost = costOf(candidate.position);
        if (cost < chosenCost && Random::Value() < kSwitchChance) {
            choice = &candidate;
            chosenCost = cost;
        }
    }
    return choice->unit;
}

}  // namespace

void FightControl::InitRoleStartPoint() {
    rolePlayersStartPoint.clear();
    roleEnemysStartPoint.clear();
    CompleteStartPoints(rolePlayersStartPoint, players);
    CompleteStartPoints(roleEnemysStartPoint, enemys);
}

float FightControl::UpdatePoint(TeamEnum who, const Vec3& pointOffset, float speedUpRate) {
    // The enemy is a new one in every wave.
    roleEnemysStartPoint.clear();
    const SoldierList& side = Side(who);
    std::vector<Vec3>& startPoints = who == TeamEnum::Player ? rolePlayersStartPoint : roleEnemysStartPoint;
    CompleteStartPoints(startPoints, side);

    float longest = 0;
    for (std::size_t i = 0; i < side.size(); ++i) {
        Soldier& role = *side[i];
        if (role.CheckLive()) {
            const Vec3 point = startPoints[i] + pointOffset;
            role.SetMovePoint(point, speedUpRate);
            longest = std::max(longest, Distance(role.Position(), point) / role.speed);
        }
        // Archers join a regrouping, but not a charge: they stand and shoot.
        if (speedUpRate <= 1 && role.roleType == RoleType::Archer) {
            role.ChangePlayerStatu(Soldier::PlayerStatu::Fight);
            role.StartFight();
            FindOpponent(role);
        }
    }
    return longest / speedUpRate;
}

void FightControl::StartFight() {
    BeginWave();
    for (const Ref<Soldier>& role : roles) role->StartFight();

    matrixMaker->GetNode().SetActive(false);
    cameraController->SetType(OrbitCamera::kFight);
    cameraController->SetTargetList("reset");
    UpdateCamera();
}

void FightControl::NextFight() {
    BeginWave();
    UpdateCamera();
}

void FightControl::BeginWave() {
    // An archer who finds no enemy must not decide a wave that has yet to begin; the charge's end will.
    fightFinishFlag = true;
    const float distance = matrixMaker->playerEnemyDistance * static_cast<float>(GameControl::Instance()->wave);
    UpdatePoint(TeamEnum::Player, {distance, 0, 0}, 1);
    UpdatePoint(TeamEnum::Enemy, {-distance, 0, 0}, 1);
    fightFlag = true;
    fightFinishFlag = false;

    chargeTimer.Kill();
    chargeTimer = Delay(this, chargeTime, [this] { EndCharge(); });
}

void FightControl::EndCharge() {
    for (const Ref<Soldier>& role : roles) role->ChangePlayerStatu(Soldier::PlayerStatu::Fight);
    FindOpponents([](const Soldier&) { return true; });
}

void FightControl::StopFight() {
    for (const Ref<Soldier>& role : roles) role->ChangePlayerStatu(Soldier::PlayerStatu::Idle);
    matrixMaker->GetNode().SetActive(true);
    FrameBoard();
}

void FightControl::Win(TeamEnum who) {
    if (fightFinishFlag) return;
    fightFlag = false;
    fightFinishFlag = true;
    chargeTimer.Kill();
    WinEvent(who);
}

void FightControl::FrameBoard() {
    cameraController->SetTargetList("set", &matrixMaker->GetNode());
    cameraController->SetType(OrbitCamera::kIdle);
}

void FightControl::UpdateCamera() {
    for (const Ref<Soldier>& role : roles) {
        if (role->CheckLive()) cameraController->SetTargetList("add", &role->GetNode());
    }
}

void FightControl::OnUpdate() {
    if (!fightFlag) return;
    updateTargetTimeCount += Time::Delta();
    if (updateTargetTimeCount < updateTargetGap) return;
    updateTargetTimeCount = 0;
    UpdateAllTarget();
}

void FightControl::UpdateAllTarget() {
    FindOpponents([](const Soldier& role) { return role.CheckLive() && !role.CheckTargetInAttackDistance(); });
}

void FightControl::FindOpponents(const std::function<bool(const Soldier&)>& wants) {
    // Choosing moves nobody, so each side is read at most once.
    const Standings* read[2] = {};
    for (const SoldierList* side : {&players, &enemys}) {
        for (const Ref<Soldier>& role : *side) {
            if (!wants(*role)) continue;
            const SoldierList& opponents = Side(OpponentOf(role->roleTeam));
            const Standings*& places = read[&opponents == &enemys ? 1 : 0];
            FindTarget(*role, opponents, [&]() -> const Standings& {
                if (!places) places = &LivingOf(opponents);
                return *places;
            });
        }
    }
}

const FightControl::Standings& FightControl::LivingOf(const SoldierList& list) {
    Standings& living = &list == &enemys ? livingEnemys : livingPlayers;
    living.clear();
    for (const Ref<Soldier>& reference : list) {
        Soldier& unit = *reference;
        if (unit.CheckLive()) living.push_back({&unit, unit.Position()});
    }
    return living;
}

void FightControl::FindTarget(Soldier& role, const SoldierList& targetList) {
    FindTarget(role, targetList, [&]() -> const Standings& { return LivingOf(targetList); });
}

void FightControl::FindTarget(Soldier& role, const SoldierList& targetList,
                              const std::function<const Standings&()>& living) {
    if (targetList.empty()) return Win(&targetList == &enemys ? TeamEnum::Player : TeamEnum::Enemy);

    if (role.roleType != RoleType::Cavalry) {
        const Vec3 position = role.Position();
        role.SetTarget(ChooseTarget(living(), [&](const Vec3& other) { return Distance(position, other); }));
    } else if (!role.Target() || !role.Target()->CheckLive()) {
        const float forward = role.roleTeam == TeamEnum::Enemy ? -1 : 1;
        role.SetTarget(ChooseTarget(living(), [&](const Vec3& other) { return -forward * other.x; }));
    }
}

}  // namespace tarvek
