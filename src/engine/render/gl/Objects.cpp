/*
 * Builds a shader program from one text that serves both stages, and wraps the GL calls for vertex
 * attributes, texture sampling and off-screen targets. A program compiles both stages and links
 * before it looks for failure, so that the compiler's words and the linker's end in one exception.
 * The functions act on whatever is bound in the GL context, so a buffer or texture has to be bound
 * first.
 */
#include "engine/render/gl/Objects.h"

#include <fmt/core.h>

#include "engine/core/Assets.h"
#include "engine/core/Diagnostics.h"

namespace engine::gl {
namespace {

constexpr GLsizei kLogLength = 1024;

// Answers the compiler's complaint, or nothing.
std::string AttachStage(GLuint program, GLenum stage, std::string_view defines, const std::string& text) {
    const std::string source = fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp int;\n{}{}#line 1\n{}",
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n", defines, text);
    const GLuint shader = glCreateShader(stage);
    const char* characters = source.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    char log[kLogLength] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    // A stage that failed is attached too: the link then fails, and the constructor reports it.
    // Deleting an attached shader only marks it, and GL frees it along with the program.
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return log;
}

}  // namespace

void PointAttribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void SetSampling(GLint minFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    // Mipmap filters are not valid for magnifying, so whatever is not nearest becomes linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, minFilter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Program::Program(std::string_view file, std::string_view defines) {
    const std::string text = Assets::ReadFile(Assets::Locate(AssetKind::Shader, file));
    id = glCreateProgram();
    std::string complaint = AttachStage(id, GL_VERTEX_SHADER, defines, text);
    complaint += AttachStage(id, GL_FRAGMENT_SHADER, defines, text);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[kLogLength] = "";
    glGetProgramInfoLog(id, kLogLength, nullptr, log);
    // A constructor that throws never reaches the destructor, so the program is deleted here,
    // after its log was read.
    glDeleteProgram(id);
    complaint += log;
    throw ContentError(Assets::DisplayName(AssetKind::Shader, file) + ": " + complaint.substr(0, complaint.find('\n')));
}

GLint Program::Find(const char* name) {
    // The key is the pointer, not the characters. A name the program lacks is kept as -1, which GL
    // ignores when set.
    const auto [place, isNew] = locations.try_emplace(name);
    if (isNew) place->second = glGetUniformLocation(id, name);
    return place->second;
}

void Target::Bind(Int2 newSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // At an unchanged size the storage and its content stay, and only the framebuffer is bound.
    if (std::exchange(size, newSize) == newSize) return;

    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

}  // namespace engine::gl
