/*
 * Parses colours, blends colours and angles, and converts rotations between quaternions, Euler
 * angles and facing directions. Rotation matrices hold the right, up and forward axes as columns
 * 0, 1 and 2; ToEuler, LookRotation and ComposeMatrix all rely on that order.
 */
#include "engine/core/Math.h"

#include <charconv>

#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    if (std::from_chars(hex.data(), end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha byte: FF8000 becomes FF8000FF, so red is 1, green 128/255 and
    // alpha 1.
    if (hex.size() == 6) bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float LerpAngle(float from, float to, float t) {
    // The remainder lies between -180 and 180, so the turn goes the short way: from 350 to 10 it
    // is +20, and halfway gives 360, which is not wrapped to 0.
    return from + std::remainder(to - from, 360.0f) * Clamp01(t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDegToRad, axis);
}

Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    // The cosine of the pitch, never negative, which keeps the pitch between -90 and 90.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Facing straight up or down, yaw and roll are the same turn; call all of it yaw.
    if (level < 0.0001f) return Vec3{pitch, std::atan2(-axes[0].z, axes[0].x), 0} * kRadToDeg;
    return Vec3{pitch, std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y)} * kRadToDeg;
}

Quat LookRotation(const Vec3& direction) {
    const Vec3 forward = Normalize(direction);
    if (forward == Vec3{0}) return kNoRotation;
    Vec3 right = Normalize(glm::cross(kUp, forward));
    // Straight up or down the cross product vanishes; the x axis stands in, being perpendicular to
    // both.
    if (right == Vec3{0}) right = kRight;
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

float PerlinNoise(float x, float y) {
    return Clamp01(glm::perlin(Vec2{x, y}) * 0.5f + 0.5f);
}

}  // namespace engine
