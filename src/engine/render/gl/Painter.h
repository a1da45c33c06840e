#pragma once

#include <map>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Illumination.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Resources.h"

namespace engine::gl {

// Makes the draw calls, into whichever framebuffer and viewport are set.
class Painter {
public:
    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
    };

    Painter();

    // Needs a cleared depth buffer, and a sorted list. Impostors are read from `sheets`, one for each of the list's.
    void Paint(const DrawList& list, const Illumination& illumination, const Mat4& viewProjection,
               std::span<const Target> sheets = {});
    // The list's figures for the impostor sheet, into the bound sheet. `cropScale` maps the screen's clip space to
    // the sheet's, pixel for pixel.
    void PaintSheet(const DrawList& list, const Illumination& illumination, const Mat4& viewProjection, Vec2 cropScale);

    // Flat triangles are loaded once and then drawn range by range, blended and from both sides.
    void LoadFlat(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
    void BeginFlat(const Mat4& viewProjection);
    void PaintFlat(const std::shared_ptr<const Image>& image, std::size_t firstIndex, std::size_t indexCount);
    void PaintFlat(const Target& source, std::size_t firstIndex, std::size_t indexCount);

    // Lets the impostor sheets that the list reads, painted in earlier frames, be read in this one. A software
    // rasteriser finishes whatever is pending before a picture it has drawn is first read, which costs nothing before
    // the frame has begun.
    void PrepareToRead(const DrawList& list, std::span<const Target> sheets);

    // Fills the viewport with the finished form of a picture of the world.
    void Finish(const Target& world, const PostProfile& profile);

    // Answers the draw calls and triangles since the last time.
    Counts EndFrame();

private:
    void LoadJoints(const std::vector<PackedMatrix>& joints);
    void PaintModels(const std::vector<DrawList::Batch>& batches, bool transparent, const Illumination& illumination,
                     const Mat4& viewProjection, Vec2 cropScale = Vec2{1}, bool aboveGround = false);
    void PaintImpostors(const DrawList& list, std::span<const Target> sheets);
    void BindImpostorSheet(const Target& sheet);
    Program& ModelProgram(bool figure, bool lit, bool lamps, bool textured, bool aboveGround);
    void PaintRuns(std::span<const DrawList::Run> runs, const Mat4& viewProjection);
    void PaintFlatRange(std::size_t firstIndex, std::size_t indexCount);

    Resources resources;
    Program flatProgram{"flat", ""};
    Program impostorProgram{"impostor", ""};
    std::map<bool, Program> finishPrograms;
    std::map<std::array<bool, 5>, Program> modelPrograms;

    VertexArray flatLayout;
    Buffer flatVertices;
    Buffer flatIndices;
    VertexArray noLayout;
    Buffer instances;
    VertexArray impostorLayout;
    Buffer impostorVertices;
    Texture jointTexture;
    Sampler pixelForPixel;  // the world's picture as the finishing pass reads it
    GLsizei jointRows = 0;
    const DrawList* jointsOf = nullptr;  // whose joints the texture holds this frame
    Counts counts;
};

}  // namespace engine::gl
