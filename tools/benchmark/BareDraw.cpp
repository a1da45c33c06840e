/*
 * Draws a fixed scene with direct OpenGL ES calls and times it, as a yardstick for a renderer that
 * shares the same context. Numbers and Figure build the same geometry on every run, and Objects
 * owns the GL objects made from it. Each frame saves the renderer's state, sets its own, draws and
 * waits for the GPU, then puts the saved state back. The context must be current from construction
 * to destruction, since the GL objects are made and deleted there.
 */
#include "benchmark/BareDraw.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace tarvek {
namespace {

// Zero samples gives ordinary storage with one sample. Both attachments use this value, as a
// framebuffer whose attachments differ in sample count is incomplete.
constexpr GLsizei kSamples = 0;
constexpr int kJoints = 8;
// Each joint takes three texels, one for each row of its matrix, which makes 24. This is unrelated
// to the 24 columns in which the shader arranges the figures.
constexpr GLsizei kJointColumns = 3 * kJoints;
constexpr GLsizei kPoses = 64;
// The first frames carry one-time work such as the driver's preparation of shaders and buffers, so
// the constructor draws them and drops their times.
constexpr int kWarmUpFrames = 5;

// Joints from a texture, each figure on a grid of 24 columns.
constexpr const char* kFigureVertex = R"(#version 300 es
layout(location = 0) in vec4 p;
uniform highp sampler2D B;
out vec3 c;
void main() {
    int j = int(p.w) * 3, f = gl_InstanceID % 64;
    vec4 q = vec4(p.xyz, 1);
    vec3 s = vec3(dot(texelFetch(B, ivec2(j, f), 0), q), dot(texelFetch(B, ivec2(j + 1, f), 0), q),
                  dot(texelFetch(B, ivec2(j + 2, f), 0), q));
    s += vec3(float(gl_InstanceID % 24) * 1.2 - 14., float(gl_InstanceID / 24) * 1.3 - 20., 0);
    c = p.xyz * .3 + .4;
    gl_Position = vec4(s.x / 15., s.y / 26., s.z * .1, 1);
})";
constexpr const char* kFigureFragment = R"(#version 300 es
precision mediump float;
in vec3 c;
out vec4 o;
void main() { o = vec4(c, 1); })";
// One triangle over the whole screen, behind every figure.
constexpr const char* kPassVertex = R"(#version 300 es
out vec2 u;
void main() {
    u = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.;
    gl_Position = vec4(u * 2. - 1., .9, 1);
})";
// Darkens towards the edges: the factor is 1 in the middle, where u is 0.5 in both directions, and
// falls to 0.5 in the corners.
constexpr const char* kPassFragment = R"(#version 300 es
precision mediump float;
in vec2 u;
uniform sampler2D T;
out vec4 o;
void main() { o = texture(T, u) * (1. - dot(u - .5, u - .5)); })";

// Compiles both shaders and links them into a program that the caller must delete. A shader that
// does not compile ends in an exception, so the benchmark cannot go on to time an empty picture.
GLuint Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint compiled = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (!compiled) throw std::runtime_error("the yardstick's shader does not compile");
        glAttachShader(program, shader);
        // The shader is only marked for deletion here, as it is still attached. It goes away
        // together with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return program;
}

// The C library's rand() from its first seed, so that the boxes fall where they always have, whoever else draws
// numbers from it in this process.
class Numbers {
public:
    Numbers() {
        std::array<std::uint32_t, 34> first{1};
        // Fills the first 31 values by a multiplicative generator: 1, 16807, 282475249 and so on.
        // The product is taken in 64 bits because it does not fit into 32 before the remainder.
        for (std::size_t i = 1; i < 31; ++i)
            first[i] = static_cast<std::uint32_t>(16807ULL * first[i - 1] % 2147483647);
        for (std::size_t i = 31; i < 34; ++i) first[i] = first[i - 31];
        state.assign(first.begin(), first.end());
        // Runs the generator 310 times and ignores the results, as the C library does before its
        // first number. Leaving this out would shift the whole sequence and move every box.
        for (int i = 34; i < 344; ++i) Step();
    }

    // Drops the lowest bit, which leaves 31 bits, so the result is never negative and can be used
    // with % directly.
    int Next() { return static_cast<int>(Step() >> 1); }

private:
    std::uint32_t Step() {
        // The new value is the sum of those 31 and 3 places back, and the unsigned sum is meant to
        // wrap at 32 bits. The history is kept whole and grows by one value a step, which is fine
        // for the few numbers a figure takes.
        const std::size_t i = state.size();
        return state.emplace_back(state[i - 31] + state[i - 3]);
    }

