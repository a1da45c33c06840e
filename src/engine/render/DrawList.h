#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Model.h"
#include "engine/render/Pictures.h"

namespace engine {

class Camera;

// Where a picture is taken from.
struct View {
    Mat4 viewProjection{1};
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    bool perspective = false;
    float pixelsPerUnit = 1;  // with perspective, at distance 1

    static View Through(const Camera& camera);

    float DepthOf(const Vec3& point) const { return glm::dot(point - position, forward); }
    float PixelsPerUnitAt(const Vec3& point) const {
        return perspective ? pixelsPerUnit / std::max(DepthOf(point), 1.0f) : pixelsPerUnit;
    }
    Vec3 DirectionTo(const Vec3& point) const { return perspective ? Normalize(point - position) : forward; }
    // The same place and scale, turned square to the viewer.
    Mat4 Facing(const Mat4& placement) const;
};

// The top three rows of a placement matrix, as the shaders read it.
struct PackedMatrix {
    Vec4 rows[3];

    static PackedMatrix Of(const Mat4& m) {
        return {{{m[0].x, m[1].x, m[2].x, m[3].x}, {m[0].y, m[1].y, m[2].y, m[3].y}, {m[0].z, m[1].z, m[2].z, m[3].z}}};
    }
    Vec3 Apply(const Vec3& point) const {
        const Vec4 p{point, 1};
        return {glm::dot(rows[0], p), glm::dot(rows[1], p), glm::dot(rows[2], p)};
    }
};

// The colour is multiplied by its alpha, so that light to be added is simply a colour with alpha 0, and covering and
// glowing things share a draw call.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
};

inline Pixel Premultiply(const Color& color, bool additive = false) {
    const float alpha = Clamp01(color.a);
    return Pixel::Of({color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha});
}

// What one view shows in one frame, gathered from drawables without GL: models in batches of instances, and flat
// transparent triangles in runs that are sorted before drawing.
class DrawList {
public:
    static constexpr int kShadowOrder = -1;
    // A figure whose box at rest is shorter than this on screen is drawn with its coarse mesh, if it has one. The
    // board's soldiers and a battle seen whole on a screen 960 pixels tall are below it, a close look at a hero is not.
    static constexpr float kFarFigurePixels = 64;

    struct Instance {
        PackedMatrix placement;
        Vec4 color;
        float firstJoint;
        float depth;
        Vec2 crop{0};  // moves the instance across the picture, by this times w in clip space
    };
    // Kept from frame to frame, but for those of a model let go, which the serial tells without reading it.
    struct Batch {
        const Model* model;
        std::uint64_t serial;
        const ModelPart* part;
        Picture texture;
        bool unlit;
        bool transparent;
        bool additive;
        std::vector<Instance> instances;
    };
    // What places a figure's joints, when they are wanted.
    class JointSource {
    public:
        // Into `placements`, one for each of the model's joints, for the figure at `placement`.
        virtual void PlaceJoints(const Mat4& placement, std::span<Mat4> placements) const = 0;

    protected:
        ~JointSource() = default;
    };
    // An opaque soldier of a drawable, left for Impostors to place: see Reset. It has no joints until
    // PlaceJointsOf, and until then a firstJoint below 0.
    struct FarFigure {
        std::uint64_t owner;
        const Model* model;
        const Material* material;
        const std::vector<ModelPart>* parts;  // coarse or whole, as PartsFor chose
        const JointSource* source;
        Mat4 placement;
        Instance instance;
    };
    // Whole pixels from the bottom left of a picture.
    struct PixelBox {
        Int2 corner{0};
        Int2 size{0};
    };
    struct Run {
        std::shared_ptr<const Image> image;
        int order;
        float depth;
        bool onTop;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    // Empties the list and keeps its memory. With `farFigures`, an opaque figure that has an owner and a coarse mesh,
    // such as a soldier, waits in FarFigures() for Impostors to place it in the list (see TakesFarFigure), whether it
    // is drawn with that mesh or whole.
    void Reset(const View& newView, bool farFigures = false);
    const View& GetView() const { return view; }

