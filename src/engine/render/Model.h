#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/core/Assets.h"
#include "engine/render/Image.h"

namespace engine {

// A box along the axes; empty until it is grown.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    void Grow(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 HalfSize() const { return (max - min) * 0.5f; }
    // From 0 to 7.
    Vec3 Corner(int i) const { return {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z}; }
};

struct ModelVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
    float joint = 0;
};

// Triangles of one material. Their fronts are wound clockwise.
struct ModelPart {
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    std::string texture;  // the bytes of a picture file, decoded only for drawing
    bool repeatTexture = false;
    bool unlit = false;
    bool transparent = false;
    bool doubleSided = false;
};

struct Joint {
    std::string name;
    int parent = -1;  // always earlier in the list
    JointPose rest;
    Bounds bounds;  // of its vertices
};

// A model in game space. One with joints is a figure: each of its vertices follows one joint and is given in that
// joint's space.
struct Model {
    static constexpr std::size_t kMostJoints = 64;

    std::string name;
    // Different for every model loaded in a run, so that a new model is never mistaken for one let go before it at
    // the same address; 0 for the shapes made in code, which stay.
    std::uint64_t serial = 0;
    std::vector<ModelPart> parts;
    // A figure may also come coarser, for when it stands only a few pixels tall: from mesh nodes named with ".far".
    std::vector<ModelPart> farParts;
    std::vector<Joint> joints;
    std::vector<Clip> clips;
    Bounds bounds;  // at rest

    bool IsFigure() const { return !joints.empty(); }
};

// Loads a model on first use. Throws a ContentError that names the file. It is kept until a scene load finds it held
// by nothing: whoever keeps it past the current frame holds it through ShareModel.
const Model& LoadModel(const ModelFile& file);
std::shared_ptr<const Model> ShareModel(const ModelFile& file);

// Lets go of the models that nothing holds and that are not among `named`; called once the old scene of a load has
// gone, with the models that the new one names.
void ForgetUnheldModels(const std::unordered_set<std::string>& named);
// Whether the model of that serial is still loaded.
bool IsModelLoaded(std::uint64_t serial);

}  // namespace engine
