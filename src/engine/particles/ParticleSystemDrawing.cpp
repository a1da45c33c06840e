/*
 * Turns the recorded births into pictures or models. For each particle, Collect has Follow work
 * out place, speed, size and color from its age and seed, then passes the result to AddPicture or
 * adds a model. Nothing is kept from frame to frame: the seed repeats the same random draws each
 * time, so the order of those draws must not depend on the particle's age.
 */
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// In the emitter's own axes, before any placement. The direction has length 1, so that `speed`
// alone sets how fast the particle flies.
struct Launch {
    Vec3 position;
    Vec3 direction;
};

Launch DrawLaunch(const ParticleSystem& system, RandomGenerator& random) {
    const float bearing = random.Value() * 2 * kPi;
    const Vec3 outward{std::cos(bearing), 0, std::sin(bearing)};
    const float share = random.Value();
    switch (system.shape) {
        case EmitterShape::Disc:
            // The square root spreads particles evenly over the area. A share of 0.25 gives half
            // the radius, and the disc within that holds a quarter of the area.
            return {outward * (system.radius * std::sqrt(share)), outward};
        case EmitterShape::Ring:
            return {outward * system.radius, outward};
        case EmitterShape::Cone: {
            // The same spreading for the angle: with 25 degrees, a draw of 0.25 tilts by 12.5.
            const float tilt = system.angle * kDegToRad * std::sqrt(random.Value());
            return {outward * (system.radius * std::sqrt(share)), outward * std::sin(tilt) + kUp * std::cos(tilt)};
        }
        case EmitterShape::Box:
            return {(Vec3{share, random.Value(), random.Value()} - 0.5f) * system.box, kUp};
        default: {
            // Equal steps of height cut equal areas from a sphere, so an even draw of height gives
            // even directions.
            const float height = random.Range(system.shape == EmitterShape::Hemisphere ? 0.0f : -1.0f, 1.0f);
            const Vec3 direction = outward * std::sqrt(1 - height * height) + kUp * height;
            // The cube root does for volume what the square root does for area: a share of 0.125
            // gives half the radius.
            const float distance = system.shape == EmitterShape::Point ? 0 : system.radius * std::cbrt(share);
            return {direction * distance, direction};
        }
    }
}

// Expects a share from 0 to 1. With three keys, 0.75 falls at place 1.5, halfway between the
// second and the third. At 1 the next key is held to the last, and a single key is constant.
template <class T>
T AlongCurve(const std::vector<T>& keys, float share, const T& absent) {
    if (keys.empty()) return absent;
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - static_cast<float>(key));
}

}  // namespace

// A particle at this moment, in the world.
struct ParticleSystem::Flight {
    Vec3 position;
    Vec3 velocity;
    Vec3 heading;  // the emitter's +z
    float size;
    float radians;
    Color color;
};

ParticleSystem::Flight ParticleSystem::Follow(const Particle& particle, const Mat4& nodePlacement, float scale) const {
    // Seeded afresh on each call. A draw added or removed in the middle changes what every later
    // draw yields, and so the look of existing effects.
    RandomGenerator random(particle.seed);
    const auto draw = [&](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };
    // Subtracted as doubles and only then narrowed, so that ages stay exact on a clock that has
    // run for long.
    const float age = std::max(0.0f, static_cast<float>(clock - particle.birth));

    // Under drag, a start velocity has carried the particle for `coasted` seconds' worth, and gravity for `fallen`.
    const bool slowed = drag > 0.01f;
    const float remaining = slowed ? std::exp(-drag * age) : 1;
    // With a drag of 1 and an age of 1, `remaining` is 0.37, `coasted` 0.63 and `fallen` 0.37;
    // without drag they would be 1, 1 and 0.5. Very small drag counts as none, which keeps these
    // divisions away from zero.
    const float coasted = slowed ? (1 - remaining) / drag : age;
    const float fallen = slowed ? (age - coasted) / drag : age * age / 2;

    const Launch launch = DrawLaunch(*this, random);
    const Vec3 startVelocity = launch.direction * draw(speed) + velocity;
    Vec3 offset = launch.position + startVelocity * coasted;
    Vec3 motion = startVelocity * remaining;
    if (orbit != 0) {
        const Quat turn = AngleAxis(orbit * age, kUp);
        offset = turn * offset;
        // Uses the offset already turned. The second term is the speed of the swing itself: 90
        // degrees a second at 2 units from the axis adds about 3.14 units a second.
        motion = turn * motion + glm::cross(kUp * (orbit * kDegToRad), offset);
    }
    if (sway != 0) {
        const float phase = random.Value() * 2 * kPi;
        const float beat = age * random.Range(1.2f, 2.4f);
        // Not added to `motion`, so a stretched picture does not lean with the sway.
        offset += Vec3{std::sin(phase + beat), 0, std::cos(3 * phase + 0.8f * beat)} * sway;
    }

    // In world space the place and rotation are those at birth, but the scale is the node's
    // present one.
    const Mat4 placement =
        worldSpace ? ComposeMatrix(particle.origin, particle.orientation, Vec3{scale}) : nodePlacement;
    const float share = Clamp01(age / particle.lifetime);
    Flight flight;
    // Gravity is taken off after the placement, so that it pulls down the world's y however the
    // node is turned.
    flight.position = Vec3{placement * Vec4{offset, 1}} - kUp * (gravity * scale * fallen);
    flight.velocity = Vec3{placement * Vec4{motion, 0}} - kUp * (gravity * scale * coasted);
    flight.heading = Vec3{placement[2]};
    flight.size = draw(size) * scale * AlongCurve(sizeOverLife, share, 1.0f);
    flight.radians = draw(rotation) * kDegToRad;
    flight.radians += draw(spin) * age * kDegToRad;
    flight.color = material.color * AlongCurve(colorOverLife, share, kWhite);
    // Drawn last, so that giving an effect colors leaves its other random traits as they were.
    if (!colors.empty()) flight.color = flight.color * colors[random.Next() % colors.size()];
    return flight;
}

