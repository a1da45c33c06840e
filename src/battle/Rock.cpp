/*
 * Takes one rock from its drop to its removal. OnStart picks its size, side and speed, physics
 * then carries it, and OnUpdate waits for it to slow down before fading it out. The collider goes
 * off at that same moment, which ends the contacts that hurt units.
 */
#include "battle/Rock.h"

#include "battle/Soldier.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Tween.h"

namespace tarvek {
namespace {

constexpr float kSmallest = 0.3f;
constexpr float kLargest = 0.6f;
constexpr float kLaneLength = 50;
constexpr float kDropHeight = 3;
constexpr float kEdgeDistance = 35;
constexpr float kSlowestStart = 10;
constexpr float kFastestStart = 20;
constexpr float kStoppedBelow = 2;
constexpr float kFadeSeconds = 1;
constexpr float kLifeSeconds = 20;
// Of the victim's full hit points.
constexpr float kDamageShare = 0.2f;

}  // namespace

void Rock::OnStart() {
    Node& node = GetNode();
    look = node.Child(0).Get<Drawable>();
    body = node.Get<RigidBody>();

    node.SetLocalScale(Random::Range(kSmallest, kLargest));
    Fade(0, 1);
    const float side = Random::Range(0, 2) == 0 ? -1 : 1;
    node.SetPosition({Random::Range(0.0f, kLaneLength), kDropHeight, side * kEdgeDistance});
    // The sign is opposite to that of the position, so a rock starting at z 35 gets a speed
    // between -10 and -20 and heads for the middle.
    body->SetVelocity({0, 0, -side * Random::Range(kSlowestStart, kFastestStart)});
    // Bounds the life of a rock that keeps rolling and never reaches the fade.
    node.DestroyAfter(kLifeSeconds);
}

void Rock::OnUpdate() {
    if (isEnd || Length(body->Velocity()) >= kStoppedBelow) return;
    // Without this flag the slow rock would start its fade again on every update.
    isEnd = true;
    Fade(1, 0);
    GetNode().Get<Collider>().SetEnabled(false);
    GetNode().DestroyAfter(kFadeSeconds);
}

void Rock::Fade(float from, float to) {
    const auto show = [this](float alpha) { look->SetColor(look->GetColor().WithAlpha(alpha)); };
    show(from);
    TweenValue(this, from, to, kFadeSeconds, show);
}

void Rock::OnContact(Node& other) {
    if (!LayerMask::Named({"Player", "Enemy"}).Has(other.GetLayer())) return;
    // Taken from the full hit points and not from those left: a unit with a maximum of 99 is dealt
    // 19, the fraction being dropped.
    if (Soldier* unit = other.Find<Soldier>()) unit->Damage(FloorToInt(static_cast<float>(unit->hpMax) * kDamageShare));
}

}  // namespace tarvek
