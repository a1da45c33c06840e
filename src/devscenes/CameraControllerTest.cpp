/*
 * Applies one of two fixed camera framings by name and hands the rest of the work to the orbit
 * camera. The start and the keys both go through SetType, which copies a table row into the
 * inherited fields. OnUpdate then calls Follow.
 */
#include "devscenes/CameraControllerTest.h"

#include "engine/input/Input.h"

namespace tarvek {
namespace {

const Vec2 kPanLimits{-25, 20};
constexpr float kMarkerRadius = 1;

struct Framing {
    std::string_view type;
    std::string_view key;
    float rotate;
    float distance;
    float angle;
    Vec3 lookOffset;
};

const Framing kFramings[] = {
    {OrbitCamera::kIdle, "1", 90, 40, 50, {1, 0, 0}},
    {OrbitCamera::kFight, "2", 35, 55, 35, {-1, 0, 0}},
};

}  // namespace

CameraControllerTest::CameraControllerTest() : OrbitCamera(kPanLimits, kMarkerRadius) {}

void CameraControllerTest::SetType(std::string_view type) {
    cameraType = type;
    const auto framing = std::ranges::find(kFramings, type, &Framing::type);
    if (framing == std::end(kFramings)) return;
    rotate = framing->rotate;
    offsetDistance = framing->distance;
    offsetAngle = framing->angle;
    lookOffset = framing->lookOffset;
}

// Visits each pair twice and each target against itself, which adds only a 0. Empty references are
// skipped, and with fewer than two targets the answer is 0.
float CameraControllerTest::FindTargetMaxDistance() const {
    float greatest = 0;
    for (const Ref<Node>& a : cameraTargetList) {
        for (const Ref<Node>& b : cameraTargetList) {
            if (a && b) greatest = std::max(greatest, Distance(a->Position(), b->Position()));
        }
    }
    return greatest;
}

void CameraControllerTest::OnUpdate() {
    // Keys come before Follow, so a new framing counts in the same frame. If both keys go down
    // together, the later row, "fight", wins.
    for (const Framing& framing : kFramings) {
        if (Input::KeyDown(framing.key)) SetType(framing.type);
    }
    Follow();
}

}  // namespace tarvek
