/*
 * Animates or tints scenery, with each component working on its own node and sharing nothing with
 * the others. Clouds and sun add a small step per frame, scaled by the frame's length so that the
 * frame rate does not change their pace. The flicker keeps no running value and is worked out from
 * the clock.
 */
#include "battle/Scenery.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Lighting.h"
#include "engine/render/TextMesh.h"

namespace tarvek {
namespace {

constexpr float kNoiseRows = 65000;

}  // namespace

void CloudsControl::Describe(Fields& fields) {
    fields("cloudsMoveSpeed_x", cloudsMoveSpeed_x);
    fields("cloudsMoveSpeed_z", cloudsMoveSpeed_z);
}

void CloudsControl::OnUpdate() {
    GetNode().Translate(GetNode().Rotation() * (Vec3{cloudsMoveSpeed_x, 0, cloudsMoveSpeed_z} * Time::Delta()));
}

void SunControl::Describe(Fields& fields) {
    fields("sunRotationSpeed_x", sunRotationSpeed_x);
    fields("sunRotationSpeed_y", sunRotationSpeed_y);
}

void SunControl::OnUpdate() {
    const Quat turn = Euler(Vec3{sunRotationSpeed_x, sunRotationSpeed_y, 0} * Time::Delta());
    // Multiplying on the right turns the node about its own axes. Normalizing keeps rounding
    // errors from piling up over many frames.
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * turn));
}

void FireLightControl::Describe(Fields& fields) {
    fields("minIntensity", minIntensity);
    fields("maxIntensity", maxIntensity);
}

void FireLightControl::OnStart() {
    fireLight = GetNode().Get<Light>();
    randomValue = Random::Cosmetic().Range(0.0f, kNoiseRows);
}

void FireLightControl::OnUpdate() {
    // The row stays fixed while time runs along it, so the brightness glides and does not jump. A
    // noise value of 0.5 gives 2 with the default limits.
    fireLight->intensity = Lerp(minIntensity, maxIntensity, PerlinNoise(randomValue, Time::Now()));
}

void GUIText_Color::Describe(Fields& fields) {
    fields("labelColor", labelColor);
}

void GUIText_Color::OnCreate() {
    GetNode().Get<TextMesh>().SetColor(labelColor);
}

}  // namespace tarvek
