/*
 * Works out the light and fog of a picture. The world takes the atmosphere as its base, lets
 * active sun lights change it, and then fills the lamp slots from the lamps nearest to the viewer.
 * The interface uses a fixed sun and keeps the default fog and lamps.
 */
#include "engine/render/Illumination.h"

#include <vector>

#include "engine/render/Lighting.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A face square to the sun is a little brighter than its paint.
constexpr float kSunStrength = 1.2f;
const Vec3 kToWorldSun{-0.40f, 0.76f, -0.51f};
const Vec3 kToInterfaceSun{-0.42f, 0.56f, -0.71f};

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

Illumination Under(const Sky& sky, const Vec3& toSun) {
    return {toSun, Rgb(sky.sunlight) * kSunStrength, Rgb(sky.shade), Rgb(sky.groundLight)};
}

}  // namespace

Illumination Illumination::OfWorld(const Vec3& viewer) {
    const Atmosphere& atmosphere = Atmosphere::Current();
    Illumination result = Under(atmosphere.sky, kToWorldSun);
    result.fog = {Rgb(atmosphere.fogColor), atmosphere.fogDensity};

    std::vector<const Light*> lamps;
    for (const Light* light : Light::Active()) {
        if (light->type == LightType::Sun) {
            result.toSun = -light->GetNode().Forward();
            // Suns tint the atmosphere's sunlight rather than replace it, and several multiply
            // together, while the direction is that of the last one.
            result.sunlight *= Rgb(light->color) * light->intensity;
        } else if (light->range > 0) {
            // The range is above 0 here, which the later 1 / range needs.
            lamps.push_back(light);
        }
    }

    // Nearest first, so with six lamps the two farthest are dropped.
    std::ranges::stable_sort(lamps, {},
                             [&](const Light* lamp) { return Distance(lamp->GetNode().Position(), viewer); });
    result.hasLamps = !lamps.empty();
    // An unused lamp is dark and far away.
    result.lampPlaces.fill({0, 1e4f, 0, 1});
    for (int i = 0; i < std::min<int>(kMostLamps, static_cast<int>(lamps.size())); ++i) {
        result.lampPlaces[i] = {lamps[i]->GetNode().Position(), 1 / lamps[i]->range};
        result.lampColors[i] = Rgb(lamps[i]->color) * lamps[i]->intensity;
    }
    return result;
}

Illumination Illumination::OfInterface() {
    return Under({.sunlight = {0.97f, 0.95f, 0.88f}}, kToInterfaceSun);
}

}  // namespace engine
