#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace engine {

struct Model;

// Shows a glTF model: scenery, a prop, or a figure posed by the animator on the same node.
//     "ModelRenderer": {"model": "units/Shield", "material": {"texture": "palettes/red"}, "shadowRadius": 0.55}
class ModelRenderer : public Drawable, private DrawList::JointSource {
public:
    ModelFile model;
    // A soft round shadow on the ground (y 0) below the node, in local units; 0 for none.
    float shadowRadius = 0;
    // Nodes that each stand for the joint of their own name: the node's local scale multiplies the joint's, and its
    // local position is added to the joint's.
    std::vector<Ref<Node>> joints;

    // Kept by the animator.
    Pose pose;

    // Loaded on first use. Throws a ContentError that names the file.
    const Model& GetModel() const;

    void Describe(Fields& fields) override;
    void Collect(DrawList& list) const override;

private:
    void PlaceJoints(const Mat4& placement, std::span<Mat4> placements) const override;

    mutable std::shared_ptr<const Model> loaded;
    mutable ModelFile loadedFrom;
};

}  // namespace engine
