/*
 * Runs a small battle on parallel lists in which one index stands for one unit. OnStart fills the
 * lists from the units' names and picks targets. While the fight is on, FindTarget lets each
 * living unit Act: it turns, then runs, attacks or waits, and changes its status through Enter.
 * Attack launches a projectile, whose OnContact reports back to Damage, where hit points fall and
 * units die. A click drops a fireball whether or not the fight is on.
 */
#include "devscenes/TestFight.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/editor/DebugGui.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace tarvek {
namespace {

struct Figures {
    std::string_view name;
    float speed = 0;
    float attackGap = 0;
    int hp = 0;
    float attackDistance = 0;
};

constexpr Figures kFigures[] = {
    {"Shield", 3, 1.5f, 120, 1},
    {"Staff", 2, 3, 60, 8},
    {"Archer", 2, 1.5f, 80, 12},
    {"Cavalry", 5, 2, 100, 2},
};

// Each is both a status and the animator's trigger for it.
constexpr std::string_view kIdle = "idle";
constexpr std::string_view kRun = "run";
constexpr std::string_view kAttack = "attack";
constexpr std::string_view kDie = "die";

constexpr std::size_t kFireBall = 0;
constexpr std::size_t kArrow = 1;

// Heights are above the feet of the one who shoots, or is shot at.
struct Shot {
    float startHeight;
    float aimHeight;
    float force;
};

constexpr Shot kClickShot{10, 0, 1000};
constexpr Shot kStaffShot{3, 0, 500};
constexpr Shot kArcherShot{1, 0.5f, 1000};

constexpr float kClickRange = 100;
constexpr float kTurnRate = 3;
// How long a unit stays in the attack status. It must be shorter than the smallest attackGap, 1.5:
// a unit still in that status when its next attack is due would get no change from Enter, and so
// no shot.
constexpr float kAttackSeconds = 1;
constexpr int kHitDamage = 5;
constexpr DebugGui::Area kFightButton{200, 200, 100, 100};

constexpr float kLongestFlightSeconds = 5;
constexpr float kExplosionSeconds = 1.5f;

// The name must match exactly. Any other gets zeros: such a unit cannot move, and the first hit
// kills it.
Figures FiguresOf(const Node& unit) {
    const auto found = std::ranges::find(kFigures, unit.Name(), &Figures::name);
    return found == std::end(kFigures) ? Figures{} : *found;
}

// The order matters: LookAt aims from the position just set, and the force follows the facing that
// LookAt gives. The projectile is a copy of a switched-off template, so it has to be switched on
// here.
void Launch(Node& projectile, const Shot& shot, const Vec3& from, const Vec3& to) {
    projectile.SetPosition(from + kUp * shot.startHeight);
    projectile.SetRotation(kNoRotation);
    projectile.SetActive(true);
    projectile.LookAt(to + kUp * shot.aimHeight);
    projectile.Get<RigidBody>().AddForce(projectile.Forward() * shot.force);
}

void TurnToward(Node& unit, const Vec3& way) {
    const float yaw = unit.LocalEuler().y;
    // Yaw 0 faces along z, so x comes first: a way of (1, 0, 0) gives 90 degrees. A target
    // straight above or below has no yaw, and the unit keeps its own.
    const float wanted = Horizontal(way) == Vec3{0} ? yaw : std::atan2(way.x, way.z) * kRadToDeg;
    unit.SetLocalEuler({0, LerpAngle(yaw, wanted, kTurnRate * Time::Delta()), 0});
}

}  // namespace

void TestFight::Describe(Fields& fields) {
    fields("projectiles", projectiles);
    fields("players", players);
}

// Each list must get its entry in the order of `players`, since the index alone ties them
// together.
void TestFight::OnStart() {
    for (const Ref<Node>& unit : players) {
        const Figures figures = FiguresOf(*unit);
        playersSpeed.push_back(figures.speed);
        playersAttackGap.push_back(figures.attackGap);
        playersHp.push_back(figures.hp);
        playersAttackDistance.push_back(figures.attackDistance);
    }
    statu.assign(players.size(), std::string(kIdle));
    attactTimeCount.assign(players.size(), 0);
    ChooseTargets();
}

void TestFight::ChooseTargets() {
    playersTarget.assign(players.size(), nullptr);
    const int count = static_cast<int>(players.size());
    const int half = count / 2;
    // With fewer than two units there is no opponent. The targets stay empty, and FindTarget
    // passes over such units.
    if (half == 0) return;
    // With six units, 0 to 2 draw from index 3 upward and 3 to 5 from index 0 upward.
    for (int i = 0; i < count; ++i) playersTarget[i] = players[(i < half ? half : 0) + Random::Range(0, half)];
}

void TestFight::OnUpdate() {
    if (Input::PointerDown()) DropFireBall();
    if (fightFlag) FindTarget();
}

