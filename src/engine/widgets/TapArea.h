#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

// The interface's box collider. The topmost one under the pointer takes a press, listeners or not, so a bare one
// blocks what lies beneath. Disabled, it lets taps through. It is sorted with the widget on its node, or else with the
// nearest one above it in the tree.
//
//     node.Get<TapArea>("Close_Button").onClick.Set(this, &Shop::Close);
//
// Fields: "size": [w, h] and "center": [x, y]. Without a size it covers the widget on its node.
class TapArea : public Component {
public:
    // Pressed and let go over the area, without having dragged a list. Code may raise it too: `area.onClick()`.
    Event<> onClick;
    // True at the press, and false at the release wherever that happens.
    Event<bool> onPress;

    // In the node's own space.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    Vec2 Center() const { return LocalRect().Center(); }
    void SetSize(Vec2 value) { size = value; }
    void SetCenter(Vec2 value) { center = value; }

    void Describe(Fields& fields) override;

private:
    Vec2 size{0};
    Vec2 center{0};
};

// Squeezes a button while the tap area on its node is held. Disable it to keep the button still.
//
// Fields: "pressedScale": 0.92, "target": a node (its own unless given).
class PressAnimation : public Component {
public:
    float pressedScale = 0.92f;
    Ref<Node> target;

    // For the pointer.
    void SetPressed(bool value) { pressed = value && IsRunning(); }

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnRealTime() override;

private:
    void Squeeze(float factor);

    bool pressed = false;
    float squeeze = 1;
    Vec3 restingScale{1};
};

// A switch that each click on its node's tap area flips, showing one node while on and another while off.
//
// Fields: "on": false, "shownWhenOn": a node, "shownWhenOff": a node (both optional).
class Toggle : public Component {
public:
    Event<bool> onChange;
    Ref<Node> shownWhenOn;
    Ref<Node> shownWhenOff;

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void Show();

    bool on = false;
};

}  // namespace engine