    std::vector<std::uint32_t> state;
};

// A figure: boxes of side 0.3 about random points of a space 1 wide, 2 high and 1 deep, each on one of the joints.
// Four numbers a corner, the position and the joint.
struct Figure {
    std::vector<float> corners;
    std::vector<GLushort> triangles;

    Figure() {
        Numbers numbers;
        // Gives steps of a hundredth from 0 up to just below range / 100, so random(200) lies
        // between 0 and 1.99.
        const auto random = [&](int range) { return static_cast<float>(numbers.Next() % range) / 100.f; };
        for (int box = 0; box < BareDraw::kBoxesPerFigure; ++box) {
            // The three draws stand in statements of their own because their order decides where
            // each box lands. As arguments of one call they could be evaluated in any order.
            const float x = random(100) - .5f;
            const float y = random(200);
            const float z = random(100) - .5f;
            for (int face = 0; face < 6; ++face) {
                // Each face adds four corners of its own, 24 a box. The indices have 16 bits, so a
                // figure can hold at most 2730 boxes.
                const auto base = static_cast<GLushort>(corners.size() / 4);
                const int axis = face / 2;
                for (int corner = 0; corner < 4; ++corner) {
                    float at[3];
                    // Faces 0 and 1 lie at the negative and positive end of axis 0, faces 2 and 3
                    // on axis 1, and so on. Multiplying the last coordinate by at[axis] mirrors
                    // the negative faces, so that all six wind counterclockwise seen from outside
                    // and culling treats them alike.
                    at[axis] = face % 2 ? 1 : -1;
                    at[(axis + 1) % 3] = (corner & 1) ? 1 : -1;
                    at[(axis + 2) % 3] = ((corner & 2) ? 1 : -1) * at[axis];
                    // The offset of 0.15 is half a side. Boxes are dealt out to the joints in
                    // turn, so box 9 hangs on joint 1.
                    corners.insert(corners.end(), {x + at[0] * .15f, y + at[1] * .15f, z + at[2] * .15f,
                                                   static_cast<float>(box % kJoints)});
                }
                // Two triangles that share the edge between corners 1 and 2, both wound the same
                // way.
                for (const int corner : {0, 1, 2, 2, 1, 3}) triangles.push_back(static_cast<GLushort>(base + corner));
            }
        }
    }
};

// The renderer sets these once, when it starts, and relies on them after.
struct KeptState {
    GLint frontFace = 0;
    GLint depthFunc = 0;
    GLint activeTexture = 0;
    GLint texture1 = 0;
    GLboolean dither = GL_FALSE;

    // Must run before SetState, which overwrites these values. The active unit is read before
    // switching to unit 1, otherwise the switch itself would be recorded. Unit 1 stays active on
    // return.
    static KeptState Read() {
        KeptState state;
        glGetIntegerv(GL_FRONT_FACE, &state.frontFace);
        glGetIntegerv(GL_DEPTH_FUNC, &state.depthFunc);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &state.activeTexture);
        glActiveTexture(GL_TEXTURE1);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &state.texture1);
        state.dither = glIsEnabled(GL_DITHER);
        return state;
    }

    void Restore() const {
        glFrontFace(static_cast<GLenum>(frontFace));
        glDepthFunc(static_cast<GLenum>(depthFunc));
        // A texture is bound to whichever unit is active, so unit 1 gets its texture back first
        // and the renderer's own active unit is set last.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture1));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        dither ? glEnable(GL_DITHER) : glDisable(GL_DITHER);
    }
};

}  // namespace

// The first framebuffer draws into the two renderbuffers, the second wraps the picture texture
// that receives the finished image. The figure stays in memory after the upload because Draw needs
// its number of indices.
struct BareDraw::Objects {
    GLsizei width;
    GLsizei height;
    Figure figure;
    GLuint framebuffers[2] = {};
    GLuint renderbuffers[2] = {};
    GLuint picture = 0;
    GLuint layout = 0;
    GLuint buffers[2] = {};
    GLuint joints = 0;
    GLuint figures = Link(kFigureVertex, kFigureFragment);
    GLuint pass = Link(kPassVertex, kPassFragment);

