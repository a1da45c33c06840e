#pragma once

#include <vector>

#include "data/Types.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace tarvek {

// The animation preview: shows each soldier model four times in a square, and plays one state on all of them at the
// press of a debug button.
class Test : public Component {
public:
    // Figures of the scene that get three copies each, and others that take part as they are.
    std::vector<Ref<Node>> playersPrefab;
    std::vector<Ref<Node>> othersPrefab;

    std::vector<Ref<Node>> players;
    std::vector<Ref<Animator>> playersActor;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDebugGui() override;
};

}  // namespace tarvek
