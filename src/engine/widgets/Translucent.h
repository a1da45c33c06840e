#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

// What panels and widgets share: an alpha that multiplies into everything below their node, and a depth.
// At alpha 0 nothing below is drawn or takes a tap, and it costs nothing.
//
// Fields: "alpha": 1, "depth": 0.
class Translucent : public Component {
public:
    // Within one panel, widgets and nested panels are drawn by rising depth, and in tree order where that is equal.
    int depth = 0;

    float Alpha() const { return alpha; }
    // Also stops a running fade.
    void SetAlpha(float value);

    // Fades from the present alpha, in place of any running fade. From the call until a fade to 0 ends, taps on
    // whatever is below are swallowed without acting, so a closing window cannot be used twice.
    Tween FadeTo(float target, float seconds);
    bool IsFadingOut() const { return fadeTarget == 0 && fade.IsPlaying(); }

    void Describe(Fields& fields) override;

private:
    float alpha = 1;
    float fadeTarget = 1;
    Tween fade;
};

}  // namespace engine
