/*
 * Works out what a camera sees: the matrix for drawing, and the conversions between screen pixels
 * and the world. All of them rest on HalfExtent and the node's position and rotation, so picking
 * and drawing agree; the node's scale plays no part.
 */
#include "engine/render/Camera.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/core/Fields.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kReferenceAspect = 9.0f / 16;

}  // namespace

Camera* Camera::Main() {
    // Cameras join the active set in OnEnable; before that the scene is searched, and a camera
    // that is disabled or in an inactive tree is refused.
    if (!Active().empty()) return Active().front();
    Camera* waiting = Scene::FindComponent<Camera>();
    return waiting && waiting->IsEnabled() && waiting->GetNode().IsActiveInTree() ? waiting : nullptr;
}

Vec2 Camera::HalfExtent() const {
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // At 9:20 the aspect is 0.45 and the factor 1.25, so `up` grows by a quarter and `up * aspect`
    // equals its value at 9:16. Wider screens keep `up` and see more sideways.
    const float up = std::tan(fieldOfView * kDegToRad / 2) * std::max(1.0f, kReferenceAspect / aspect);
    return {up * aspect, up};
}

Mat4 Camera::ViewProjection() const {
    // For a unit quaternion the conjugate is the inverse.
    const Quat turnBack = glm::conjugate(GetNode().Rotation());
    const Mat4 view = ComposeMatrix(turnBack * -GetNode().Position(), turnBack, Vec3{1});

    const Vec2 extent = HalfExtent();
    Mat4 projection{0};
    projection[0][0] = 1 / extent.x;
    projection[1][1] = 1 / extent.y;
    // After the division by w, depth runs from -1 at nearPlane to 1 at farPlane, so the two must
    // differ.
    projection[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
    projection[2][3] = 1;
    projection[3][2] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    return projection * view;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec2 slope = (screenPoint / Vec2{Screen::Size()} * 2.0f - 1.0f) * HalfExtent();
    return {GetNode().Position(), Normalize(GetNode().Rotation() * Vec3{slope, 1})};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    // A point level with the camera has no slope; it lands at the screen's centre with z 0.
    const Vec2 slope = seen.z == 0 ? Vec2{0} : Vec2{seen} / seen.z;
    return {(slope / HalfExtent() + 1.0f) * 0.5f * Vec2{Screen::Size()}, seen.z};
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView, {.min = 10, .max = 120});
    fields("nearPlane", nearPlane);
    fields("farPlane", farPlane);
    fields("layers", layers);
}

}  // namespace engine
