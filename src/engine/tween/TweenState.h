#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A running tween. Only the tween facility itself looks inside.
struct TweenState final : Object {
    // Writes the value that belongs to an eased progress.
    using Writer = std::function<void(float)>;

    TweenState(Owner owner, float duration) : owner(owner), duration(duration) {}

    // Adds a tween to the run's list.
    static TweenState& Start(Owner owner, float duration);

    void Advance(float seconds);
    void Kill() { Retire(); }

    Owner owner;
    float duration;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;

    // Reads the start value and answers the writer; called when the delay ends.
    std::function<Writer()> begin;
    Writer write;
    Action onStep;
    Action onLoop;
    Action onComplete;

    double elapsed = 0;
    std::int64_t loopsDone = 0;
};

}  // namespace engine
