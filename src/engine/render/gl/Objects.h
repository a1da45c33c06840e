#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

// Owners of GL objects. Only the files of this folder include GL.
namespace engine::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &id); }
    ~Name() { Delete(1, &id); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

// Binds the buffer and replaces its content.
template <class List>
void Fill(GLenum target, const Buffer& buffer, const List& elements, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(elements).size_bytes()), elements.data(), usage);
}

// Reads an attribute from the bound buffer: floats, or a Pixel's bytes as fractions.
void PointAttribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset);

// Of the bound texture.
void SetSampling(GLint minFilter, GLint wrap);

// A file of assets/shaders that holds both stages, compiled with some #define lines before it.
class Program {
public:
    // Throws a ContentError that names the file.
    Program(std::string_view file, std::string_view defines);
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }

    // These need the program to be in use. Names are string literals.
    void Set(const char* name, int value) { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) { glUniform1f(Find(name), value); }
    void Set(const char* name, const Vec2& value) { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Vec3& value) { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Vec4& value) { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, std::span<const Vec3> values) { glUniform3fv(Find(name), Count(values), &values[0].x); }
    void Set(const char* name, std::span<const Vec4> values) { glUniform4fv(Find(name), Count(values), &values[0].x); }

private:
    static GLsizei Count(const auto& values) { return static_cast<GLsizei>(values.size()); }
    GLint Find(const char* name);

    GLuint id;
    std::map<const char*, GLint> locations;
};

// A picture with depth, to draw into and then read from.
class Target {
public:
    // Draws go here from now on. A change of size loses the content.
    void Bind(Int2 newSize);

    GLuint Color() const { return color; }
    Int2 Size() const { return size; }

private:
    Name<glGenFramebuffers, glDeleteFramebuffers> framebuffer;
    Name<glGenRenderbuffers, glDeleteRenderbuffers> depth;
    Texture color;
    Int2 size{0};
};

}  // namespace engine::gl
