/*
 * Adds a node's model, and a round shadow if asked for, to the draw list. Collect loads the model,
 * tests its bounding sphere against the view, and then either hands it over as a far figure, with
 * itself as the source of joints, or places the joints at once. PlaceJoints reads `loaded`
 * directly, so GetModel must have run before it, as it has in Collect.
 */
#include "engine/render/ModelRenderer.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Diagnostics.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// How much further than at rest a figure may reach in any of its clips.
constexpr float kPoseAllowance = 1.3f;

struct PoseScratch {
    std::vector<JointPose> joints;
};

// The product of a placement and a joint's own, without the work that a last row of 0, 0, 0, 1 makes needless.
Mat4 Place(const Mat4& parent, const JointPose& joint) {
    const glm::mat3 turn = glm::mat3_cast(joint.rotation);
    const auto direction = [&](const Vec3& v) { return parent[0] * v.x + parent[1] * v.y + parent[2] * v.z; };
    return {direction(turn[0] * joint.scale.x), direction(turn[1] * joint.scale.y), direction(turn[2] * joint.scale.z),
            direction(joint.position) + parent[3]};
}

}  // namespace

const Model& ModelRenderer::GetModel() const {
    // Compared on each call, so a change of `model` takes effect at the next one. loadedFrom is
    // set only once ShareModel has returned, so a load that throws is tried again.
    if (!loaded || loadedFrom != model) {
        loaded = ShareModel(model);
        loadedFrom = model;
    }
    return *loaded;
}

void ModelRenderer::Describe(Fields& fields) {
    fields("model", model);
    fields("material", material);
    fields("shadowRadius", shadowRadius);
    fields("joints", joints);
}

void ModelRenderer::PlaceJoints(const Mat4& placement, std::span<Mat4> placements) const {
    const std::vector<Joint>& skeleton = loaded->joints;
    std::vector<JointPose>& local = RunLocal<PoseScratch>().joints;
    local.resize(skeleton.size());
    // The scratch list is reused from figure to figure, so every joint goes back to rest before
    // the pose is sampled over it.
    std::ranges::transform(skeleton, local.begin(), &Joint::rest);
    SamplePose(pose, local);

    for (const Ref<Node>& handle : joints) {
        if (!handle) continue;
        const auto joint = std::ranges::find(skeleton, handle->Name(), &Joint::name);
        if (joint == skeleton.end()) throw ContentError(loaded->name + " has no joint \"" + handle->Name() + "\"");
        JointPose& adjusted = local[joint - skeleton.begin()];
        adjusted.position += handle->LocalPosition();
        adjusted.scale *= handle->LocalScale();
    }

    // A parent must come before its children in the skeleton, because its finished placement is
    // read here. A negative parent marks a root, which hangs from the node's own placement.
    for (std::size_t i = 0; i < skeleton.size(); ++i) {
        placements[i] = Place(skeleton[i].parent < 0 ? placement : placements[skeleton[i].parent], local[i]);
    }
}

void ModelRenderer::Collect(DrawList& list) const {
    if (!model) return;
    const Model& shown = GetModel();
    const Mat4 placement = GetNode().DrawMatrix();
    const float scale = LargestScale(placement);
    const float radius = Length(shown.bounds.HalfSize()) * scale;
    if (!list.Sees(Vec3{placement * Vec4{shown.bounds.Center(), 1}}, radius * kPoseAllowance)) return;

    const std::uint64_t id = GetHandle().Id();
    if (list.TakesFarFigure(shown, placement, material, material.color, id)) {
        list.AddFarFigure(shown, placement, material, material.color, id, *this);
    } else {
        Mat4 room[Model::kMostJoints];
        const std::span<Mat4> placements(room, shown.joints.size());
        PlaceJoints(placement, placements);
        list.AddModel(shown, placement, material, material.color, placements);
    }

    if (shadowRadius > 0) {
        // It fades as the model sinks into the ground.
        const float strength = Clamp01(1 + placement[3].y / (shadowRadius * scale)) * material.color.a;
        // With a shadowRadius of 0.5 and a scale of 2, a node at y -0.25 gets three quarters of
        // the strength, and one at -1 or lower none.
        list.AddShadow(Vec3{placement[3]}, shadowRadius * scale, strength);
    }
}

}  // namespace engine
