/*
 * Gathers what one view shows in a frame and puts it in drawing order. Reset comes first, since it
 * takes the view that culling, depths and the choice of mesh rest on, and empties the last frame's
 * content. Models then become instances in batches, with their joints in one shared array that the
 * instances index, while flat triangles go into the run begun last. Far figures wait in a list of
 * their own until they are added as triangles, to a sheet or as an impostor. Sort follows the
 * adding, as it rearranges batches, instances and indices.
 */
#include "engine/render/DrawList.h"

#include <tuple>

#include <glm/matrix.hpp>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kShadowHeight = 0.04f;
// Of w in clip space: nearer than this, a figure's picture is not worth making.
constexpr float kNearestImpostor = 0.05f;
constexpr Color kShadowColor{0.07f, 0.09f, 0.20f, 0.42f};

struct ShadowPicture {
    ShadowPicture() {
        constexpr int kSide = 32;
        Image image(Int2{kSide});
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Pixel centres map to -1..1: x = 0 gives -0.97 and x = 16 gives 0.03. Alpha is
                // full up to distance 0.45 and reaches 0 at 1, so the corners, at about 1.37, are
                // clear.
                const float distance = glm::length((Vec2{x, y} + 0.5f) * (2.0f / kSide) - 1.0f);
                image.Set(x, y, Pixel::Of(kWhite.WithAlpha(1 - glm::smoothstep(0.45f, 1.0f, distance))));
            }
        }
        part = Atlas::Add(image);
    }

    ImagePart part;
};

}  // namespace

View View::Through(const Camera& camera) {
    const Quat rotation = camera.GetNode().Rotation();
    return {.viewProjection = camera.ViewProjection(),
            .position = camera.GetNode().Position(),
            .right = rotation * kRight,
            .up = rotation * kUp,
            .forward = rotation * kForward,
            .perspective = true,
            .pixelsPerUnit = static_cast<float>(Screen::Height()) / 2 / camera.HalfExtent().y};
}

// Takes the viewer's axes, stretched by the lengths of the matching columns, so the rotation is
// dropped while size and position stay.
Mat4 View::Facing(const Mat4& placement) const {
    return {Vec4{right * glm::length(placement[0]), 0}, Vec4{up * glm::length(placement[1]), 0},
            Vec4{forward * glm::length(placement[2]), 0}, placement[3]};
}

float LargestScale(const Mat4& placement) {
    return std::sqrt(std::max({glm::dot(placement[0], placement[0]), glm::dot(placement[1], placement[1]),
                               glm::dot(placement[2], placement[2])}));
}

void DrawList::Reset(const View& newView, bool withFarFigures) {
    view = newView;
    takesFarFigures = withFarFigures;
    const Mat4 rows = glm::transpose(view.viewProjection);
    // In clip space a visible point has x and y between -w and w, and z up to w; the sums below
    // turn these conditions into planes. There is no plane for z above -w.
    const Vec4 sides[] = {rows[0], -rows[0], rows[1], -rows[1], -rows[2]};
    for (std::size_t i = 0; i < std::size(planes); ++i) {
        const Vec4 plane = rows[3] + sides[i];
        // With a normal of length 1, the dot product with a point is a distance in world units,
        // which the sphere test compares with its radius.
        planes[i] = plane / glm::length(Vec3{plane});
    }

    for (std::vector<Batch>* list : {&batches, &sheetBatches}) {
        // Has to run before the clearing below, which would make every batch look unused. A batch
        // that got no instance in the last frame goes; the others keep their instance storage.
        std::erase_if(*list,
                      [](const Batch& batch) { return batch.instances.empty() || !IsModelLoaded(batch.serial); });
        for (Batch& batch : *list) batch.instances.clear();
    }
    farFigures.clear();
    for (std::vector<FlatVertex>& sheet : impostorVertices) sheet.clear();
    joints.clear();
    runs.clear();
    vertices.clear();
    indices.clear();
}

bool DrawList::Sees(const Vec3& center, float radius) const {
    // Rejects a sphere when it lies wholly outside one plane, so one near a corner of the view can
    // pass without being visible.
    return std::ranges::all_of(planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4{center, 1}) >= -radius; });
}

