/*
 * Wraps the GL objects that drawing needs: shader programs, targets to draw into, textures and
 * buffers. A program compiles one text twice, once for each stage, then links it and lists its
 * uniforms by name for later lookup. Everything here needs a current GL context, and several calls
 * leave what they made bound.
 */
#include "platform/device/GlObjects.h"

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

namespace {

constexpr GLsizei kLongestMessage = 1024;

/// Answers the compiler's complaint, if it has one.
std::string AttachShader(GLuint program, GLenum stage, const std::string& body) {
    // GL wants the version line first, so it goes ahead of the defines and the files. `VERTEX` is
    // defined in one stage only, which lets the shared text tell the two apart.
    const char* sources[] = {"#version 300 es\nprecision highp float;\n",
                             stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", body.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(sources), sources, nullptr);
    glCompileShader(shader);
    char message[kLongestMessage] = "";
    glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return message;
}

}  // namespace

GlProgram::GlProgram(std::initializer_list<std::string_view> names, std::string_view defines) : id(glCreateProgram()) {
    std::string body(defines);
    for (std::string_view name : names) body += Assets::Read(fmt::format("shaders/{}.glsl", name));
    std::string complaints = AttachShader(id, GL_VERTEX_SHADER, body);
    complaints += AttachShader(id, GL_FRAGMENT_SHADER, body);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // Compiling is not checked by itself, because a stage that failed to compile makes the link
    // fail too. Complaints are dropped when the link succeeds.
    if (linked) {
        ListUniforms();
        return;
    }
    char message[kLongestMessage] = "";
    glGetProgramInfoLog(id, kLongestMessage, nullptr, message);
    Log::Error(fmt::format("Shader \"{}\" does not compile: {}{}", *std::rbegin(names), complaints, message));
    glDeleteProgram(id);
    id = 0;
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kLongestMessage];
        GLint size;
        GLenum type;
        glGetActiveUniform(id, i, kLongestMessage, nullptr, &size, &type, name);
        // Members of a uniform block are active but have no location, so they are left out. GL
        // lists an array under its first element, as in "name[0]".
        if (const GLint location = glGetUniformLocation(id, name); location >= 0) uniforms[name] = location;
    }
}

GLint GlProgram::Uniform(std::string_view name) const {
    const auto found = uniforms.find(name);
    return found == uniforms.end() ? -1 : found->second;
}

// Until the first change of size, `Framebuffer` is 0, which GL takes as the default one. Deleting
// the name 0 does nothing, so the first call needs no special case. A call that rebuilds leaves
// the new framebuffer bound.
void GlTarget::Resize(glm::ivec2 newSize) {
    if (newSize == size) return;
    size = newSize;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(2, renderbuffers);

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples == 0) {
        texture = MakeGlTexture(size, nullptr, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        return;
    }
    glGenRenderbuffers(2, renderbuffers);
    const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    attach(renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(renderbuffers[1], GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT);
}

GLuint MakeGlTexture(glm::ivec2 size, const void* pixels, GLint wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        // The default minifying filter expects mipmaps. None are made here, so without this the
        // texture would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, wrap);
    return texture;
}

GLuint MakeGlBuffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

void SetGlAttribute(GLuint location, int count, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // With an array buffer bound, GL reads the pointer as a byte offset. A count of 2, a stride of
    // 16 and an offset of 8 take bytes 8 to 15 of every 16.
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}