void TestFight::OnDebugGui() {
    if (!DebugGui::Button(kFightButton, fightFlag ? "StopFight" : "Fight")) return;
    fightFlag = !fightFlag;
    if (!fightFlag) StopFight();
}

void TestFight::DropFireBall() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Nothing is dropped if the ray meets no collider within the range.
    if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), kClickRange)) {
        // The fireball starts above this component's node, not at the camera, and flies to the
        // point that was hit.
        Launch(Instantiate(*projectiles[kFireBall]), kClickShot, GetNode().Position(), hit->point);
    }
}

void TestFight::FindTarget() {
    for (int i = 0; i < std::ssize(players); ++i) {
        if (statu[i] != kDie && playersTarget[i]) Act(i);
    }
}

void TestFight::Act(int index) {
    Node& unit = *players[index];
    const Vec3 target = playersTarget[index]->Position();
    const Vec3 way = target - unit.Position();
    // A reference, so the additions and the reset below land in the list.
    float& sinceAttack = attactTimeCount[index];
    // The timer also runs while the unit is on its way, so one that has run longer than its gap
    // attacks as soon as it is in range.
    sinceAttack += Time::Delta();
    TurnToward(unit, way);

    if (Length(way) > playersAttackDistance[index]) {
        Enter(index, kRun);
        unit.Translate(Normalize(way) * playersSpeed[index] * Time::Delta());
    } else if (sinceAttack >= playersAttackGap[index]) {
        sinceAttack = 0;
        // Only the change into the status attacks, so one swing lets off at most one shot.
        if (Enter(index, kAttack)) Attack(index, unit.Position(), target);
    } else if (statu[index] != kAttack || sinceAttack > kAttackSeconds) {
        Enter(index, kIdle);
    }
}

// The trigger is set only on a change, so Act can ask for the same status every frame without
// setting it again.
bool TestFight::Enter(int index, std::string_view newStatu) {
    if (statu[index] == newStatu) return false;
    statu[index] = newStatu;
    players[index]->Get<Animator>().SetTrigger(newStatu);
    return true;
}

void TestFight::Attack(int index, const Vec3& from, const Vec3& to) {
    const Node& unit = *players.at(index);
    const bool archer = unit.Name() == "Archer";
    // Shield and Cavalry only play their animation; the rest of the method is for the two that
    // shoot.
    if (!archer && unit.Name() != "Staff") return;

    Node& projectile = Instantiate(*projectiles[archer ? kArrow : kFireBall]);
    // The shooter's layer marks the projectile's side, which OnContact compares. It is set before
    // Launch switches the projectile on.
    projectile.SetLayer(unit.GetLayer());
    if (archer) {
        LayerMask& mask = projectile.Get<RigidBody>().collidesWith;
        // Adds the opposing layer to what the arrow already collides with. An archer on "Player"
        // gets "Enemy", and one on any other layer gets "Player".
        mask = mask | LayerMask::Named({LayerName(unit.GetLayer()) == "Player" ? "Enemy" : "Player"});
    }
    Launch(projectile, archer ? kArcherShot : kStaffShot, from, to);
}

void TestFight::Damage(Node& hitObject) {
    Log::Info("{}", hitObject.Name());
    const int index = static_cast<int>(std::ranges::find(players, Ref(hitObject)) - players.begin());
    // Whatever is not a unit, such as the ground, is only logged.
    if (index == std::ssize(players)) return;

    playersHp[index] -= kHitDamage;
    // Enter answers true only for the first fatal hit. A Staff with 60 points dies at the twelfth
    // hit, and without its collider it stops no more projectiles.
    if (playersHp[index] <= 0 && Enter(index, kDie)) hitObject.Get<Collider>().SetEnabled(false);
}

void TestFight::StopFight() {
    for (int i = 0; i < std::ssize(players); ++i) {
        // Sets the status directly and not through Enter, so the trigger also goes to units that
        // are already idle.
        statu[i] = kIdle;
        players[i]->Get<Animator>().SetTrigger(kIdle);
    }
}

void TestProjectile::Describe(Fields& fields) {
    fields("fight", fight);
    fields("explosion", explosion);
}

void TestProjectile::OnStart() {
    // Removes a projectile that meets nothing.
    GetNode().DestroyAfter(kLongestFlightSeconds);
}

void TestProjectile::OnContact(Node& other) {
    Node& node = GetNode();
    // Projectiles also ignore each other, whichever side they come from.
    if (other.GetLayer() == node.GetLayer() || other.Find<TestProjectile>()) return;
    fight->Damage(other);

    Node& blast = Instantiate(explosion);
    blast.SetPosition(node.Position());
    blast.DestroyAfter(kExplosionSeconds);
    // Comes last, since the blast takes its position from this node.
    node.Destroy();
}

}  // namespace tarvek