    Objects(int wide, int high) : width(wide), height(high) {
        glGenFramebuffers(2, framebuffers);
        glGenRenderbuffers(2, renderbuffers);
        glGenTextures(1, &picture);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, picture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[1]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
        // Index 0 is the colour buffer and index 1 the depth buffer, both attached to the
        // framebuffer bound just above.
        for (int i = 0; i < 2; ++i) {
            glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[i]);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, i ? GL_DEPTH_COMPONENT24 : GL_RGBA8, width,
                                             height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, i ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                      renderbuffers[i]);
        }

        glGenVertexArrays(1, &layout);
        // The vertex array records the index buffer and the attribute layout from here on. It is
        // unbound after them, so that later buffer bindings cannot change what it holds.
        glBindVertexArray(layout);
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(figure.corners.size() * sizeof(float)),
                     figure.corners.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(figure.triangles.size() * sizeof(GLushort)),
                     figure.triangles.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glBindVertexArray(0);

        // Every joint stands still: its three rows are those of the identity.
        std::vector<float> rows(std::size_t{kJointColumns} * kPoses * 4);
        // Texel i gets its 1 in component i % 3, so each group of three texels forms the rows
        // (1,0,0,0), (0,1,0,0) and (0,0,1,0). The pattern holds across lines because a line of 24
        // texels is a multiple of three.
        for (std::size_t i = 0; i < std::size_t{kJointColumns} * kPoses; ++i) rows[i * 4 + i % 3] = 1;
        glGenTextures(1, &joints);
        glBindTexture(GL_TEXTURE_2D, joints);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kJointColumns, kPoses, 0, GL_RGBA, GL_FLOAT, rows.data());
        // The shader fetches exact texels and the texture has a single level. The default filter
        // expects mipmaps, without which the texture would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

        // A sampler's unit is stored in the program in use, so it is set once here: joints from
        // unit 1, the picture from unit 0. SetState must bind the textures to match.
        glUseProgram(figures);
        glUniform1i(glGetUniformLocation(figures, "B"), 1);
        glUseProgram(pass);
        glUniform1i(glGetUniformLocation(pass, "T"), 0);
    }

    ~Objects() {
        glDeleteProgram(figures);
        glDeleteProgram(pass);
        glDeleteVertexArrays(1, &layout);
        glDeleteBuffers(2, buffers);
        glDeleteTextures(1, &joints);
        glDeleteTextures(1, &picture);
        glDeleteRenderbuffers(2, renderbuffers);
        glDeleteFramebuffers(2, framebuffers);
    }
    // The object owns its GL names, and a copy would delete them a second time.
    Objects(const Objects&) = delete;
    Objects& operator=(const Objects&) = delete;

    // The state that a fresh context has, and that the draw below relies on.
    void SetState() const {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 0);
        glClearDepthf(1);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glFrontFace(GL_CCW);
        glCullFace(GL_BACK);
        glEnable(GL_DITHER);
        for (const GLenum off : {GL_BLEND, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL, GL_STENCIL_TEST}) glDisable(off);
        // Unit 1 is bound first, so that unit 0 is the active one when drawing begins.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, joints);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, picture);
        glBindVertexArray(layout);
        glEnable(GL_CULL_FACE);
    }

    // Draws the figures first and the full-screen pass behind them, so the depth test spares the
    // pixels they cover. The pass reads the picture of the frame before, which is allowed because
    // that texture belongs to the other framebuffer. The result is then copied into the picture
    // and drawn once more to the window.
    void Draw() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
        glEnable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(figures);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(figure.triangles.size()), GL_UNSIGNED_SHORT, nullptr,
                                kFigures);
        glUseProgram(pass);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // Only the draw side changes, so the first framebuffer remains the source that the blit
        // reads from.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The window's depth buffer is never cleared here, so the last triangle must not be tested
        // against it.
        glDisable(GL_DEPTH_TEST);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
        // GL calls may return before the GPU has done its work. Waiting here brings that work into
        // the measured time.
        glFinish();
    }

    // Setting and restoring the state lies outside the time: a program of its own would not need it.
    double TimedFrame() const {
        const KeptState kept = KeptState::Read();
        SetState();
        const auto start = std::chrono::steady_clock::now();
        Draw();
        const auto end = std::chrono::steady_clock::now();
        // Leaves no vertex array bound, so that an index buffer the renderer binds next does not
        // end up in this one.
        glBindVertexArray(0);
        kept.Restore();
        return std::chrono::duration<double, std::milli>(end - start).count();
    }
};

// Needs a current context and window, as it creates the GL objects and at once draws and swaps the
// warm-up frames.
BareDraw::BareDraw(int width, int height) : objects(std::make_unique<Objects>(width, height)) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) objects->TimedFrame();
}

// Defined here, where Objects is complete, because the owning pointer has to be able to destroy
// it.
BareDraw::~BareDraw() = default;

// Draws and shows one frame and returns its time in milliseconds, from the first bind to the end
// of the GPU's work.
double BareDraw::Frame() {
    return objects->TimedFrame();
}

}  // namespace tarvek
