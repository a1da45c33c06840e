/*
 * Measures tap areas, squeezes held buttons and flips switches. A press only sets a flag, and the
 * squeeze follows it on real time. A toggle listens to the tap area on its own node and passes
 * every change through one setter.
 */
#include "engine/widgets/TapArea.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

// In scale for each second of real time.
constexpr float kSqueezeSpeed = 1.4f;

}  // namespace

Rect TapArea::LocalRect() const {
    // A zero size borrows the widget's rectangle, still shifted by the center; with no widget the
    // area is empty.
    const Widget* widget = size == Vec2{0} ? GetNode().Find<Widget>() : nullptr;
    if (!widget) return Rect::Around(center, size);
    const Rect covered = widget->LocalRect();
    return {covered.min + center, covered.max + center};
}

void TapArea::Describe(Fields& fields) {
    fields("size", size);
    fields("center", center);
}

void PressAnimation::Describe(Fields& fields) {
    fields("pressedScale", pressedScale);
    fields("target", target);
}

void PressAnimation::OnDisable() {
    pressed = false;
    // Snaps back rather than easing.
    Squeeze(1);
}

void PressAnimation::OnRealTime() {
    const float step = kSqueezeSpeed * Time::UnscaledDelta();
    // Moves towards the goal by at most one step: at 1/60 s that is about 0.023, so 1 reaches 0.92
    // in four frames.
    Squeeze(std::clamp(pressed ? pressedScale : 1, squeeze - step, squeeze + step));
}

void PressAnimation::Squeeze(float factor) {
    if (factor == squeeze) return;
    Node& node = target ? *target : GetNode();
    // Whoever else has scaled the button meanwhile has given it a new size to come back to.
    if (node.LocalScale() != restingScale * squeeze) restingScale = node.LocalScale();
    squeeze = factor;
    node.SetLocalScale(restingScale * squeeze);
}

void Toggle::SetOn(bool value) {
    // An unchanged value raises no event, so listeners may set it back and forth without looping
    // on equal values.
    if (on == value) return;
    on = value;
    Show();
    onChange(on);
}

void Toggle::Describe(Fields& fields) {
    fields("on", on);
    fields("shownWhenOn", shownWhenOn);
    fields("shownWhenOff", shownWhenOff);
}

void Toggle::OnCreate() {
    GetNode().Get<TapArea>().onClick.Add(this, [this] { SetOn(!on); });
    Show();
}

void Toggle::Show() {
    if (shownWhenOn) shownWhenOn->SetActive(on);
    if (shownWhenOff) shownWhenOff->SetActive(!on);
}

}  // namespace engine
