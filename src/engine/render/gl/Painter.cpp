/*
 * Turns a sorted draw list into GL calls: impostors, opaque models, ground marks, transparent
 * models and the remaining flat runs, in that order. Joint matrices are loaded into a texture on a
 * unit of its own, and flat triangles into buffers that are replaced by each load and drawn by
 * index range. Shader variants are compiled on first use and kept. GL state is shared between the
 * passes, so each sets the tests and blending it depends on, and BeginFlat must come before
 * PaintFlat. EndFrame hands over the counters and forgets whose joints are loaded.
 */
#include "engine/render/gl/Painter.h"

#include <cstddef>

#include <fmt/core.h>

namespace engine::gl {
namespace {

// The joints of all figures in a picture lie in one texture, three texels each.
constexpr int kJointRowShift = 8;
// A power of two, so that an index splits by shift and mask: joint 600 lies in row 2 at place 88,
// its texels starting at 264.
constexpr int kJointsPerRow = 1 << kJointRowShift;
constexpr int kJointTextureUnit = 1;
// A software rasteriser works out vertices on this thread and pixels on others, which begin only at a flush.
// Flushing now and then lets the two overlap, but each flush costs this thread time of its own: at a quarter of this,
// a large battle's frame took about a twentieth more of it. Once the impostors flush as well, flushing after every
// 40,000 indices gained no more than a hundredth, and each frame in flight holds its own memory in the rasteriser:
// a drawn reload then grew by up to 1.7 MB over 200 reloads, where it grows by 0.13 MB at this.
constexpr std::size_t kIndicesPerFlush = 300000;

void SetEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Describes one record per instance at locations 5 to 10: three rows of placement, then colour,
// first joint and crop. The pointers take the buffer bound at the time of the call and are
// recorded in the bound vertex array, so both must be bound before.
void PointInstanceAttributes() {
    using Instance = DrawList::Instance;
    constexpr GLuint kFirst = 5;
    for (GLuint row = 0; row < 3; ++row) {
        PointAttribute(kFirst + row, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, placement) + row * sizeof(Vec4));
    }
    PointAttribute(kFirst + 3, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, color));
    PointAttribute(kFirst + 4, 1, GL_FLOAT, sizeof(Instance), offsetof(Instance, firstJoint));
    PointAttribute(kFirst + 5, 2, GL_FLOAT, sizeof(Instance), offsetof(Instance, crop));
    // A divisor of 1 moves these on once per instance instead of once per vertex.
    for (GLuint location = kFirst; location <= kFirst + 5; ++location) glVertexAttribDivisor(location, 1);
}

void SetIllumination(Program& program, const Illumination& illumination) {
    program.Set("toSun", illumination.toSun);
    program.Set("sunlight", illumination.sunlight);
    program.Set("shade", illumination.shade);
    program.Set("groundLight", illumination.groundLight);
    program.Set("fog", illumination.fog);
    program.Set("lampPlaces", illumination.lampPlaces);
    program.Set("lampColors", illumination.lampColors);
}

// Exposure and tint, then saturation, then contrast about mid grey, as one matrix.
Mat4 GradeMatrix(const PostProfile& profile) {
    // The weights add up to 1, so a grey keeps its value at any saturation.
    const Vec3 brightness{0.30f, 0.59f, 0.11f};
    const Vec3 gain = Vec3{profile.tint.r, profile.tint.g, profile.tint.b} * profile.exposure;
    Mat4 grade{1};
    for (int channel = 0; channel < 3; ++channel) {
        // A column holds what one input channel adds to all three outputs. At saturation 0, red
        // adds 0.30 to each; at 1 it adds only to red.
        Vec3 share{brightness[channel] * (1 - profile.saturation)};
        share[channel] += profile.saturation;
        grade[channel] = {share * gain[channel] * profile.contrast, 0};
    }
    // Keeps mid grey in place: at contrast 1.2 the offset is -0.1, and 0.5 * 1.2 - 0.1 is 0.5
    // again.
    grade[3] = {Vec3{(1 - profile.contrast) / 2}, 1};
    return grade;
}

}  // namespace