bool DrawList::Sees(const Bounds& box, const Mat4& placement) const {
    return std::ranges::all_of(planes, [&](const Vec4& worldPlane) {
        // With the vector on the left, the product is the plane in the box's own space, so the box
        // need not be transformed. The right side below is the box's reach along the normal: half
        // size (1, 2, 1) and normal (0.6, 0.8, 0) reach 2.2.
        const Vec4 plane = worldPlane * placement;
        return glm::dot(plane, Vec4{box.Center(), 1}) >= -glm::dot(glm::abs(Vec3{plane}), box.HalfSize());
    });
}

const std::vector<ModelPart>& DrawList::PartsFor(const Model& model, const Mat4& placement) const {
    if (model.farParts.empty()) return model.parts;
    // Take a model 2 units high at scale 1, with 960 pixels per unit at distance 1: at distance 40
    // it is 48 pixels high and gets the coarse parts, at distance 20 it is 96 and stays whole.
    const float height = (model.bounds.max.y - model.bounds.min.y) * LargestScale(placement);
    return height * view.PixelsPerUnitAt(Vec3{placement[3]}) < kFarFigurePixels ? model.farParts : model.parts;
}

// The returned reference holds until the next batch is added to the same list, as growth may move
// the batches.
DrawList::Batch& DrawList::BatchFor(std::vector<Batch>& list, const Model& model, const ModelPart& part,
                                    const Material& material, bool transparent) {
    const bool unlit = part.unlit || material.unlit;
    for (Batch& batch : list) {
        // A part is told by its address, so callers pass parts from the model's own vectors and
        // not copies. The serial keeps a new model at a reused address out of an old batch.
        if (batch.part == &part && batch.serial == model.serial && batch.unlit == unlit &&
            batch.transparent == transparent && batch.additive == material.additive &&
            batch.texture == material.texture) {
            return batch;
        }
    }
    return list.emplace_back(
        Batch{&model, model.serial, &part, material.texture, unlit, transparent, material.additive});
}

void DrawList::AddModel(const Model& model, const Mat4& placement, const Material& material, const Color& color,
                        std::span<const Mat4> jointPlacements) {
    // The joint count must match, or the instance would index placements that belong to another
    // figure.
    if (color.a <= 0 || jointPlacements.size() != model.joints.size()) return;
    // firstJoint is the array's size before the joints go in, so this comes before the loop that
    // appends them.
    const Instance instance{PackedMatrix::Of(placement),
                            {Vec3{color.r, color.g, color.b} * material.brightness, color.a},
                            static_cast<float>(joints.size()),
                            view.DepthOf(Vec3{placement[3]})};
    for (const Mat4& joint : jointPlacements) joints.push_back(PackedMatrix::Of(joint));

    for (const ModelPart& part : PartsFor(model, placement)) {
        // Figures skip this test, since a part's box does not follow the joints.
        if (!model.IsFigure() && !Sees(part.bounds, placement)) continue;
        const bool transparent = part.transparent || material.additive || color.a < 1;
        BatchFor(batches, model, part, material, transparent).instances.push_back(instance);
    }
}

// A picture of a figure covers what is behind it, so only an opaque figure can stand in one. Those with a coarse mesh
// are the many soldiers; the few heroes, who have none, are always drawn as triangles.
bool DrawList::TakesFarFigure(const Model& model, const Mat4& placement, const Material& material, const Color& color,
                              std::uint64_t owner) const {
    if (!takesFarFigures || owner == 0 || model.farParts.empty() || color.a < 1 || material.additive) return false;
    return std::ranges::none_of(PartsFor(model, placement), &ModelPart::transparent);
}

void DrawList::AddFarFigure(const Model& model, const Mat4& placement, const Material& material, const Color& color,
                            std::uint64_t owner, const JointSource& source) {
    // Keeps pointers to the model, material and source, so these must outlive the wait. The parts
    // are chosen here, once.
    farFigures.push_back({owner, &model, &material, &PartsFor(model, placement), &source, placement,
                          Instance{PackedMatrix::Of(placement),
                                   {Vec3{color.r, color.g, color.b} * material.brightness, color.a},
                                   -1,
                                   view.DepthOf(Vec3{placement[3]})}});
}

void DrawList::PlaceJointsOf(FarFigure& figure) {
    if (figure.instance.firstJoint >= 0) return;
    // The array on the stack sets a precondition: the model has at most kMostJoints joints.
    Mat4 room[Model::kMostJoints];
    const std::span<Mat4> placements(room, figure.model->joints.size());
    figure.source->PlaceJoints(figure.placement, placements);
    figure.instance.firstJoint = static_cast<float>(joints.size());
    for (const Mat4& joint : placements) joints.push_back(PackedMatrix::Of(joint));
}

