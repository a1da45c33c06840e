/*
 * Keeps one list of components per phase and calls them in the order they joined. Admit sends a
 * component that has not started to the waiting list, which StartPending empties, and a started
 * one straight to its phase lists. A component that stops stays listed until Run next comes across
 * it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/RunState.h"

namespace engine {
namespace {

// Run indexes this table by phase, so its order must match that of Phase.
constexpr void (Component::*kCallbacks[kPhaseCount])() = {
    &Component::OnPhysicsStep, &Component::OnRealTime, &Component::OnUpdate,    &Component::OnAnimate,
    &Component::OnLateUpdate,  &Component::OnDebugGui, &Component::OnDebugDraw,
};

}  // namespace

Scheduler& Scheduler::Current() {
    return RunLocal<Scheduler>();
}

void Scheduler::Admit(Component& component) {
    if (component.started) {
        Enlist(component);
    } else {
        pendingStart.emplace_back(component);
    }
}

void Scheduler::Enlist(Component& component) {
    // Adds only the lists that do not hold the component yet. With phases 101 and scheduled 001 in
    // binary, missing is 100 and only phase 2 gains an entry; without this, a quick stop and
    // resume would cause double calls.
    const unsigned missing = component.type->phases & ~component.scheduledPhases;
    for (std::size_t phase = 0; missing >> phase != 0; ++phase) {
        if (missing >> phase & 1) phases[phase].emplace_back(component);
    }
    component.scheduledPhases = component.type->phases;
}

void Scheduler::StartPending() {
    // By index: a component that starts may bring up more.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* component = pendingStart[i].Get();
        if (!component || !component->running || component->started) continue;
        // Set before OnStart, so that an Admit during that call enlists the component instead of
        // queuing it for another start.
        component->started = true;
        Enlist(*component);
        Guarded([component] { component->OnStart(); });
    }
    pendingStart.clear();
}

// Whoever has stopped running is dropped on the way; whoever joins meanwhile waits for the next round.
void Scheduler::Run(Phase phase) {
    StartPending();

    const auto index = static_cast<std::size_t>(phase);
    auto& list = phases[index];
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i].Get();
        if (!component) continue;
        if (!component->running) {
            // Clearing the bit lets Enlist add the component again when it resumes.
            component->scheduledPhases &= ~(1u << index);
            continue;
        }
        // Moved up before the callback, which may grow the list. If B of A, B, C has stopped and D
        // joins meanwhile, the erase below leaves A, C, D.
        list[kept++] = list[i];
        Guarded([&] { (component->*kCallbacks[index])(); });
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scheduler::BeginPhysicsStep() {
    ++stepNumber;
    inPhysicsStep = true;
}

}  // namespace engine
