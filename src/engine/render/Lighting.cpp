/*
 * Gives the lighting types' fields and enum values their names, hands out the run's one
 * Atmosphere, and folds the profiles of the active volumes into a single finish for the picture.
 */
#include "engine/render/Lighting.h"

namespace engine {

std::span<const EnumName> EnumNames(LightType) {
    static constexpr EnumName kNames[] = {{LightType::Sun, "Sun"}, {LightType::Point, "Point"}};
    return kNames;
}

void Light::Describe(Fields& fields) {
    fields("type", type);
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
}

void Sky::Describe(Fields& fields) {
    fields("zenith", zenith);
    fields("horizon", horizon);
    fields("sunlight", sunlight);
    fields("shade", shade);
    fields("groundLight", groundLight);
}

Atmosphere& Atmosphere::Current() {
    return RunLocal<Atmosphere>();
}

void PostProfile::Describe(Fields& fields) {
    fields("exposure", exposure);
    fields("contrast", contrast);
    fields("saturation", saturation);
    fields("tint", tint);
    fields("vignette", vignette, {.min = 0, .max = 1});
    fields("smoothEdges", smoothEdges);
}

// The defaults are neutral, so with no active volume they come back unchanged. Vignettes close in
// on 1 without passing it: two of 0.5 give 0.75. One volume without smoothEdges turns it off for
// all.
PostProfile PostVolume::Combined() {
    PostProfile total;
    for (const PostVolume* volume : Active()) {
        const PostProfile& part = volume->profile;
        total.exposure *= part.exposure;
        total.contrast *= part.contrast;
        total.saturation *= part.saturation;
        total.tint = total.tint * part.tint;
        total.vignette = Lerp(total.vignette, 1.0f, part.vignette);
        total.smoothEdges &= part.smoothEdges;
    }
    return total;
}

}  // namespace engine
