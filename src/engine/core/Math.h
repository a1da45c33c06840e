#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>
#include <glm/geometric.hpp>

// Space is left-handed with y up and +z forward, and angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

// A display colour with straight alpha. Files write it as "#RRGGBB" or "#RRGGBBAA".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Reads six or eight hexadecimal digits, with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view hex);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kYellow{1, 1, 0, 1};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

// The one way from a float to an integer: cuts toward zero, stops at the integer's limits, and takes NaN for 0.
template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

inline int FloorToInt(float value) {
    return Saturate<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return Saturate<int>(std::ceil(value));
}
// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return Saturate<int>(std::nearbyint(value));
}

template <class Integer>
Integer SaturatingAdd(Integer a, Integer b) {
    Integer sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

template <class Integer>
Integer SaturatingMultiply(Integer a, Integer b) {
    Integer product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

// NaN counts as 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

// Every Lerp and Slerp keeps its factor between 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
float LerpAngle(float from, float to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

inline float Length(const Vec3& v) {
    return glm::length(v);
}
inline float Distance(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b);
}
// A vector too short to have a direction gives the zero vector.
inline Vec3 Normalize(const Vec3& v) {
    const float length = Length(v);
    return length > 0.00001f ? v / length : Vec3{0};
}
inline Vec3 Horizontal(const Vec3& v) {
    return {v.x, 0, v.z};
}

// Euler angles turn about z, then x, then y. A yaw of +90 takes +z to +x.
Quat Euler(const Vec3& degrees);
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// The upright rotation that faces along `direction`; no rotation for the zero vector.
Quat LookRotation(const Vec3& direction);

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

// Smooth noise between 0 and 1.
float PerlinNoise(float x, float y);

}  // namespace engine
