#pragma once

#include "data/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class Light;
}

// Small components that bring a battlefield to life. None of them affects the fight.
namespace tarvek {

// Drifts along its own axes, in units a second.
class CloudsControl : public Component {
public:
    float cloudsMoveSpeed_x = 0;
    float cloudsMoveSpeed_z = 0;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
};

// Turns about its own axes, in degrees a second.
class SunControl : public Component {
public:
    float sunRotationSpeed_x = 0;
    float sunRotationSpeed_y = 0;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
};

// Makes the light on its node flicker, out of step with every other.
class FireLightControl : public Component {
public:
    float minIntensity = 1.5f;
    float maxIntensity = 2.5f;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Light> fireLight;
    float randomValue = 0;
};

// Tints the TextMesh on its node.
class GUIText_Color : public Component {
public:
    Color labelColor;

    void Describe(Fields& fields) override;
    void OnCreate() override;
};

}  // namespace tarvek
