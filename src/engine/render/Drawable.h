#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// How a surface looks. It is a value: every drawable has its own.
struct Material {
    Color color = kWhite;  // multiplies the surface; an alpha below 1 makes it transparent
    Picture texture;       // on a model it replaces the file's own; an animated figure takes it as its palette
    float brightness = 1;  // multiplies the colour: at 2, mid grey leaves the surface as it is
    bool unlit = false;
    bool additive = false;  // adds light in place of covering what is behind

    void Describe(Fields& fields);
};

// Base of every component that shows something. SetEnabled(false) hides it. Drawables hold no GL and cost nothing
// while nothing is drawn. One on the layer "UI", or below a node that is, is not part of the world: it shows only
// where a Canvas places it.
class Drawable : public Component, public ActiveSet<Drawable> {
public:
    Material material;
    // Transparent things are drawn by rising order, and within an order from far to near. Shadows are at -1, so
    // marks on the ground want less.
    int order = 0;

    const Color& GetColor() const { return material.color; }
    void SetColor(const Color& color) { material.color = color; }

    bool IsInWorld() const;

    // Adds the present look to a frame.
    virtual void Collect(DrawList& list) const = 0;

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace engine
