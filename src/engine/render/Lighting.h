#pragma once

#include <span>

#include "engine/core/Fields.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Sun, Point };
std::span<const EnumName> EnumNames(LightType);

// A sun shines along its node's +z; a scene without one has a warm sun high behind the usual camera's shoulder.
// Of the point lights, the four nearest to the camera count. Unlit materials take no notice of either.
class Light : public Component, public ActiveSet<Light> {
public:
    LightType type = LightType::Point;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;

    void Describe(Fields& fields) override;
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

// What is seen above the horizon, and the light that it gives.
struct Sky {
    Color zenith{0.36f, 0.62f, 0.90f};
    Color horizon{0.80f, 0.89f, 0.96f};
    Color sunlight{1.00f, 0.94f, 0.80f};     // multiplies the sun
    Color shade{0.74f, 0.80f, 0.94f};        // the light on unsunned faces that look up
    Color groundLight{0.60f, 0.57f, 0.56f};  // and on those that look down

    void Describe(Fields& fields);
};

// The air of the world. It lasts across scene loads.
struct Atmosphere {
    Sky sky;
    Color fogColor{0.80f, 0.89f, 0.96f};
    // At distance d the fog covers 1 - exp(-(d * fogDensity)^2): with 0.006, 6 % at 40 units and half at 140.
    float fogDensity = 0;

    static Atmosphere& Current();
};

// The finish given to the world's picture; the interface is left as it is.
struct PostProfile {
    float exposure = 1;
    float contrast = 1;
    float saturation = 1;
    Color tint = kWhite;
    float vignette = 0;  // how much darker the corners are, from 0 to 1
    bool smoothEdges = true;

    void Describe(Fields& fields);
};

// Applies its profile to the whole scene, on top of those of other volumes. Without one the defaults above hold.
class PostVolume : public Component, public ActiveSet<PostVolume> {
public:
    PostProfile profile;

    static PostProfile Combined();

    void Describe(Fields& fields) override { fields("profile", profile); }
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace engine
