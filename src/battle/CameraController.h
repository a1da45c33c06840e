#pragma once

#include "battle/OrbitCamera.h"

namespace tarvek {

// The game's camera. While the player builds ("idle") it stands behind the board, further back the more rows are in
// use; in a battle ("fight") it frames the living units, further back the more they are spread out.
class CameraController : public OrbitCamera {
public:
    CameraController();

    void OnCreate() override;
    void OnUpdate() override;

    void SetType(std::string_view type);
    // The targets' spread along x; infinite when there are none.
    float FindTargetMaxDistance() const;

private:
    void FitRows(int lines);
};

}  // namespace tarvek
