/*
 * Scrolls by moving the content node along one axis; its local position there is the offset, and
 * no other copy of it is kept. Dragging sets the offset directly and measures a speed. On release
 * the list either coasts on that speed or gets a goal, and OnRealTime then advances whichever is
 * active, the goal first. Limits are worked out anew from the content at each use, so items may
 * come and go.
 */
#include "engine/widgets/ScrollList.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

// Rates of exponential decay, for each second of real time.
constexpr float kFriction = 4;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 30;

// In interface units, and units a second.
constexpr float kWheelStep = 220;
constexpr float kRestingSpeed = 20;
constexpr float kRestingDistance = 0.5f;

// The share of a drag that is followed beyond the list's ends.
constexpr float kOverdrag = 0.35f;
// A snapping list settles on the item that its speed would bring to the middle in this many seconds.
constexpr float kSnapLookAhead = 0.15f;

Rect ViewOf(const Component& list) {
    return list.GetNode().Get<Panel>().Clip().value_or(Rect{});
}

}  // namespace

void ScrollList::ResetPosition() {
    const Range limits = Limits();
    // A larger offset moves content right or up, so the left end shows at the greatest offset and
    // the top at the least.
    SetOffset(horizontal ? limits.max : limits.min);
    speed = 0;
    goal.reset();
}

void ScrollList::GlideToCenter(const Node& item) {
    speed = 0;
    goal = Limits().Clamp(OffsetCentering(item));
}

void ScrollList::BeginDrag() {
    dragging = true;
    speed = 0;
    goal.reset();
}

void ScrollList::Drag(Vec2 offset) {
    const float scale = GetNode().WorldScale()[AxisIndex()];
    // The pointer's movement is divided by the scale to get the list's own units, which a scale of
    // zero does not allow.
    if (scale == 0) return;
    float step = offset[AxisIndex()] / scale;
    if (Limits().Clamp(Offset()) != Offset()) step *= kOverdrag;
    SetOffset(Offset() + step);

    const float seconds = Time::UnscaledDelta();
    // Blends by elapsed time, so the smoothing does not depend on the frame rate: at 1/60 s the
    // new speed weighs 1 - exp(-0.5), about 0.39. A finger held still feeds in zeros, so the list
    // does not fly off when let go.
    if (seconds > 0) speed = Lerp(speed, step / seconds, 1 - std::exp(-kSpeedSmoothing * seconds));
}

void ScrollList::EndDrag() {
    dragging = false;
    if (Snap()) {
        // At 1000 units a second this looks 150 units ahead.
        ComeToRestNear(Offset() + speed * kSnapLookAhead);
    } else {
        // Zero seconds move nothing, but a list that is too slow or beyond its ends starts to
        // settle at once.
        Coast(0);
    }
}

void ScrollList::Wheel(float notches) {
    // Counting from the goal lets quick notches add up instead of restarting from the middle of a
    // glide.
    const float from = goal.value_or(Offset());
    const float towardStart = horizontal ? notches : -notches;
    float step = kWheelStep;
    if (Snap() && Content().ChildCount() > 1) {
        // One notch moves by the distance between the first two children, which takes the items to
        // be evenly spaced.
        step = std::abs(OffsetCentering(Content().Child(1)) - OffsetCentering(Content().Child(0)));
    }
    ComeToRestNear(from + towardStart * step);
}

void ScrollList::Describe(Fields& fields) {
    fields("horizontal", horizontal);
    fields("content", content);
    fields("padding", padding);
}

void ScrollList::OnRealTime() {
    // Not in OnStart: by now the content has been built and laid out.
    if (!placed && !IsMoving()) ResetPosition();
    // Set even when the reset was skipped, so a glide or drag begun before the first update is not
    // undone later.
    placed = true;

    if (goal) {
        Approach(Time::UnscaledDelta());
    } else if (!dragging && speed != 0) {
        Coast(Time::UnscaledDelta());
    }
}

Node& ScrollList::Content() const {
    return content ? *content : GetNode().Child(0);
}

SnapToCenter* ScrollList::Snap() const {
    SnapToCenter* snap = Content().Find<SnapToCenter>();
    return snap && snap->IsEnabled() ? snap : nullptr;
}

