/*
 * Builds the tweens that move, turn, scale, shake and punch a node. The public functions choose a
 * channel of the transform and a path, and all end in `Drive`, which leaves a `begin` function in
 * the `TweenState`. That function reads the start value and returns the writer that sets the node
 * for a given progress. A path works from the start value and the progress, not from the step
 * before, so skipped or uneven frames add up no error.
 */
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

// One vector of a node's transform.
struct Channel {
    Vec3 (*read)(const Node&);
    void (Node::*write)(const Vec3&);
};

// Lambdas without captures turn into plain function pointers, so a channel is a constant and cheap
// to copy.
constexpr Channel kPosition{[](const Node& node) { return node.Position(); }, &Node::SetPosition};
constexpr Channel kLocalPosition{[](const Node& node) { return node.LocalPosition(); }, &Node::SetLocalPosition};
constexpr Channel kLocalEuler{[](const Node& node) { return node.LocalEuler(); }, &Node::SetLocalEuler};
constexpr Channel kScale{[](const Node& node) { return node.LocalScale(); }, &Node::SetLocalScale};

// `path` gives the value from the start value and the eased progress.
template <class Path>
Tween Drive(Node& node, Channel channel, float seconds, Path path) {
    TweenState& tween = TweenState::Start(node, seconds);
    // The start is read when `begin` runs and not when the tween is made, so a tween that begins
    // later sets out from where the node is then. Both functions hold the node by reference and
    // must not run once it is gone.
    tween.begin = [&node, channel, path = std::move(path)]() -> TweenState::Writer {
        return [&node, channel, path, start = channel.read(node)](float t) { (node.*channel.write)(path(start, t)); };
    };
    return Tween(tween.GetHandle());
}

// Unlike Lerp this follows an ease that overshoots, and it ends exactly on `to`.
Vec3 Blend(const Vec3& from, const Vec3& to, float t) {
    // At 1.1, from 0 to 10, this gives 11.
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), std::lerp(from.z, to.z, t)};
}

Tween DriveTo(Node& node, Channel channel, const Vec3& to, float seconds) {
    return Drive(node, channel, seconds, [to](const Vec3& start, float t) { return Blend(start, to, t); });
}

// The other two axes stay free for someone else to move.
Tween DriveAxisTo(Node& node, Channel channel, Axis axis, float to, float seconds) {
    return Drive(node, channel, seconds,
                 [&node, channel, index = static_cast<int>(axis), to](const Vec3& start, float t) {
                     // The present value is read at each step and only one component replaced, so
                     // two tweens can drive two axes at once. The axis's number serves as the
                     // index into the vector.
                     Vec3 value = channel.read(node);
                     value[index] = std::lerp(start[index], to, t);
                     return value;
                 });
}

// Swings through `offsets` in equal times, and comes to rest where it began.
Tween DriveThrough(Node& node, Channel channel, std::vector<Vec3> offsets, float seconds) {
    // The rest position is added at both ends. Offsets A and B make three legs, 0 to A to B to 0;
    // at half time `along` is 1.5, the middle of the second leg, where the ease gives A plus 0.75
    // of the way to B.
    offsets.insert(offsets.begin(), Vec3{0});
    offsets.emplace_back(0);
    const auto path = [offsets](const Vec3& start, float t) {
        const int legs = static_cast<int>(offsets.size()) - 1;
        // Held to 0 to 1, since an ease that overshoots would otherwise pick a leg outside the
        // list.
        const float along = Clamp01(t) * static_cast<float>(legs);
        // At the very end `along` equals the number of legs, so the last leg is kept and finishes
        // at its full length.
        const int leg = std::min(FloorToInt(along), legs - 1);
        return start + Blend(offsets[leg], offsets[leg + 1], Evaluate(Ease::OutQuad, along - static_cast<float>(leg)));
    };
    // Each leg is eased by itself, so the whole runs evenly.
    return Drive(node, channel, seconds, path).SetEase(Ease::Linear);
}

// Half a second at 10 a second makes 5 swings. The least is 2, which also keeps `Fading` from
// dividing by zero.
int SwingCount(float seconds, int vibrato) {
    return std::max(2, FloorToInt(seconds * static_cast<float>(vibrato)));
}

// Five swings have strengths 1, 0.8, 0.6, 0.4 and 0.2; the return to rest is the leg that
// `DriveThrough` adds.
float Fading(int swing, int count) {
    return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

}  // namespace

Tween MoveTo(Node& node, const Vec3& position, float seconds) {
    return DriveTo(node, kPosition, position, seconds);
}

Tween MoveTo(Node& node, Axis axis, float position, float seconds) {
    return DriveAxisTo(node, kPosition, axis, position, seconds);
}

Tween MoveLocalTo(Node& node, const Vec3& position, float seconds) {
    return DriveTo(node, kLocalPosition, position, seconds);
}

Tween MoveLocalTo(Node& node, Axis axis, float position, float seconds) {
    return DriveAxisTo(node, kLocalPosition, axis, position, seconds);
}

Tween MoveLocalBy(Node& node, const Vec3& offset, float seconds) {
    return Drive(node, kLocalPosition, seconds, [offset](const Vec3& start, float t) { return start + offset * t; });
}

Tween RotateLocalTo(Node& node, const Vec3& eulerDegrees, float seconds) {
    return Drive(node, kLocalEuler, seconds, [eulerDegrees](const Vec3& start, float t) {
        Vec3 from;
        // The start is restated as the same angle within half a turn of the target: from 350 to 10
        // it becomes -10, and the node turns 20 degrees and not 340. Changing the start and not
        // the target lets it end on the very angles asked for.
        for (int i = 0; i < 3; ++i) from[i] = LerpAngle(eulerDegrees[i], start[i], 1);  // the shorter way round
        return Blend(from, eulerDegrees, t);
    });
}

Tween ScaleTo(Node& node, const Vec3& scale, float seconds) {
    return DriveTo(node, kScale, scale, seconds);
}

// The jolts are drawn here, once, so the path is fixed before the tween begins. Each points
// roughly opposite to the one before, off by up to `randomness` degrees; with 0 the node shakes
// along one line.
Tween ShakePosition(Node& node, float seconds, float strength, int vibrato, float randomness) {
    RandomGenerator& random = Random::Cosmetic();
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> jolts;
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        jolts.push_back(AngleAxis(angle, kForward) * kRight * strength * Fading(i, count));
        angle += 180 + random.Range(-randomness, randomness);
    }
    return DriveThrough(node, kLocalPosition, std::move(jolts), seconds);
}

Tween PunchScale(Node& node, const Vec3& punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> swings;
    swings.reserve(count);
    // Even swings go along `punch`, odd ones the other way, scaled by `elasticity`. A punch of 0.5
    // with 4 swings and elasticity 0.5 gives 0.5, -0.1875, 0.25 and -0.0625; with elasticity 0 the
    // odd swings only return to the start scale.
    for (int i = 0; i < count; ++i)
        swings.push_back(punch * Fading(i, count) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return DriveThrough(node, kScale, std::move(swings), seconds);
}

}  // namespace engine
