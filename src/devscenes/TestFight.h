#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Types.h"
#include "engine/scene/Node.h"

namespace tarvek {

// The first battle prototype, which shares nothing with the game's battle. Fighters get their figures from their
// nodes' names, each picks one opponent for good, runs at it and attacks on a timer. Only projectiles do harm.
// A click on the field drops a fireball there.
class TestFight : public Component {
public:
    // Switched-off templates: the fireball, then the arrow.
    std::array<Ref<Node>, 2> projectiles;
    // The first half fights the rest.
    std::vector<Ref<Node>> players;

    // One entry for each of `players`.
    std::vector<float> playersAttackDistance;
    std::vector<float> playersSpeed;
    std::vector<float> playersAttackGap;
    std::vector<int> playersHp;
    std::vector<Ref<Node>> playersTarget;
    std::vector<std::string> statu;
    std::vector<float> attactTimeCount;

    bool fightFlag = false;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDebugGui() override;

    // One frame of the fight.
    void FindTarget();
    void Attack(int index, const Vec3& from, const Vec3& to);
    void Damage(Node& hitObject);
    // The dead get up too.
    void StopFight();

private:
    void ChooseTargets();
    void DropFireBall();
    void Act(int index);
    // Answers whether that was a change.
    bool Enter(int index, std::string_view newStatu);
};

// A projectile of the prototype. It passes through its own side, and reports whatever else it meets to the fight.
class TestProjectile : public Component {
public:
    Ref<TestFight> fight;
    Prefab explosion;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnContact(Node& other) override;
};

}  // namespace tarvek
