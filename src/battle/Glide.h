#pragma once

#include "data/Types.h"
#include "engine/tween/Ease.h"

namespace tarvek {

// A value that eases to wherever it was last sent, advanced by its holder. Hundreds of bars are re-aimed several times
// a second, which would be that many tweens made and thrown away.
class Glide {
public:
    explicit Glide(float value = 0) : from(value), to(value), value(value) {}

    float Value() const { return value; }

    void Start(float goal, float seconds, Ease curve) {
        from = value;
        to = goal;
        duration = seconds;
        elapsed = from == to ? seconds : 0;
        ease = curve;
    }

    // False when the value is at rest.
    bool Advance(float seconds) {
        if (elapsed >= duration) return false;
        elapsed += seconds;
        value = elapsed >= duration ? to : from + (to - from) * Evaluate(ease, elapsed / duration);
        return true;
    }

private:
    float from;
    float to;
    float value;
    float duration = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
};

}  // namespace tarvek