Painter::Painter() {
    // A vertex array remembers its attribute pointers and the buffer behind each, so later draws
    // bind the layout and refill the buffer without pointing again.
    glBindVertexArray(flatLayout);
    glBindBuffer(GL_ARRAY_BUFFER, flatVertices);
    PointAttribute(0, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    PointAttribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
    glBindVertexArray(impostorLayout);
    glBindBuffer(GL_ARRAY_BUFFER, impostorVertices);
    PointAttribute(0, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    PointAttribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));

    // The joints stay bound on this unit. Unit 0 is made active again, since the other texture
    // binds here count on it.
    glActiveTexture(GL_TEXTURE0 + kJointTextureUnit);
    glBindTexture(GL_TEXTURE_2D, jointTexture);
    // Plain OpenGL ES 3.0 cannot filter 32-bit float textures, and the default filter would want
    // mipmaps that this one does not have.
    SetSampling(GL_NEAREST, GL_CLAMP_TO_EDGE);
    glActiveTexture(GL_TEXTURE0);

    // Read at the pixels' own centres and never between them, with the picture's edge repeated beyond it.
    for (const auto& [parameter, value] : {std::pair{GL_TEXTURE_MIN_FILTER, GL_NEAREST},
                                           {GL_TEXTURE_MAG_FILTER, GL_NEAREST},
                                           {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
                                           {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE}})
        glSamplerParameteri(pixelForPixel, parameter, value);

    glFrontFace(GL_CW);
    // Equal depth passes, so that what lies exactly on a drawn surface can still be drawn over it.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::Paint(const DrawList& list, const Illumination& illumination, const Mat4& viewProjection,
                    std::span<const Target> sheets) {
    // The list's address tells whether its joints are loaded already, so a list painted here and
    // again in PaintSheet loads them once. Its joints must therefore not change between two uses
    // in one frame.
    if (std::exchange(jointsOf, &list) != &list) LoadJoints(list.Joints());
    LoadFlat(list.Vertices(), list.Indices());

    // Marks on the ground lie under transparent models; every other run lies over them.
    const std::vector<DrawList::Run>& runs = list.Runs();
    // Relies on the sorting to put runs with a negative order first. With orders -2, -1, 0 and 3,
    // the first two go under the transparent models. If none is raised, the second range is empty.
    const auto raised = std::ranges::find_if(runs, [](const auto& run) { return run.onTop || run.order >= 0; });
    glDepthMask(GL_TRUE);
    if (!sheets.empty()) PaintImpostors(list, sheets);
    PaintModels(list.Batches(), false, illumination, viewProjection);
    // From here on surfaces are tested against depth but do not write it, so a transparent one
    // does not hide what is drawn after it.
    glDepthMask(GL_FALSE);
    PaintRuns({runs.begin(), raised}, viewProjection);
    PaintModels(list.Batches(), true, illumination, viewProjection);
    PaintRuns({raised, runs.end()}, viewProjection);
    // glClear leaves depth alone while the mask is off, so the next target's clear needs it on
    // again.
    glDepthMask(GL_TRUE);
}

void Painter::PaintSheet(const DrawList& list, const Illumination& illumination, const Mat4& viewProjection,
                         Vec2 cropScale) {
    if (std::exchange(jointsOf, &list) != &list) LoadJoints(list.Joints());
    glDepthMask(GL_TRUE);
    // The sheet has no ground to hide what has sunk into it.
    PaintModels(list.SheetBatches(), false, illumination, viewProjection, cropScale, true);
}

void Painter::BindImpostorSheet(const Target& sheet) {
    impostorProgram.Use();
    glBindTexture(GL_TEXTURE_2D, sheet.Color());
    glBindVertexArray(impostorLayout);
}

void Painter::PrepareToRead(const DrawList& list, std::span<const Target> sheets) {
    // A triangle with no area: it reads the sheet and draws nothing.
    constexpr std::array<FlatVertex, 3> kNothing{};
    const auto& vertices = list.ImpostorVertices();
    // Stops at the shorter of the two lists, and leaves out sheets that no impostor of this list
    // reads.
    for (std::size_t sheet = 0; sheet < vertices.size() && sheet < sheets.size(); ++sheet) {
        if (vertices[sheet].empty()) continue;
        BindImpostorSheet(sheets[sheet]);
        // This overwrites the buffer that PaintImpostors uses, which fills it anew before each of
        // its draws.
        Fill(GL_ARRAY_BUFFER, impostorVertices, kNothing, GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
}

void Painter::PaintImpostors(const DrawList& list, std::span<const Target> sheets) {
    const auto& vertices = list.ImpostorVertices();
    bool drawn = false;
    for (std::size_t sheet = 0; sheet < vertices.size() && sheet < sheets.size(); ++sheet) {
        if (vertices[sheet].empty()) continue;
        // The state is set at the first sheet with vertices, so a list without impostors costs
        // neither state changes nor a flush.
        if (!std::exchange(drawn, true)) {
            glEnable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            glDisable(GL_BLEND);
        }
        BindImpostorSheet(sheets[sheet]);
        Fill(GL_ARRAY_BUFFER, impostorVertices, vertices[sheet], GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices[sheet].size()));
        ++counts.drawCalls;
        counts.triangles += static_cast<int>(vertices[sheet].size() / 3);
    }
    // The pictures are many pixels and few vertices: they are filled while the rest is worked out.
    if (drawn) glFlush();
}

void Painter::LoadJoints(const std::vector<PackedMatrix>& joints) {
    if (joints.empty()) return;
    constexpr GLsizei kWidth = kJointsPerRow * 3;
    // The matrices go up in two pieces, whole rows and a remainder: 600 joints make 2 full rows
    // and 88 more, which fill 264 texels of the third.
    const auto fullRows = static_cast<GLsizei>(joints.size() / kJointsPerRow);
    const auto rest = static_cast<GLsizei>(joints.size() % kJointsPerRow);

    glActiveTexture(GL_TEXTURE0 + kJointTextureUnit);
    // Equality counts as too small because the remainder needs a row as well. Growing leaves room
    // to spare: 2 full rows in an empty texture make it 6 rows high. The old content is lost,
    // which does no harm as everything is loaded below.
    if (fullRows >= jointRows) {
        jointRows = 2 * (fullRows + 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, jointRows, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    // Either piece may be empty: below 256 joints this one has no height, and at an exact multiple
    // the next has no width. GL accepts both and copies nothing.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, fullRows, GL_RGBA, GL_FLOAT, joints.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, rest * 3, 1, GL_RGBA, GL_FLOAT,
                    joints.data() + joints.size() - rest);
    glActiveTexture(GL_TEXTURE0);
}

// Answers the variant for these switches, compiling it at the first request. The map never moves
// its elements, so the reference stays valid and PaintModels can compare programs by address.
Program& Painter::ModelProgram(bool figure, bool lit, bool lamps, bool textured, bool aboveGround) {
    const std::array switches{figure, lit, lamps, textured, aboveGround};
    if (const auto known = modelPrograms.find(switches); known != modelPrograms.end()) return known->second;

    std::string defines = fmt::format("#define MOST_LAMPS {}\n#define JOINTS_PER_ROW {}\n#define JOINT_ROW_SHIFT {}\n",
                                      Illumination::kMostLamps, kJointsPerRow, kJointRowShift);
    constexpr const char* kNames[] = {"FIGURE", "LIT", "LAMPS", "TEXTURED", "ABOVE_GROUND"};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (switches[i]) defines += fmt::format("#define {}\n", kNames[i]);
    }
    Program& program = modelPrograms.try_emplace(switches, "model", defines).first->second;
    // A uniform keeps its value within its program, so the joint unit is set just once, but the
    // program must be in use for it.
    program.Use();
    program.Set("joints", kJointTextureUnit);
    return program;
}

void Painter::PaintModels(const std::vector<DrawList::Batch>& batches, bool transparent,
                          const Illumination& illumination, const Mat4& viewProjection, Vec2 cropScale,
                          bool aboveGround) {
    glEnable(GL_DEPTH_TEST);
    SetEnabled(GL_BLEND, transparent);
    // Starts empty on each call, so the first batch always sets the camera and light: another list
    // may have left its own in the same program.
    const Program* inUse = nullptr;
    std::size_t unflushedIndices = 0;
    for (const DrawList::Batch& batch : batches) {
        if (batch.transparent != transparent || batch.instances.empty()) continue;
        const PartBuffers& buffers = resources.BuffersOf(batch);
        if (buffers.indexCount == 0) continue;

        // An unlit batch never asks for lamps, which spares variants that would draw the same.
        Program& program = ModelProgram(batch.model->IsFigure(), !batch.unlit, !batch.unlit && illumination.hasLamps,
                                        buffers.texture.has_value(), aboveGround);
        // These uniforms are set only when the program changes, so neighbouring batches of the
        // same variant share them.
        if (std::exchange(inUse, &program) != &program) {
            program.Use();
            program.Set("viewProjection", viewProjection);
            program.Set("cropScale", cropScale);
            SetIllumination(program, illumination);
        }
        if (buffers.texture) glBindTexture(GL_TEXTURE_2D, *buffers.texture);
        SetEnabled(GL_CULL_FACE, !batch.part->doubleSided);
        // Colours are premultiplied: 0.3 at alpha 0.5 over 0.8 gives 0.3 + 0.8 * 0.5 = 0.7.
        // Additive batches add their colour and leave the target's alpha alone, so that on a
        // transparent inset sheet a glow still adds to the interface when the sheet is laid over
        // it.
        glBlendFuncSeparate(GL_ONE, batch.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, batch.additive ? GL_ZERO : GL_ONE,
                            batch.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

        // The layout comes first, because the instance pointers set below are recorded in it. They
        // are set for each batch since each part has a layout of its own.
        glBindVertexArray(buffers.layout);
        Fill(GL_ARRAY_BUFFER, instances, batch.instances, GL_STREAM_DRAW);
        PointInstanceAttributes();
        glDrawElementsInstanced(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instances.size()));
        ++counts.drawCalls;
        counts.triangles += buffers.indexCount / 3 * static_cast<int>(batch.instances.size());

        // Counts indices as drawn: 3,000 indices in 100 instances reach the limit by themselves.
        unflushedIndices += buffers.indexCount * batch.instances.size();
        if (unflushedIndices >= kIndicesPerFlush) {
            glFlush();
            unflushedIndices = 0;
        }
    }
}

void Painter::PaintRuns(std::span<const DrawList::Run> runs, const Mat4& viewProjection) {
    // Also binds the flat layout again, which the models' layouts have replaced.
    BeginFlat(viewProjection);
    // A mark that lies exactly on a surface must win over it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    // Neighbours with the same image and the same onTop become one draw: runs of 6, 12 and 6
    // indices make one of 24. Only the first run's start is used, so the runs' indices must follow
    // each other without gaps in list order.
    for (auto run = runs.begin(); run != runs.end();) {
        const DrawList::Run& first = *run;
        std::size_t count = 0;
        for (; run != runs.end() && run->image == first.image && run->onTop == first.onTop; ++run) {
            count += run->indexCount;
        }
        SetEnabled(GL_DEPTH_TEST, !first.onTop);
        PaintFlat(first.image, first.firstIndex, count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::LoadFlat(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
    // The index buffer's binding belongs to the vertex array, so the layout is bound first;
    // otherwise another layout would take over these indices. Each load replaces the last, so its
    // ranges must be drawn before the next one.
    glBindVertexArray(flatLayout);
    Fill(GL_ARRAY_BUFFER, flatVertices, vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, flatIndices, indices, GL_STREAM_DRAW);
}

void Painter::BeginFlat(const Mat4& viewProjection) {
    flatProgram.Use();
    flatProgram.Set("viewProjection", viewProjection);
    glBindVertexArray(flatLayout);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Expects premultiplied colours, as LoadCanvas makes them. PaintRuns turns the depth test back
    // on for runs that need it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::PaintFlat(const std::shared_ptr<const Image>& image, std::size_t firstIndex, std::size_t indexCount) {
    resources.Bind(image);
    // The image must exist and have a height, as both are used here. The uniform stays set, which
    // is why the form for a target sets it to 1.
    flatProgram.Set("rowShare", static_cast<float>(image->FirstHeight()) / static_cast<float>(image->Height()));
    PaintFlatRange(firstIndex, indexCount);
}

void Painter::PaintFlat(const Target& source, std::size_t firstIndex, std::size_t indexCount) {
    glBindTexture(GL_TEXTURE_2D, source.Color());
    flatProgram.Set("rowShare", 1.0f);
    PaintFlatRange(firstIndex, indexCount);
}

void Painter::PaintFlatRange(std::size_t firstIndex, std::size_t indexCount) {
    if (indexCount == 0) return;
    // With an index buffer bound, GL takes the start as an offset in bytes: index 6 begins at byte
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++counts.drawCalls;
    counts.triangles += static_cast<int>(indexCount / 3);
}

void Painter::Finish(const Target& world, const PostProfile& profile) {
    const char* defines = profile.smoothEdges ? "#define SMOOTH_EDGES\n" : "";
    // At most two variants exist, with and without smooth edges, each compiled when a profile
    // first asks for it.
    Program& program = finishPrograms.try_emplace(profile.smoothEdges, "finish", defines).first->second;
    program.Use();
    program.Set("grade", GradeMatrix(profile));
    program.Set("vignette", profile.vignette);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, world.Color());
    // A bound sampler overrides the texture's own linear filter. It is taken off after the draw,
    // or it would apply to whatever is bound to unit 0 next.
    glBindSampler(0, pixelForPixel);
    // This layout has no attributes, so the vertex shader has to make the four corners by itself.
    glBindVertexArray(noLayout);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindSampler(0, 0);
    ++counts.drawCalls;
    counts.triangles += 2;
}

Painter::Counts Painter::EndFrame() {
    resources.EndFrame();
    // A list is refilled at the same address for the next frame, so the address alone would then
    // pass off old joints as current.
    jointsOf = nullptr;
    return std::exchange(counts, {});
}

}  // namespace engine::gl
