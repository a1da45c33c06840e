// Plain GL on purpose: this measures the machine, so it must not go through the renderer that it is a yardstick for.

#include "benchmark/BareDraw.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/input/Screen.h"

namespace tarvek {
namespace {

using engine::Mat4;
using engine::Vec3;

// 15 sides and 11 bands, less the degenerate triangles at the poles: 300 triangles.
constexpr int kSides = 15;
constexpr int kBands = 11;

constexpr const char* kModelVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 boxX;
layout(location = 2) in vec4 boxY;
layout(location = 3) in vec4 boxZ;
uniform mat4 viewProjection;
out vec4 shade;
void main() {
    mat3x4 box = mat3x4(boxX, boxY, boxZ);
    gl_Position = viewProjection * vec4(vec4(position, 1.0) * box, 1.0);
    shade = vec4(vec3(0.4, 0.5, 0.8) * (0.6 + 0.4 * position.y), 1.0);
})";
constexpr const char* kModelFragment = R"(#version 300 es
precision mediump float;
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; })";
constexpr const char* kPassVertex = R"(#version 300 es
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";
constexpr const char* kPassFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D image;
in vec2 place;
out vec4 pixel;
void main() { pixel = texture(image, place); })";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw std::runtime_error("the yardstick's shader does not compile");
    return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint shaders[] = {Compile(GL_VERTEX_SHADER, vertex), Compile(GL_FRAGMENT_SHADER, fragment)};
    for (const GLuint shader : shaders) glAttachShader(program, shader);
    glLinkProgram(program);
    for (const GLuint shader : shaders) glDeleteShader(shader);
    return program;
}

// A ball of radius 1 about the origin: corners, and three corner numbers a triangle, clockwise seen from outside.
struct Ball {
    std::vector<Vec3> corners;
    std::vector<GLushort> triangles;

    Ball() {
        for (int band = 0; band <= kBands; ++band) {
            for (int side = 0; side <= kSides; ++side) {
                const float across = glm::two_pi<float>() * static_cast<float>(side) / kSides;
                const float down = glm::pi<float>() * static_cast<float>(band) / kBands;
                corners.emplace_back(std::sin(down) * std::sin(across), -std::cos(down),
                                     std::sin(down) * std::cos(across));
            }
        }
        const auto at = [](int side, int band) { return static_cast<GLushort>(band * (kSides + 1) + side); };
        for (int band = 0; band < kBands; ++band) {
            for (int side = 0; side < kSides; ++side) {
                const GLushort a = at(side, band), b = at(side + 1, band), c = at(side + 1, band + 1),
                               d = at(side, band + 1);
                if (band > 0) triangles.insert(triangles.end(), {a, b, c});
                if (band < kBands - 1) triangles.insert(triangles.end(), {a, c, d});
            }
        }
    }
};

// A colour and depth picture the size of the screen, or a colour one only.
struct Sheet {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;

    explicit Sheet(bool withDepth) {
        const engine::Int2 size = engine::Screen::Size();
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        if (withDepth) {
            glGenRenderbuffers(1, &depth);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
    }
    ~Sheet() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &color);
        glDeleteRenderbuffers(1, &depth);
    }
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
};

}  // namespace

struct BareDraw::Objects {
    Ball ball;
    Mat4 viewProjection;
    GLsizei count;
    GLuint buffers[3] = {};
    GLuint layout = 0;
    GLuint empty = 0;
    GLuint model = Link(kModelVertex, kModelFragment);
    GLuint pass = Link(kPassVertex, kPassFragment);
    Sheet world{true};
    Sheet between{false};

    Objects(const Mat4& viewProjection, std::span<const Mat4> boxes)
        : viewProjection(viewProjection), count(static_cast<GLsizei>(boxes.size())) {
        std::vector<float> rows;
        for (const Mat4& box : boxes) {
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 4; ++column) rows.push_back(box[column][row]);
            }
        }
        glGenBuffers(3, buffers);
        glGenVertexArrays(1, &layout);
        glGenVertexArrays(1, &empty);
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ball.corners.size() * sizeof(Vec3)), ball.corners.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rows.size() * sizeof(float)), rows.data(),
                     GL_STATIC_DRAW);
        for (GLuint row = 0; row < 3; ++row) {
            glEnableVertexAttribArray(1 + row);
            glVertexAttribPointer(1 + row, 4, GL_FLOAT, GL_FALSE, 12 * sizeof(float),
                                  reinterpret_cast<const void*>(std::size_t{row} * 4 * sizeof(float)));
            glVertexAttribDivisor(1 + row, 1);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ball.triangles.size() * sizeof(GLushort)),
                     ball.triangles.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
    }

    ~Objects() {
        glDeleteProgram(model);
        glDeleteProgram(pass);
        glDeleteVertexArrays(1, &layout);
        glDeleteVertexArrays(1, &empty);
        glDeleteBuffers(3, buffers);
    }
    Objects(const Objects&) = delete;
    Objects& operator=(const Objects&) = delete;

    void Draw() const {
        const engine::Int2 size = engine::Screen::Size();
        glBindFramebuffer(GL_FRAMEBUFFER, world.framebuffer);
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.5f, 0.6f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glUseProgram(model);
        glUniformMatrix4fv(glGetUniformLocation(model, "viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glBindVertexArray(layout);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(ball.triangles.size()), GL_UNSIGNED_SHORT, nullptr,
                                count);

        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glUseProgram(pass);
        glBindVertexArray(empty);
        for (const auto& [from, to] : {std::pair{world.color, between.framebuffer}, {between.color, GLuint{0}}}) {
            glBindFramebuffer(GL_FRAMEBUFFER, to);
            glBindTexture(GL_TEXTURE_2D, from);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        glBindVertexArray(0);
        glFinish();
    }
};

BareDraw::BareDraw(const Mat4& viewProjection, std::span<const Mat4> boxes)
    : objects(std::make_unique<Objects>(viewProjection, boxes)) {
    objects->Draw();  // in which the shaders are compiled in earnest
}

BareDraw::~BareDraw() = default;

double BareDraw::Frame() {
    const auto start = std::chrono::steady_clock::now();
    objects->Draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace tarvek
