#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };

std::span<const EnumName> EnumNames(TweenStyle);

// An authored animation of one property of its node, on scaled time. It plays while it is enabled, and one that plays
// once disables itself at its end. Write "enabled": false for one that waits for PlayForward.
//
// Fields: "from", "to", "duration": 1, "delay": 0, "ease": "Linear", "style": "Once" | "Loop" | "PingPong".
class TweenComponent : public Component {
public:
    float duration = 1;
    // Nothing is written until it has passed.
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenStyle style = TweenStyle::Once;

    // Goes on from where it stands.
    void PlayForward() { SetEnabled(true); }
    // Shows `from` at once, and neither starts nor stops.
    void ResetToBeginning();

    void Describe(Fields& fields) override;
    void OnAnimate() override;

protected:
    // 0 is `from` and 1 is `to`; some eases go beyond both.
    virtual void Apply(float factor) = 0;

private:
    float elapsed = 0;
};

// Of the panel or widget on its node.
class AlphaTween : public TweenComponent {
public:
    float from = 1;
    float to = 0;

    void Describe(Fields& fields) override;

protected:
    void Apply(float factor) override;
};

// Of a local position, scale or Euler rotation. Files write all three numbers of "from" and "to".
class VectorTween : public TweenComponent {
public:
    Vec3 from{0};
    Vec3 to{0};

    void Describe(Fields& fields) override;

protected:
    Vec3 At(float factor) const { return from + (to - from) * factor; }
};

class PositionTween : public VectorTween {
protected:
    void Apply(float factor) override;
};

class ScaleTween : public VectorTween {
public:
    ScaleTween() { from = to = Vec3{1}; }

protected:
    void Apply(float factor) override;
};

class RotationTween : public VectorTween {
protected:
    void Apply(float factor) override;
};

}  // namespace engine
