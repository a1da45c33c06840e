#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Fields;
class Node;

// The callbacks that come round every frame, in the order in which they come.
enum class Phase : std::uint8_t { PhysicsStep, RealTime, Update, Animate, LateUpdate, DebugGui, DebugDraw };
inline constexpr std::size_t kPhaseCount = 7;

// What the engine knows about a class of component. A class costs nothing in the phases it does not override.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)();
    std::uint8_t phases;

    template <class T>
    static const ComponentType& Of();
};

// A piece of behaviour on a node. Subclasses are default-constructible, declare their authored fields in Describe,
// and override the callbacks they need, publicly. An exception ends only the callback that threw it.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }
    const ComponentType& Type() const { return *type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    // Enabled, on a node that is active all the way up: only then do the per-frame callbacks come.
    bool IsRunning() const { return running; }

    virtual void Describe(Fields& /*fields*/) {}

    // Once, when the node is first active, enabled or not. Fields and references are set by then, but components
    // later in the file have not had their own OnCreate yet.
    virtual void OnCreate() {}
    // Each time the component starts or stops running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // The first activation: once, after every OnCreate of the scene and before the component's first update.
    virtual void OnStart() {}
    // Once, if OnCreate ran.
    virtual void OnDestroy() {}

    virtual void OnPhysicsStep() {}
    // After the presses and clicks on widgets. Like them, it also comes while the game is suspended.
    virtual void OnRealTime() {}
    virtual void OnUpdate() {}
    // After tweens and timers.
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDebugGui() {}
    // Only under the authoring layer.
    virtual void OnDebugDraw() {}

    // A rigid body on this node has begun to touch a collider on `other`.
    virtual void OnContact(Node& /*other*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Scheduler;

    // Brings the callbacks in line with the node's activity and the enabled switch.
    void Refresh();

    Node* node = nullptr;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    std::uint8_t scheduledPhases = 0;
};

template <class T>
const ComponentType& ComponentType::Of() {
    const auto bit = [](Phase phase, auto callback) {
        constexpr bool overridden = !std::is_same_v<decltype(callback), void (Component::*)()>;
        return static_cast<int>(overridden) << static_cast<int>(phase);
    };
    static const ComponentType type{
        TypeName(typeid(T)), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        static_cast<std::uint8_t>(bit(Phase::PhysicsStep, &T::OnPhysicsStep) | bit(Phase::RealTime, &T::OnRealTime) |
                                  bit(Phase::Update, &T::OnUpdate) | bit(Phase::Animate, &T::OnAnimate) |
                                  bit(Phase::LateUpdate, &T::OnLateUpdate) | bit(Phase::DebugGui, &T::OnDebugGui) |
                                  bit(Phase::DebugDraw, &T::OnDebugDraw))};
    return type;
}

}  // namespace engine
