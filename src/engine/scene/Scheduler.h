#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Calls the running components, phase by phase, in the order in which they began to run.
// Only the engine's own facilities have business here.
class Scheduler {
public:
    static Scheduler& Current();

    // Gives OnStart to the components that wait for it, and to those that come up meanwhile.
    void StartPending();
    void Run(Phase phase);

    // A component has begun to run.
    void Admit(Component& component);

    // Brackets one physics step, so that nodes can tell its moves from jumps.
    void BeginPhysicsStep();
    void EndPhysicsStep() { inPhysicsStep = false; }
    bool InPhysicsStep() const { return inPhysicsStep; }
    std::uint64_t StepNumber() const { return stepNumber; }

    // How far the frame's time has gone from the last physics step toward the next, from 0 to 1.
    float StepFraction() const { return stepFraction; }
    void SetStepFraction(float fraction) { stepFraction = fraction; }

private:
    void Enlist(Component& component);

    std::vector<Ref<Component>> pendingStart;
    std::array<std::vector<Ref<Component>>, kPhaseCount> phases;
    std::uint64_t stepNumber = 1;
    float stepFraction = 1;
    bool inPhysicsStep = false;
};

}  // namespace engine
