#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Types.h"
#include "engine/scene/Node.h"

namespace tarvek {

// Keeps its node looking at the middle of a list of targets from a set distance, height angle and turn, and eases
// toward that view. In the mode "fight" a sideways drag pans the view. A subclass chooses the framings, and calls
// Follow once a frame.
class OrbitCamera : public Component {
public:
    static constexpr std::string_view kIdle = "idle";
    static constexpr std::string_view kFight = "fight";

    // A target that is listed twice weighs double.
    std::vector<Ref<Node>> cameraTargetList;
    float rotate = 0;
    // The pan, added to the middle of the targets.
    Vec3 offset{0};
    float offsetDistance = 0;
    float offsetAngle = 0;
    // The easing rate, per second.
    float smoothing = 0;
    // From the framed point to the point that the camera turns to.
    Vec3 lookOffset{0};
    // Where the camera is heading, and the framed point.
    Vec3 movePoint{0};
    Vec3 lookPoint{0};
    std::string cameraType{kIdle};
    // World units of pan for a pixel of drag.
    float controlRate = 0.1f;

    void Describe(Fields& fields) override;
    void OnDebugDraw() override;

    // "set", "add", "remove" or "reset".
    void SetTargetList(std::string_view type, Node* target = nullptr);
    Vec3 FindTargetCenter() const;

protected:
    // `offsetLimit` is the range of the pan; `markerRadius` the size of the authoring layer's two spheres.
    OrbitCamera(Vec2 offsetLimit, float markerRadius) : offsetLimit(offsetLimit), markerRadius(markerRadius) {}

    void Follow();

private:
    void Pan();

    Vec2 offsetLimit;
    float markerRadius;
    Vec3 controlStartOffset{0};
    float controlStartX = 0;
};

}  // namespace tarvek