// The joints must be placed first, as the instance is copied with its firstJoint. The batches can
// be opaque because TakesFarFigure turns transparent figures away.
void DrawList::AddAsTriangles(const FarFigure& figure) {
    for (const ModelPart& part : *figure.parts) {
        BatchFor(batches, *figure.model, part, *figure.material, false).instances.push_back(figure.instance);
    }
}

void DrawList::AddToSheet(const FarFigure& figure, Vec2 crop) {
    // A copy, so that the crop stays out of the waiting figure; both use the same joints.
    Instance instance = figure.instance;
    instance.crop = crop;
    for (const ModelPart& part : *figure.parts) {
        BatchFor(sheetBatches, *figure.model, part, *figure.material, false).instances.push_back(instance);
    }
}

void DrawList::AddImpostor(const PixelBox& onScreen, int sheet, Int2 inSheet, Vec2 depths, Int2 screen) {
    // From pixels to clip space: on a screen 960 wide, 240 becomes 240 * 2 / 960 - 1 = -0.5.
    const Vec2 low = Vec2{onScreen.corner} * 2.0f / Vec2{screen} - 1.0f;
    const Vec2 high = Vec2{onScreen.corner + onScreen.size} * 2.0f / Vec2{screen} - 1.0f;
    const Vec2 from{inSheet};
    const Vec2 to{inSheet + onScreen.size};
    const FlatVertex corners[] = {{{low.x, low.y, depths.x}, from, Pixel::Of(kWhite)},
                                  {{high.x, low.y, depths.x}, {to.x, from.y}, Pixel::Of(kWhite)},
                                  {{high.x, high.y, depths.y}, to, Pixel::Of(kWhite)},
                                  {{low.x, high.y, depths.y}, {from.x, to.y}, Pixel::Of(kWhite)}};
    // Sheets may come in any order: sheet 2 with one sheet present makes three, the middle one
    // empty.
    if (std::cmp_greater_equal(sheet, impostorVertices.size())) impostorVertices.resize(sheet + 1);
    for (const int corner : {0, 1, 2, 0, 2, 3}) impostorVertices[sheet].push_back(corners[corner]);
}

DrawList::PixelBox DrawList::ScreenBox(const FarFigure& figure, Int2 screen) const {
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};
    // Needs placed joints. The slot counts on through the shared array, past joints without a box
    // too.
    auto slot = static_cast<std::size_t>(figure.instance.firstJoint);
    for (const Joint& joint : figure.model->joints) {
        const PackedMatrix& placement = joints[slot++];
        for (int i = 0; i < 8 && !joint.bounds.IsEmpty(); ++i) {
            const Vec4 clip = Clip(placement.Apply(joint.bounds.Corner(i)));
            // Close to the viewer or behind, the division would blow up or flip the point, so one
            // such corner empties the whole box.
            if (clip.w < kNearestImpostor) return {};
            const Vec2 seen = Vec2{clip} / clip.w;
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }
    // No joint had a box; the infinities must not reach the rounding below.
    if (low.x > high.x) return {};
    const Vec2 half = Vec2{screen} / 2.0f;
    // Across a width of 960, -0.5 to 0 is pixels 240 to 480, and 239 to 481 with the spare ones.
    // The box is not cut to the screen.
    const Int2 corner{FloorToInt((low.x + 1) * half.x) - 1, FloorToInt((low.y + 1) * half.y) - 1};
    const Int2 end{CeilToInt((high.x + 1) * half.x) + 1, CeilToInt((high.y + 1) * half.y) + 1};
    return {corner, end - corner};
}

void DrawList::AddShadow(const Vec3& center, float radius, float strength) {
    if (!view.perspective || strength <= 0) return;
    const ImagePart& blob = RunLocal<ShadowPicture>().part;
    // Successive shadows share a run, and so one place in the order; another run in between makes
    // the next shadow start a new one.
    if (runs.empty() || runs.back().order != kShadowOrder || runs.back().image != blob.image) {
        BeginRun(blob.image, kShadowOrder, view.position);
    }
    // The quad lies flat at a fixed height, whatever the height of the centre.
    AddQuad(blob.uv, {center.x, kShadowHeight, center.z}, kRight * radius, kForward * radius,
            Premultiply(kShadowColor.WithAlpha(kShadowColor.a * strength)));
}