float ScrollList::Offset() const {
    return Content().LocalPosition()[AxisIndex()];
}

void ScrollList::SetOffset(float value) {
    Vec3 position = Content().LocalPosition();
    position[AxisIndex()] = value;
    Content().SetLocalPosition(position);
}

float ScrollList::OffsetCentering(const Node& item) const {
    // With the offset at 100, the view's centre at 0 and the item at 250, the result is -150: the
    // content must move back by 250.
    return Offset() + ViewOf(*this).Center()[AxisIndex()] - GetNode().ToLocal(item.Position())[AxisIndex()];
}

ScrollList::Range ScrollList::Limits() const {
    // Starts inside out, so the first value sets both ends, and a range still inside out at the
    // end means nothing was found.
    Range range{kInfinity, -kInfinity};
    const auto include = [&range](float value) { range = {std::min(range.min, value), std::max(range.max, value)}; };
    const int axis = AxisIndex();
    const bool snapping = Snap() != nullptr;
    if (snapping) {
        for (const Node* item : Content().Children()) {
            if (item->IsActive()) include(OffsetCentering(*item));
        }
    } else {
        for (const Widget* widget : Content().AllInChildren<Widget>()) {
            if (!widget->IsRunning()) continue;
            const Rect rect = WorldRect(widget->GetNode(), widget->LocalRect());
            // Subtracting the offset gives the extent the content would have at offset 0, so the
            // limits do not shift as it scrolls.
            for (const Vec2 corner : {rect.min, rect.max}) include(GetNode().ToLocal({corner, 0})[axis] - Offset());
        }
    }
    if (!(range.min <= range.max)) return {Offset(), Offset()};
    if (snapping) return range;

    const Rect view = ViewOf(*this);
    // For a vertical view of -300..300 and content of -1000..0 without padding, the offset runs
    // from 300 (top edges meet) to 700 (bottom edges meet).
    const Range limits{view.max[axis] - range.max - padding, view.min[axis] - range.min + padding};
    if (limits.min <= limits.max) return limits;
    // Content shorter than the view stays at its top or left end.
    const float start = horizontal ? limits.max : limits.min;
    return {start, start};
}

Node* ScrollList::ItemNearest(float offset) const {
    Node* nearest = nullptr;
    float least = kInfinity;
    for (Node* item : Content().Children()) {
        const float distance = std::abs(OffsetCentering(*item) - offset);
        // On a tie the earlier child stays chosen. With no active child the result is null, and
        // the caller falls back to a plain goal.
        if (!item->IsActive() || distance >= least) continue;
        nearest = item;
        least = distance;
    }
    return nearest;
}

void ScrollList::ComeToRestNear(float offset) {
    if (Node* item = Snap() ? ItemNearest(offset) : nullptr) {
        // This comes back through GlideToCenter, so both branches end with no speed and a goal
        // set.
        Snap()->CenterOn(*item);
    } else {
        speed = 0;
        goal = Limits().Clamp(offset);
    }
}

void ScrollList::Coast(float seconds) {
    SetOffset(Offset() + speed * seconds);
    speed *= std::exp(-kFriction * seconds);
    // Beyond an end, the clamped goal pulls the content back, which makes the spring.
    if (std::abs(speed) < kRestingSpeed || Limits().Clamp(Offset()) != Offset()) ComeToRestNear(Offset());
}

void ScrollList::Approach(float seconds) {
    // The distance left shrinks by the same share in equal times, and about half of it is gone
    // after 0.05 s.
    const float left = (*goal - Offset()) * std::exp(-kSpring * seconds);
    const bool arrived = std::abs(left) < kRestingDistance;
    SetOffset(arrived ? *goal : *goal - left);
    if (arrived) goal.reset();
}

void SnapToCenter::CenterOn(Node& child) {
    // The glide is set up before the event, so a handler that starts another movement has the last
    // word.
    if (ScrollList* list = GetNode().FindInParents<ScrollList>()) list->GlideToCenter(child);
    centered = child;
    onCenter(child);
}

}  // namespace engine
