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

    // Needs a cleared depth buffer, and a sorted list.
    void Paint(const DrawList& list, const Illumination& illumination, const Mat4& viewProjection);

    // Flat triangles are loaded once and then drawn range by range, blended and from both sides.
    void LoadFlat(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
    void BeginFlat(const Mat4& viewProjection);
    void PaintFlat(const std::shared_ptr<const Image>& image, std::size_t firstIndex, std::size_t indexCount);
    void PaintFlat(const Target& source, std::size_t firstIndex, std::size_t indexCount);

    // Fills the viewport with the finished form of a picture of the world.
    void Finish(const Target& world, const PostProfile& profile);

    // Answers the draw calls and triangles since the last time.
    Counts EndFrame();

private:
    void LoadJoints(const std::vector<PackedMatrix>& joints);
    void PaintModels(const DrawList& list, bool transparent, const Illumination& illumination,
                     const Mat4& viewProjection);
    Program& ModelProgram(bool figure, bool lit, bool lamps, bool textured);
    void PaintRuns(std::span<const DrawList::Run> runs, const Mat4& viewProjection);
    void PaintFlatRange(std::size_t firstIndex, std::size_t indexCount);

    Resources resources;
    Program flatProgram{"flat", ""};
    std::map<bool, Program> finishPrograms;
    std::map<std::array<bool, 4>, Program> modelPrograms;

    VertexArray flatLayout;
    Buffer flatVertices;
    Buffer flatIndices;
    VertexArray noLayout;
    Buffer instances;
    Texture jointTexture;
    GLsizei jointRows = 0;
    Counts counts;
};

}  // namespace engine::gl
