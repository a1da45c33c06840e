#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A small generator that gives the same numbers from the same seed on every platform, which the standard
// library's distributions do not promise.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();

    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    // Both ends included.
    float Range(float min, float max);
    // From 0 up to but not including 1.
    float Value();

    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

// The run's generators.
namespace Random {

// The generator behind every draw that decides something in the game.
RandomGenerator& Gameplay();

// For what is only seen or heard, so that a change of looks never changes how a battle goes.
RandomGenerator& Cosmetic();

// A new generator with an unrelated sequence: seeded from the clock, or repeatably when the run has a seed.
RandomGenerator Fresh();

inline int Range(int min, int max) {
    return Gameplay().Range(min, max);
}
inline float Range(float min, float max) {
    return Gameplay().Range(min, max);
}
inline float Value() {
    return Gameplay().Value();
}

// For the engine: seeds all of the above.
void Seed(std::uint64_t seed);

}  // namespace Random
}  // namespace engine
