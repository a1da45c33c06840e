#pragma once

#include "engine/core/Math.h"

namespace engine {

class DrawList;

// Marks in world space for the authoring layer. They are made in Component::OnDebugDraw and last for one picture.
namespace DebugDraw {

void Line(const Vec3& from, const Vec3& to, const Color& color = kWhite);
void WireSphere(const Vec3& center, float radius, const Color& color = kWhite);
void Sphere(const Vec3& center, float radius, const Color& color = kWhite);

// For the renderer: asks the components for their marks.
void Collect(DrawList& list);

}  // namespace DebugDraw
}  // namespace engine
