#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

// Tweens and timers, on scaled game time. Each ends silently when its owner is destroyed, and goes on while the
// owner is merely switched off. None acts inside the call that starts it. A tween reads its start value when its
// delay ends; several on one value all keep writing, the youngest last.
namespace engine {

class Node;
struct TweenState;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kEndless = -1;

// A handle to a running tween. It need not be kept, and every call on a finished one does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(Handle state) : state(state) {}

    // Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // `count` passes in all, or kEndless.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    // After each new value has been written.
    Tween OnStep(Action action) const;
    Tween OnComplete(Action action) const;

    // Stops where it is, without completing.
    void Kill() const;
    bool IsPlaying() const { return state.Resolve() != nullptr; }

private:
    friend class Sequence;

    TweenState* State() const;

    Handle state;
};

// Tweens and callbacks on one time line that starts now, and that can be stopped as a whole.
class Sequence {
public:
    void Insert(float atSeconds, Tween tween);
    void InsertCallback(float atSeconds, Owner owner, Action action);
    void Kill();

private:
    std::vector<Tween> tweens;
};

Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> write);

Tween Delay(Owner owner, float seconds, Action action);
// Runs `action` at the end of each of `count` periods, or of kEndless ones.
Tween Repeat(Owner owner, float period, int count, Action action);

// The node owns the tweens below.
enum class Axis { X, Y, Z };

Tween MoveTo(Node& node, const Vec3& position, float seconds);
Tween MoveTo(Node& node, Axis axis, float position, float seconds);
Tween MoveLocalTo(Node& node, const Vec3& position, float seconds);
Tween MoveLocalTo(Node& node, Axis axis, float position, float seconds);
Tween MoveLocalBy(Node& node, const Vec3& offset, float seconds);
Tween RotateLocalTo(Node& node, const Vec3& eulerDegrees, float seconds);
Tween ScaleTo(Node& node, const Vec3& scale, float seconds);

// Jolts the node in its x-y plane `vibrato` times a second, ever less, and ends where it began. Each jolt goes
// back the way the last one came, give or take `randomness` degrees.
Tween ShakePosition(Node& node, float seconds, float strength, int vibrato, float randomness);
// Swells by `punch` and springs back. `elasticity`, from 0 to 1, is how far it may swing below its own size.
Tween PunchScale(Node& node, const Vec3& punch, float seconds, int vibrato, float elasticity);

// Stops every tween and timer of this owner.
void KillTweens(const Object& owner);

// For the engine.
void UpdateTweens(float seconds);

}  // namespace engine
