#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Component.h"

namespace engine {

// Looks along its node's +z. Screen positions are pixels from the bottom left.
class Camera : public Component, public ActiveSet<Camera> {
public:
    // Vertical, on a screen of 9:16. A taller screen keeps the width in view and sees more above and below.
    float fieldOfView = 60;
    float nearPlane = 1;
    float farPlane = 600;
    LayerMask layers = LayerMask::All();

    // The camera that the world is seen through, or null. Unlike the other lookups it also answers before the
    // camera's own OnCreate.
    static Camera* Main();

    Ray ScreenPointToRay(Vec2 screenPoint) const;
    // z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(const Vec3& point) const;

    // From the world to clip space, whose w is the distance in front of the camera.
    Mat4 ViewProjection() const;
    // The tangents of half the field of view, across and up.
    Vec2 HalfExtent() const;

    void Describe(Fields& fields) override;
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace engine
