/*
 * Frames the board or the battle by setting the angles, distance and look offset that Follow()
 * then works from. SetType stores the mode the other methods depend on: in idle the distance
 * changes only when the open rows change, while in a fight it is worked out again on each update
 * from the spread of the targets.
 */
#include "battle/CameraController.h"

#include "data/DataManager.h"

namespace tarvek {

namespace {

// Each framing is a blend of a near view and a far one.
struct Blend {
    float nearAt;
    float farAt;
    float nearDistance;
    float farDistance;

    // Values outside nearAt to farAt are clamped, so neither view is overshot. A spread of 21 in
    // kBySpread gives (21 - 12) / 18 = 0.5, and so a distance of 37.5.
    float Share(float value) const { return Clamp01((value - nearAt) / (farAt - nearAt)); }
    float DistanceAt(float value) const { return Lerp(nearDistance, farDistance, Share(value)); }
};

constexpr Blend kByRowsInUse{2, 5, 25, 45};
constexpr Blend kBySpread{12, 30, 25, 50};

}  // namespace

CameraController::CameraController() : OrbitCamera({-20, 20}, 0.5f) {}

void CameraController::OnCreate() {
    DataManager::Instance()->GridOpenLineChangeEvent.Add(this, &CameraController::FitRows);
}

void CameraController::SetType(std::string_view type) {
    cameraType = type;
    if (type == kIdle) {
        rotate = 90;
        offsetAngle = 45;
    } else if (type == kFight) {
        rotate = 65;
        offsetDistance = 20;
        offsetAngle = 35;
        lookOffset = {-1, 0, 0};
    }
}

void CameraController::FitRows(int lines) {
    // Rows can change in any mode; without this check they would overwrite the fight's look
    // offset.
    if (cameraType != kIdle) return;
    const auto rows = static_cast<float>(lines);
    offsetDistance = kByRowsInUse.DistanceAt(rows);
    lookOffset = Lerp(Vec3{-1, 2.5f, 0}, Vec3{-3, 0, 0}, kByRowsInUse.Share(rows));
}

float CameraController::FindTargetMaxDistance() const {
    float least = kInfinity;
    float most = -kInfinity;
    for (const Ref<Node>& target : cameraTargetList) {
        if (!target) continue;
        const float x = target->Position().x;
        least = std::min(least, x);
        most = std::max(most, x);
    }
    // With no targets this is infinite, which Share clamps to 1: the camera goes to the far
    // distance, 50.
    return std::abs(most - least);
}

void CameraController::OnUpdate() {
    if (cameraType == kFight) offsetDistance = kBySpread.DistanceAt(FindTargetMaxDistance());
    Follow();
}

}  // namespace tarvek
