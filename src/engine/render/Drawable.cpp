/*
 * Lists a material's fields by name, and decides whether a drawable is in the world by walking
 * from its node up through the parents until one is on the interface layer or none is left.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

struct InterfaceLayer {
    Layer layer = LayerByName("UI");
};

}  // namespace

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("texture", texture);
    fields("brightness", brightness);
    fields("unlit", unlit);
    fields("additive", additive);
}

bool Drawable::IsInWorld() const {
    const Layer interface = RunLocal<InterfaceLayer>().layer;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (node->GetLayer() == interface) return false;
    }
    return true;
}

}  // namespace engine
