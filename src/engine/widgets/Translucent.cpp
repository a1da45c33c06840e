/*
 * Sets or fades an alpha kept within 0 to 1, with one fade at a time.
 */
#include "engine/widgets/Translucent.h"

#include "engine/core/Fields.h"

namespace engine {

void Translucent::SetAlpha(float value) {
    // A fade left running would overwrite the new value at its next step.
    fade.Kill();
    alpha = Clamp01(value);
}

Tween Translucent::FadeTo(float target, float seconds) {
    fade.Kill();
    fadeTarget = Clamp01(target);
    fade = TweenValue(this, alpha, fadeTarget, seconds, [this](float value) { alpha = Clamp01(value); });
    return fade;
}

void Translucent::Describe(Fields& fields) {
    fields("alpha", alpha, {.min = 0, .max = 1});
    fields("depth", depth);
}

}  // namespace engine
