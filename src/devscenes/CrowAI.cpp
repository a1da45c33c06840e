/*
 * Steers one member of a crowd in two rhythms. A timer runs CalcForce, which queries the
 * neighbours and stores the result in sumForce. Each frame OnUpdate adds that stored force to the
 * velocity, turns the node toward it and moves it forward. Between two timer calls the force stays
 * constant, which spares a physics query per frame.
 */
#include "devscenes/CrowAI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace tarvek {

void CrowAI::Describe(Fields& fields) {
    fields("speed", speed);
    fields("velocity", velocity);
    fields("m", m);
    fields("sumForce", sumForce, {.readOnly = true});
    fields("separationWeight", separationWeight);
    fields("separationDistance", separationDistance);
    fields("alignmentDistance", alignmentDistance);
    fields("alignmentWeight", alignmentWeight);
    fields("conhesionWeight", conhesionWeight);
    fields("chechInterval", chechInterval);
}

void CrowAI::OnStart() {
    // Must come before the timers, since CalcForce uses the target without checking it.
    targetTranform = Scene::Get("target");
    Delay(this, 0, [this] { CalcForce(); });
    Repeat(this, chechInterval, kEndless, [this] { CalcForce(); });
    if (Animator* animator = GetNode().FindInChildren<Animator>()) animator->SetTrigger("run");
}

std::vector<Ref<Node>> CrowAI::NeighborsWithin(float radius) const {
    std::vector<Ref<Node>> found;
    for (const Collider* collider : Physics::OverlapSphere(GetNode().Position(), radius)) {
        // The sphere is centered on this node and can find its own collider, which must not count
        // as a neighbour.
        if (&collider->GetNode() != &GetNode()) found.emplace_back(collider->GetNode());
    }
    return found;
}

void CrowAI::CalcForce() {
    const Vec3 position = GetNode().Position();
    const Vec3 forward = GetNode().Forward();

    separationFirce = Vec3{0};
    seaprationNeighbors = NeighborsWithin(separationDistance);
    for (const Ref<Node>& neighbor : seaprationNeighbors) {
        const Vec3 away = position - neighbor->Position();
        // The push falls with distance: a neighbour at 0.5 pushes with 2, one at 2 with 0.5. One
        // at the very same place has no direction away and is skipped, which also avoids a
        // division by zero.
        if (const float distance = Length(away); distance > 0) separationFirce += Normalize(away) / distance;
    }
    separationFirce *= separationWeight;

    alignmentForce = Vec3{0};
    alignmentNeighbors = NeighborsWithin(alignmentDistance);
    // The average needs at least one neighbour, or it would divide by zero.
    if (!alignmentNeighbors.empty()) {
        Vec3 facings{0};
        for (const Ref<Node>& neighbor : alignmentNeighbors) facings += neighbor->Forward();
        // The difference between the average facing and its own, so a crow already in line with
        // the others feels nothing.
        alignmentForce = (facings / static_cast<float>(alignmentNeighbors.size()) - forward) * alignmentWeight;
    }

    cohesionForce = Vec3{0};
    // Zero when facing the target and strongest when facing away: the difference then has length
    // 2, which makes 6 at speed 3.
    const Vec3 seekForce = (Normalize(targetTranform->Position() - position) - forward) * speed;
    sumForce = separationFirce + alignmentForce + seekForce;
}

void CrowAI::OnUpdate() {
    Node& node = GetNode();
    const float seconds = Time::Delta();
    velocity += sumForce / m * seconds;
    // The frame time serves as the share of the turn. At 60 frames a second each frame closes a
    // sixtieth of the gap, about 63 percent within a second. A velocity without direction leaves
    // the rotation alone.
    if (Normalize(velocity) != Vec3{0}) node.SetRotation(Slerp(node.Rotation(), LookRotation(velocity), seconds));
    // The step follows the facing and not the velocity, whose length therefore does not change the
    // pace.
    node.Translate(node.Forward() * (speed * seconds));
}

void CrowAI::OnDebugDraw() {
    const Vec3 position = GetNode().Position();
    DebugDraw::Line(position, position + GetNode().Forward(), kRed);
}

}  // namespace tarvek
