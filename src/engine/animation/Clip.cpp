/*
 * Turns a pose into joint placements. SamplePose first writes the current clip at full weight and
 * then blends the fading clip over it, so the order of the two calls matters.
 */
#include "engine/animation/Clip.h"

namespace engine {
namespace {

// Neighbouring frames are so close that a straight line serves for rotations too.
JointPose Blend(const JointPose& from, const JointPose& to, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round.
    const float toward = glm::dot(from.rotation, to.rotation) < 0 ? -t : t;
    return {from.position + (to.position - from.position) * t,
            glm::normalize(from.rotation * (1 - t) + to.rotation * toward), from.scale + (to.scale - from.scale) * t};
}

void Mix(const ClipMoment& moment, float weight, std::span<JointPose> joints) {
    if (!moment.clip || weight <= 0) return;
    const Clip& clip = *moment.clip;
    // Frames baked for another number of joints would be read out of step, so such a clip is
    // passed over.
    if (clip.frames.size() != joints.size() * clip.frameCount) return;

    const float place = Clamp01(moment.time / clip.length) * static_cast<float>(clip.frameCount - 1);
    // With 31 frames the end gives place 30; the cap makes the frame 29 and the share 1, so
    // `after` stays inside the array.
    const int frame = std::min(static_cast<int>(place), clip.frameCount - 2);
    const JointPose* before = clip.frames.data() + frame * joints.size();
    const JointPose* after = before + joints.size();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const JointPose sample = Blend(before[i], after[i], place - static_cast<float>(frame));
        joints[i] = weight < 1 ? Blend(joints[i], sample, weight) : sample;
    }
}

}  // namespace

void SamplePose(const Pose& pose, std::span<JointPose> joints) {
    Mix(pose.current, 1, joints);
    Mix(pose.fading, pose.fadingWeight, joints);
}

}  // namespace engine
