#pragma once

#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Node;

struct RayHit {
    Vec3 point{0};
    Node* node = nullptr;
};

// Questions to the physics world. The pointers in the answers are good for the current call.
namespace Physics {

// The nearest hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());

// The colliders that touch a sphere, the one whose node is nearest first.
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All());
bool CheckSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All());

// For the engine: moves the bodies by one step, then reports the contacts that began.
void Step();

}  // namespace Physics
}  // namespace engine
