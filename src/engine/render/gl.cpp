/*
 * Wraps the few GL steps that the renderers share: building a program from two shader assets,
 * making a texture and describing a vertex attribute. The latter two act on the current bindings.
 */
#include "engine/render/gl.h"

#include "engine/platform/files.h"

#include <array>

namespace qorva::gl {
namespace {

void attachShader(GLuint program, GLenum kind, const std::string& file) {
    const std::string source = readAsset("shaders/" + file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader; GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

Program::Program(const std::string& vertex, const std::string& fragment) : id(glCreateProgram()) {
    attachShader(id, GL_VERTEX_SHADER, vertex + ".vert");
    attachShader(id, GL_FRAGMENT_SHADER, fragment + ".frag");
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // Also catches a shader that did not compile, since a program with one cannot link.
    if (!linked) {
        std::array<char, 512> message{};
        glGetProgramInfoLog(id, GLsizei(message.size()), nullptr, message.data());
        throw std::runtime_error("The shader " + vertex + " could not be built: " + message.data());
    }
}

// Leaves the new texture bound. It has a single level, so the minifying filter must be one without
// mipmaps, unlike GL's default.
Texture makeTexture(int width, int height) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Needs the vertex array and the buffer bound beforehand. `bytes` also serves as the normalising
// flag, so 255 reaches the shader as 1.
void attribute(GLuint location, int count, bool bytes, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes, GLsizei(stride),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

} // namespace qorva::gl