void ParticleSystem::AddPicture(DrawList& list, const Rect& uv, const Flight& flight) const {
    const View& view = list.GetView();
    const float halfWidth = flight.size / 2;
    float halfHeight = halfWidth * aspect;
    Vec3 center = flight.position;
    Vec3 across = view.right;
    Vec3 upward = view.up;
    float radians = flight.radians;

    if (facing == ParticleFacing::Stretched) {
        const Vec3 side = Normalize(glm::cross(flight.velocity, view.DirectionTo(center)));
        // There is no side when the particle is at rest or flies straight along the line of sight.
        // The picture then keeps the view's axes.
        if (side != Vec3{0}) {
            across = side;
            upward = Normalize(flight.velocity);
        }
        // Half at each end: at 10 units a second, a stretch of 0.1 makes the picture 1 unit
        // longer.
        halfHeight += Length(flight.velocity) * stretch / 2;
        radians = 0;
    } else if (facing == ParticleFacing::Ground) {
        const Vec3 heading = Normalize(Horizontal(flight.heading));
        // An emitter whose +z points straight up or down has no heading on the ground.
        upward = heading == Vec3{0} ? kForward : heading;
        across = glm::cross(kUp, upward);
    } else if (facing == ParticleFacing::Upright) {
        across = Normalize(Horizontal(view.right));
        upward = kUp;
        center.y += halfHeight;
    }
    // The two halves together are never less than the half diagonal, so the sphere covers the quad
    // at any rotation.
    if (!list.Sees(center, halfWidth + halfHeight)) return;

    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    list.AddQuad(uv, center, (across * cosine - upward * sine) * halfWidth,
                 (upward * cosine + across * sine) * halfHeight, Premultiply(flight.color, material.additive));
}

void ParticleSystem::Collect(DrawList& list) const {
    if (particles.empty()) return;
    const Mat4 placement = GetNode().DrawMatrix();
    const float scale = LargestScale(placement);

    ImagePart part = Atlas::White();
    if (!model) {
        const Vec3 center{placement[3]};
        if (material.texture) {
            // The widest that a particle can get, since one picture size has to serve them all.
            const float largest = size.y * scale * (sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife));
            const float pixels = largest * list.GetView().PixelsPerUnitAt(center);
            part = Pictures::Get(material.texture, pixels / Pictures::Info(material.texture).size.x);
        }
        list.BeginRun(part.image, order, center);
    }

    for (const Particle& particle : particles) {
        const Flight flight = Follow(particle, placement, scale);
        if (flight.color.a < 1.0f / 255 || flight.size <= 0) continue;
        if (model) {
            // A heading along +z gives 0 and one along +x gives 90 degrees.
            const float yaw = std::atan2(flight.heading.x, flight.heading.z) + flight.radians;
            const Vec3 stretched = Vec3{1, aspect, 1} * flight.size;
            list.AddModel(LoadModel(model), ComposeMatrix(flight.position, AngleAxis(yaw * kRadToDeg, kUp), stretched),
                          material, flight.color);
        } else {
            AddPicture(list, part.uv, flight);
        }
    }
}

}  // namespace engine