void DrawList::BeginRun(const std::shared_ptr<const Image>& image, int order, const Vec3& center, bool onTop) {
    const float depth = view.DepthOf(center);
    // NaN has no place in an ordering and would break Sort, so it counts as 0. The index count
    // starts at 0 and grows with the triangles.
    runs.push_back({image, order, std::isnan(depth) ? 0 : depth, onTop, indices.size(), 0});
}

void DrawList::AddTriangle(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c) {
    for (const FlatVertex& corner : {a, b, c}) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back(corner);
    }
    // Triangles belong to the run begun last, so BeginRun must have been called since Reset.
    runs.back().indexCount += 3;
}

void DrawList::AddQuad(const Rect& uv, const Vec3& center, const Vec3& across, const Vec3& upward, Pixel color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {{center - across + upward, uv.min, color},
                                     {center + across + upward, {uv.max.x, uv.min.y}, color},
                                     {center + across - upward, uv.max, color},
                                     {center - across - upward, {uv.min.x, uv.max.y}, color}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    runs.back().indexCount += 6;
}

void DrawList::AddLine(const Vec3& from, const Vec3& to, float width, Pixel color) {
    const Vec3 middle = (from + to) * 0.5f;
    // Square to both the line and the line of sight, which turns the band's flat side to the
    // viewer. The quad extends both ways from the middle, so its upward is half the line.
    const Vec3 across = Normalize(glm::cross(to - from, view.DirectionTo(middle)));
    AddQuad(Atlas::White().uv, middle, across * (width / 2), to - middle, color);
}

void DrawList::Sort() {
    // Scenery is many pixels and figures are many vertices: with the scenery first, its pixels are being filled while
    // the figures are worked out. Textured ground follows the props that hide some of it.
    const auto rank = [](const Batch& batch) {
        // False sorts before true: opaque before transparent, then scenery before figures, then
        // parts without a texture before textured ones.
        return std::tuple(batch.transparent, batch.model->IsFigure(), !batch.part->texture.empty());
    };
    std::ranges::stable_sort(batches, {}, rank);
    for (Batch& batch : batches) {
        // Opaque instances go near to far, so that near ones can hide later pixels; transparent
        // ones go far to near, to blend over what is behind. Depths 5 and 20 then compare as -5
        // and -20, and 20 comes first.
        const float sign = batch.transparent ? -1 : 1;
        std::ranges::stable_sort(batch.instances, {}, [sign](const Instance& one) { return one.depth * sign; });
    }

    std::ranges::stable_sort(runs, {}, [](const Run& run) { return std::tuple(run.onTop, run.order, -run.depth); });
    sortedIndices.clear();
    // The indices are copied in the new order of the runs, and firstIndex follows: runs of 6 and 3
    // indices that change places start at 3 and 0. Vertices stay where they are, as the indices
    // name them.
    for (Run& run : runs) {
        const auto first = indices.begin() + static_cast<std::ptrdiff_t>(run.firstIndex);
        run.firstIndex = sortedIndices.size();
        sortedIndices.insert(sortedIndices.end(), first, first + static_cast<std::ptrdiff_t>(run.indexCount));
    }
    // Swapping keeps the memory of both buffers for the next frame.
    indices.swap(sortedIndices);
}

Rect DrawList::Extent() const {
    // Starts inverted, so that the first point sets both corners; with no content it stays that
    // way.
    Rect extent{Vec2{kInfinity}, Vec2{-kInfinity}};
    const auto cover = [&](const Vec3& point) {
        const Vec4 clip = view.viewProjection * Vec4{point, 1};
        // The floor on w avoids a division by zero and a flipped sign behind the viewer; such
        // points land far out instead.
        const Vec2 seen = Vec2{clip} / std::max(clip.w, 0.001f);
        extent = {glm::min(extent.min, seen), glm::max(extent.max, seen)};
    };
    const auto coverBox = [&](const Bounds& box, const PackedMatrix& placement) {
        for (int i = 0; i < 8 && !box.IsEmpty(); ++i) cover(placement.Apply(box.Corner(i)));
    };

    for (const FlatVertex& vertex : vertices) cover(vertex.position);
    for (const Batch& batch : batches) {
        for (const Instance& instance : batch.instances) {
            if (!batch.model->IsFigure()) coverBox(batch.part->bounds, instance.placement);
            auto slot = static_cast<std::size_t>(instance.firstJoint);
            for (const Joint& joint : batch.model->joints) coverBox(joint.bounds, joints[slot++]);
        }
    }
    return extent;
}

}  // namespace engine
