/*
 * Each Follow call works out a pose afresh and moves the node part of the way there. In a fight
 * the drag is read first, so the pan it writes to `offset` is already in the centre that
 * FindTargetCenter returns, and the framed point and the camera's place shift together. Both
 * points stay in members after the call, where the debug drawing reads them.
 */
#include "battle/OrbitCamera.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DebugDraw.h"

namespace tarvek {

void OrbitCamera::Describe(Fields& fields) {
    fields("cameraTargetList", cameraTargetList);
    fields("rotate", rotate);
    fields("offset", offset);
    fields("offsetDistance", offsetDistance);
    fields("offsetAngle", offsetAngle);
    fields("smoothing", smoothing);
    fields("lookOffset", lookOffset);
    fields("controlRate", controlRate);
}

void OrbitCamera::SetTargetList(std::string_view type, Node* target) {
    // A "set" passes through this test and the next, so the list has to be emptied before the new
    // target goes in.
    if (type == "set" || type == "reset") cameraTargetList.clear();
    if (type == "set" || type == "add") cameraTargetList.emplace_back(target);
    if (type == "remove") {
        const auto found = std::ranges::find(cameraTargetList, Ref(target));
        if (found != cameraTargetList.end()) cameraTargetList.erase(found);
    }
}

Vec3 OrbitCamera::FindTargetCenter() const {
    Vec3 sum{0};
    float count = 0;
    for (const Ref<Node>& target : cameraTargetList) {
        if (!target) continue;
        sum += target->Position();
        ++count;
    }
    // With no live target the division is skipped, and the view frames `offset` alone.
    return (count > 0 ? sum / count : sum) + offset;
}

void OrbitCamera::Pan() {
    const float pointerX = Input::PointerPosition().x;
    if (Input::PointerDown()) {
        controlStartX = pointerX;
        controlStartOffset = offset;
    }
    if (Input::PointerHeld()) {
        // Measured from where the drag began and not from the last frame: at a rate of 0.1, a
        // pointer 50 pixels right of its start puts the pan 5 units below its starting value,
        // before the limits apply.
        const float x = controlStartOffset.x - (pointerX - controlStartX) * controlRate;
        offset = {std::clamp(x, offsetLimit.x, offsetLimit.y), 0, 0};
    }
}

void OrbitCamera::Follow() {
    if (cameraType == kFight) Pan();

    lookPoint = FindTargetCenter();
    const float angle = offsetAngle * kDegToRad;
    // At an angle of 30 and a distance of 10 the arm is (0, 5, -8.66), above and behind, before
    // `rotate` swings it about the vertical.
    movePoint = lookPoint + AngleAxis(rotate, kUp) * (Vec3{0, std::sin(angle), -std::cos(angle)} * offsetDistance);

    Node& node = GetNode();
    const float easing = smoothing * Time::Delta();
    // The node moves first, because the rotation is aimed from the position it has just reached.
    node.SetPosition(Lerp(node.Position(), movePoint, easing));
    node.SetRotation(Slerp(node.Rotation(), LookRotation(lookPoint + lookOffset - node.Position()), easing));
}

void OrbitCamera::OnDebugDraw() {
    DebugDraw::Sphere(lookPoint, markerRadius, kRed);
    DebugDraw::Sphere(movePoint, markerRadius, kGreen);
}

}  // namespace tarvek
