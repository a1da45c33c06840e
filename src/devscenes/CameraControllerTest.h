#pragma once

#include <string_view>

#include "battle/OrbitCamera.h"
#include "data/Types.h"

namespace tarvek {

// The battle camera's test rig: two fixed framings, chosen with the keys 1 and 2.
class CameraControllerTest : public OrbitCamera {
public:
    CameraControllerTest();

    // A name other than "idle" or "fight" is remembered and leaves the framing as it is.
    void SetType(std::string_view type);
    // The greatest distance between two targets.
    float FindTargetMaxDistance() const;

    void OnStart() override { SetType(kIdle); }
    void OnUpdate() override;
};

}  // namespace tarvek
