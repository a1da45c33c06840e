#pragma once

#include <vector>

#include "data/Types.h"
#include "engine/scene/Node.h"

namespace tarvek {

// An agent of the crowd prototype. It runs along its facing at a constant speed, and turns toward a heading that three
// forces bend: away from what is close, in line with what is near, and toward the root named "target". Anything with
// a collider counts as a neighbour.
class CrowAI : public Component {
public:
    Ref<Node> targetTranform;
    // Also the weight of the pull toward the target.
    float speed = 3;
    // The heading. It is never limited, so it turns ever more slowly as it grows.
    Vec3 velocity{0, 0, 1};
    float m = 1;
    Vec3 sumForce{0};

    float separationWeight = 1;
    float separationDistance = 3;
    std::vector<Ref<Node>> seaprationNeighbors;
    Vec3 separationFirce{0};

    std::vector<Ref<Node>> alignmentNeighbors;
    float alignmentDistance = 6;
    float alignmentWeight = 1;
    Vec3 alignmentForce{0};

    // Kept for tuning, but the crowd holds together without it: no cohesion goes into the force.
    float conhesionWeight = 1;
    Vec3 cohesionForce{0};

    // Seconds between two calls of CalcForce.
    float chechInterval = 0.2f;

    void CalcForce();

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDebugDraw() override;

private:
    std::vector<Ref<Node>> NeighborsWithin(float radius) const;
};

}  // namespace tarvek
