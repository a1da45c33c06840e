/*
 * Plays authored animations of a node's alpha, position, scale or rotation. Each frame the base
 * class turns elapsed time into a share of the way, eases it and hands it to the subclass's Apply,
 * which writes the property.
 */
#include "engine/widgets/TweenComponents.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Translucent.h"

namespace engine {

std::span<const EnumName> EnumNames(TweenStyle) {
    static constexpr EnumName kNames[] = {
        {TweenStyle::Once, "Once"}, {TweenStyle::Loop, "Loop"}, {TweenStyle::PingPong, "PingPong"}};
    return kNames;
}

void TweenComponent::ResetToBeginning() {
    // The delay has to pass again too.
    elapsed = 0;
    Apply(0);
}

void TweenComponent::Describe(Fields& fields) {
    fields("duration", duration);
    fields("delay", delay);
    fields("ease", ease);
    fields("style", style);
}

void TweenComponent::OnAnimate() {
    elapsed += Time::Delta();
    if (elapsed < delay) return;

    // A duration of 0 counts as one whole pass, which ends a single play at once.
    float passes = duration > 0 ? (elapsed - delay) / duration : 1;
    if (style != TweenStyle::Once) {
        // The clock is wound back with each round, so that it stays exact over a whole evening.
        passes = std::fmod(passes, style == TweenStyle::Loop ? 1.0f : 2.0f);
        elapsed = delay + passes * duration;
        // The second half of a round runs backwards: 1.25 passes become 0.75.
        if (passes > 1) passes = 2 - passes;
    } else if (passes >= 1) {
        // The end value is still applied below, after the component has switched itself off.
        SetEnabled(false);
    }
    Apply(Evaluate(ease, passes));
}

void AlphaTween::Describe(Fields& fields) {
    TweenComponent::Describe(fields);
    fields("from", from);
    fields("to", to);
}

void AlphaTween::Apply(float factor) {
    // SetAlpha also kills a fade running on that panel or widget.
    GetNode().Get<Translucent>().SetAlpha(Lerp(from, to, factor));
}

void VectorTween::Describe(Fields& fields) {
    TweenComponent::Describe(fields);
    fields("from", from);
    fields("to", to);
}

void PositionTween::Apply(float factor) {
    GetNode().SetLocalPosition(At(factor));
}

void ScaleTween::Apply(float factor) {
    GetNode().SetLocalScale(At(factor));
}

void RotationTween::Apply(float factor) {
    GetNode().SetLocalEuler(At(factor));
}

}  // namespace engine
