/*
 * Draws the run's random numbers from separate generators, one of which only supplies seeds for
 * the others and for Fresh. Draws advance a generator's state, so a seed repeats its results only
 * if the calls come in the same order.
 */
#include "engine/core/Random.h"

#include "engine/core/RunState.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widening first keeps the full int range from overflowing. For 3 to 7 the span is 4 and the
    // result 3 to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    // Dividing a 24-bit draw by its largest value lets the factor reach exactly 1; Value divides
    // by one more and stays below it.
    constexpr float kLargest = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(Next() >> 40) / kLargest);
}

float RandomGenerator::Value() {
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Value() * 2 * kPi;
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: 0.125
    // gives radius 0.5.
    return direction * std::cbrt(Value());
}

namespace Random {
namespace {

struct Generators {
    RandomGenerator seeds;
    RandomGenerator gameplay;
    RandomGenerator cosmetic;
};

}  // namespace

RandomGenerator& Gameplay() {
    return RunLocal<Generators>().gameplay;
}

RandomGenerator& Cosmetic() {
    return RunLocal<Generators>().cosmetic;
}

RandomGenerator Fresh() {
    return RandomGenerator(RunLocal<Generators>().seeds.Next());
}

void Seed(std::uint64_t seed) {
    RunLocal<Generators>().seeds = RandomGenerator(seed);
    Gameplay() = Fresh();
    Cosmetic() = Fresh();
}

}  // namespace Random
}  // namespace engine
