/*
 * Turns the pointer's state in each frame into presses, clicks, list drags and wheel turns. One
 * Gesture, kept between calls, remembers what was pressed: Begin picks the target, Move may turn
 * the press into a drag, and End clicks or lets the list go. Items are collected afresh for each
 * lookup, as the interface may change during a press.
 */
#include <utility>

#include "engine/core/Diagnostics.h"
#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/TapArea.h"

namespace engine {
namespace {

// How far along a list a press must move to become a drag, in interface units.
constexpr float kDragThreshold = 24;

// The press in progress.
class Gesture {
public:
    void Begin(Vec2 point) {
        const std::vector<InterfaceItem> items = CollectInterface();
        const InterfaceItem* item = ItemAt(items, point);
        *this = {};
        // An item that is fading out takes the press without reacting; no other item is tried in
        // its place.
        if (!item || item->fadingOut) return;

        area = item->area;
        list = item->list;
        start = last = point;
        // The list is already stored, so a press on a spot without a tap area can still drag it.
        if (!area) return;
        // Measured before the press is announced, while the area still has its unsqueezed size.
        pressedRect = WorldRect(*item->node, area->LocalRect());
        SetPressed(*area, true);
    }

    void Move(Vec2 point) {
        if (!list) return;
        const Vec2 moved = point - start;
        if (!dragging && std::abs(list->horizontal ? moved.x : moved.y) > kDragThreshold) {
            dragging = true;
            list->BeginDrag();
            // Clearing the area first means that End finds nothing to click after a drag.
            if (const Ref<TapArea> cancelled = std::exchange(area, nullptr)) SetPressed(*cancelled, false);
        }
        if (dragging && list) list->Drag(point - std::exchange(last, point));
    }

    void End(Vec2 point) {
        // The gesture is reset before any handler runs, so a handler that fails cannot leave a
        // stale press behind.
        const Gesture ended = std::exchange(*this, {});
        if (ended.dragging && ended.list) ended.list->EndDrag();
        if (!ended.area) return;

        const bool clicked = ended.ReachesArea(point);
        SetPressed(*ended.area, false);
        // Tested again because the onPress handler has run since the first test.
        if (clicked && ended.area) Guarded([&] { ended.area->onClick(); });
    }

private:
    static void SetPressed(TapArea& target, bool pressed) {
        if (auto* animation = target.GetNode().Find<PressAnimation>()) animation->SetPressed(pressed);
        Guarded([&] { target.onPress(pressed); });
    }

    bool ReachesArea(Vec2 point) const {
        // A squeezed button has shrunk away from a finger near its edge, which still counts as being on it.
        if (pressedRect.Contains(point)) {
            const Rect now = WorldRect(area->GetNode(), area->LocalRect());
            // If the area shrank from 100..200 to 105..195, a finger at 102 is looked up at 105.
            point = {std::clamp(point.x, now.min.x, now.max.x), std::clamp(point.y, now.min.y, now.max.y)};
        }
        const std::vector<InterfaceItem> items = CollectInterface();
        const InterfaceItem* item = ItemAt(items, point);
        return item && item->area == area.Get() && !item->fadingOut;
    }

    Ref<TapArea> area;
    Ref<ScrollList> list;
    Rect pressedRect;
    Vec2 start{0};
    Vec2 last{0};
    bool dragging = false;
};

void TurnWheel(Vec2 point, float notches) {
    const std::vector<InterfaceItem> items = CollectInterface();
    const InterfaceItem* item = ItemAt(items, point);
    if (item && item->list && !item->fadingOut) item->list->Wheel(notches);
}

}  // namespace

void DispatchPointer(bool intercepted) {
    Gesture& gesture = RunLocal<Gesture>();
    const Vec2 point = WidgetRoot::FromScreen(Input::PointerPosition());
    Guarded([&] {
        if (Input::PointerDown()) {
            // Interception stops new presses and the wheel only; a press already begun still moves
            // and ends.
            if (!intercepted) gesture.Begin(point);
        } else if (Input::PointerHeld()) {
            gesture.Move(point);
        } else if (Input::PointerUp()) {
            gesture.End(point);
        } else if (Input::Wheel() != 0 && !intercepted) {
            TurnWheel(point, Input::Wheel());
        }
    });
}

}  // namespace engine
