#pragma once

namespace engine {

struct Clip;

// A moment of a clip. Without a clip it is the model at rest.
struct ClipMoment {
    const Clip* clip = nullptr;
    float time = 0;
};

// How a figure stands. This is all that animation works out; joints are placed only when the figure is drawn.
struct Pose {
    ClipMoment current;
    ClipMoment fading;
    float fadingWeight = 0;
};

}  // namespace engine
