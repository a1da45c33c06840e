#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

// The light and fog of one picture, in the form in which the shaders take them.
struct Illumination {
    static constexpr int kMostLamps = 4;

    Vec3 toSun{0, 1, 0};
    Vec3 sunlight{1};
    Vec3 shade{1};
    Vec3 groundLight{1};
    Vec4 fog{0};  // colour and density
    bool hasLamps = false;
    std::array<Vec4, kMostLamps> lampPlaces{};  // position and 1 / range
    std::array<Vec3, kMostLamps> lampColors{};

    // From the atmosphere and the scene's lights.
    static Illumination OfWorld(const Vec3& viewer);
    // For models inside windows: the same in every scene and weather.
    static Illumination OfInterface();
};

}  // namespace engine
