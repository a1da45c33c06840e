#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

enum class EmitterShape {
    Point,       // flying off in any direction
    Sphere,      // within `radius`, flying outward
    Hemisphere,  // the upper half of that
    Disc,        // within `radius` in the x-z plane, flying outward in that plane
    Ring,        // on the rim of that disc
    Cone,        // within that disc, flying up, at most `angle` degrees off +y
    Box,         // within `box`, flying up
};
std::span<const EnumName> EnumNames(EmitterShape);

enum class ParticleFacing {
    Camera,
    Stretched,  // faces the camera, with the top of the picture pointing along the flight
    Ground,     // lies flat, with the top of the picture toward the emitter's +z
    Upright,    // stands with its bottom edge on the particle, and turns about y to the camera
};
std::span<const EnumName> EnumNames(ParticleFacing);

struct ParticleBurst {
    float time = 0;  // into each pass of the emitter
    int count = 1;

    void Describe(Fields& fields);
};

// One emitter. An effect is a tree of them, played and stopped through its root; a root may itself emit nothing.
// Files name the fields as below, and besides them "picture" (plain white if absent), "color", "additive" and "order".
// Every Vec2 is a range [least, most] from which each particle draws. Lengths follow the node's scale.
//
// Only births are recorded. Where a particle is follows from its age and is worked out when it is drawn, so an effect
// that nobody sees costs next to nothing.
class ParticleSystem : public Drawable {
public:
    // --- When ---
    bool autoPlay = true;  // plays when switched on; false also holds back the emitters below
    bool loop = false;
    bool prewarm = false;  // starts as if it had been playing for a long time
    float delay = 0;
    float duration = 1;     // of one pass
    float rate = 0;         // particles a second
    float ratePerUnit = 0;  // particles for each unit the node travels: a trail, with `worldSpace`
    std::vector<ParticleBurst> bursts;
    Vec2 lifetime{1};

    // --- Where, and how they move ---
    EmitterShape shape = EmitterShape::Point;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};              // full size
    bool worldSpace = false;  // particles stay behind when the node moves
    Vec2 speed{0};            // along the shape's direction
    Vec3 velocity{0};         // added to that, in the node's axes
    float gravity = 0;        // units a second squared, down the world's y; negative rises
    float drag = 0;           // speed falls by the factor exp(-drag * seconds)
    float orbit = 0;          // degrees a second about the node's y axis
    float sway = 0;           // how far a particle wanders from side to side, as a snowflake does

    // --- How they look ---
    ParticleFacing facing = ParticleFacing::Camera;
    ModelFile model;            // a static model in place of the picture, scaled by the size and turned about y
    Vec2 size{1};               // the width
    float aspect = 1;           // height over width
    float stretch = 0;          // when stretched: extra length, in seconds of flight
    Vec2 rotation{0};           // degrees
    Vec2 spin{0};               // degrees a second
    std::vector<Color> colors;  // each particle draws one, which multiplies "color"
    // Factors at evenly spaced moments from birth to death, with straight lines between.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    // These act on the emitters below too. Play starts a pass afresh, but leaves a running loop alone.
    void Play();
    // Living particles see out their time.
    void Stop();

    // Of this emitter alone.
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Collect(DrawList& list) const override;

private:
    struct Particle {
        double birth;  // on the emitter's clock
        float lifetime;
        std::uint32_t seed;
        // The node's placement at birth.
        Vec3 origin;
        Quat orientation;
    };
    struct Flight;

    void Start();
    bool IsHeldBack() const;
    void EmitUpTo(double moment);
    void EmitAlongPath(float seconds);
    void Spawn(double birth, const Vec3& origin);
    Flight Follow(const Particle& particle, const Mat4& placement, float scale) const;
    void AddPicture(DrawList& list, const Rect& uv, const Flight& flight) const;

    std::vector<Particle> particles;
    double clock = 0;
    double startedAt = 0;    // when the first pass begins, after the delay
    double emittedUpTo = 0;  // in seconds from `startedAt`
    bool emitting = false;
    bool hasLastPosition = false;
    Vec3 lastPosition{0};
    float travelled = 0;
};

}  // namespace engine
