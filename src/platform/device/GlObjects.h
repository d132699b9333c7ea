#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

/// A linked pair of shaders.
class GlProgram {
public:
    /// Joins `defines` and the files assets/shaders/<name>.glsl. A fault is logged with the last name, and leaves a
    /// program that reads as false.
    explicit GlProgram(std::initializer_list<std::string_view> names, std::string_view defines = {});

    explicit operator bool() const { return id != 0; }
    GLuint Id() const { return id; }
    /// -1, which GL ignores, for a uniform that the shaders do not read.
    GLint Uniform(std::string_view name) const;
    const std::map<std::string, GLint, std::less<>>& Uniforms() const { return uniforms; }

private:
    void ListUniforms();

    GLuint id = 0;
    std::map<std::string, GLint, std::less<>> uniforms;
};

/// A picture to draw into. With samples it also has depth; without, it can be read as a texture.
class GlTarget {
public:
    explicit GlTarget(int samples) : samples(samples) {}

    /// What it held is lost when the size changes.
    void Resize(glm::ivec2 newSize);
    GLuint Framebuffer() const { return framebuffer; }
    GLuint Texture() const { return texture; }

private:
    int samples;
    glm::ivec2 size{0};
    GLuint framebuffer = 0;
    GLuint texture = 0;
    GLuint renderbuffers[2] = {};
};

/// A new RGBA texture, left bound. `pixels` may be null.
GLuint MakeGlTexture(glm::ivec2 size, const void* pixels, GLint wrap);
GLuint MakeGlBuffer();

/// Replaces what the buffer bound to `target` holds.
template <class Items>
void FillGlBuffer(GLenum target, const Items& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

/// Points an attribute at `count` floats in each `stride` bytes of the bound array buffer.
void SetGlAttribute(GLuint location, int count, GLsizei stride, std::size_t offset);
