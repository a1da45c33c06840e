#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/core/Math.h"

namespace engine {

// A joint's placement relative to its parent.
struct JointPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

// One movement of a figure, baked to evenly spaced frames so that sampling needs no search.
struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipEvent> events;  // in order of time, none past the end
    int frameCount = 0;             // at least 2: the first is at time 0 and the last at `length`
    std::vector<JointPose> frames;  // frame by frame, one for each joint
};

// Overwrites the joints with the pose. Without a clip they are left as they are.
void SamplePose(const Pose& pose, std::span<JointPose> joints);

}  // namespace engine