    bool Sees(const Vec3& center, float radius) const;
    bool Sees(const Bounds& box, const Mat4& placement) const;
    // The parts to draw the model with, at that placement.
    const std::vector<ModelPart>& PartsFor(const Model& model, const Mat4& placement) const;

    // A figure needs the world placement of each of its joints.
    void AddModel(const Model& model, const Mat4& placement, const Material& material, const Color& color,
                  std::span<const Mat4> jointPlacements = {});
    // Whether the figure is to wait as a far figure, with `owner` naming what draws it from frame to frame; then
    // AddFarFigure, and its joints are placed by `source` only if they are wanted.
    bool TakesFarFigure(const Model& model, const Mat4& placement, const Material& material, const Color& color,
                        std::uint64_t owner) const;
    void AddFarFigure(const Model& model, const Mat4& placement, const Material& material, const Color& color,
                      std::uint64_t owner, const JointSource& source);
    // Places a waiting far figure's joints, once.
    void PlaceJointsOf(FarFigure& figure);
    // Where a far figure has been left to wait, with its joints placed unless it is drawn from its picture: drawn as
    // its triangles after all, into the impostor sheet being painted (moved by `crop`), or as a picture from impostor
    // sheet `sheet`, with depths in clip space at its bottom and top edges.
    void AddAsTriangles(const FarFigure& figure);
    void AddToSheet(const FarFigure& figure, Vec2 crop);
    void AddImpostor(const PixelBox& onScreen, int sheet, Int2 inSheet, Vec2 depths, Int2 screen);
    // The pixels that the figure's joints cover in a picture of size `screen`, with one to spare all round; empty
    // when some of it is behind the viewer.
    PixelBox ScreenBox(const FarFigure& figure, Int2 screen) const;
    // Clip space of a point, with w.
    Vec4 Clip(const Vec3& point) const { return view.viewProjection * Vec4{point, 1}; }
    void AddShadow(const Vec3& center, float radius, float strength);

    // The triangles that follow are of this image, and are sorted as one thing that stands at `center`.
    void BeginRun(const std::shared_ptr<const Image>& image, int order, const Vec3& center, bool onTop = false);
    void AddTriangle(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c);
    // `across` and `upward` lead from the centre to the middles of the picture's right and top edges.
    void AddQuad(const Rect& uv, const Vec3& center, const Vec3& across, const Vec3& upward, Pixel color);
    // A plain band that faces the viewer; the run must be of the atlas's white.
    void AddLine(const Vec3& from, const Vec3& to, float width, Pixel color);

    // Puts everything in the order in which it is to be drawn.
    void Sort();
    // What the content covers, in clip space without depth.
    Rect Extent() const;

    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<Batch>& SheetBatches() const { return sheetBatches; }
    std::vector<FarFigure>& FarFigures() { return farFigures; }
    // For each impostor sheet, two triangles an impostor: positions in clip space, uv in the sheet's pixels.
    const std::vector<std::vector<FlatVertex>>& ImpostorVertices() const { return impostorVertices; }
    const std::vector<PackedMatrix>& Joints() const { return joints; }
    const std::vector<Run>& Runs() const { return runs; }
    const std::vector<FlatVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

private:
    static Batch& BatchFor(std::vector<Batch>& list, const Model& model, const ModelPart& part,
                           const Material& material, bool transparent);

    View view;
    Vec4 planes[5];
    bool takesFarFigures = false;
    std::vector<Batch> batches;
    std::vector<Batch> sheetBatches;
    std::vector<FarFigure> farFigures;
    std::vector<std::vector<FlatVertex>> impostorVertices;
    std::vector<PackedMatrix> joints;
    std::vector<Run> runs;
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> sortedIndices;
};

// The largest stretch along the matrix's axes.
float LargestScale(const Mat4& placement);

}  // namespace engine
