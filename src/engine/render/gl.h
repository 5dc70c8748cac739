#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <utility>

namespace qorva::gl {

/// Owns one GL object, given the pair of functions that make and free its kind.
template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)> class Name {
public:
    Name() { Make(1, &id); }
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Name() { Free(1, &id); }
    operator GLuint() const { return id; } // NOLINT(google-explicit-constructor)

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// The program in assets/shaders/`vertex`.vert and `fragment`.frag.
class Program {
public:
    Program(const std::string& vertex, const std::string& fragment);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void use() const { glUseProgram(id); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

/// An empty, smoothly filtered RGBA texture.
Texture makeTexture(int width, int height);

/// Points an attribute at the bound buffer: floats, or with `bytes` fractions of 255.
void attribute(GLuint location, int count, bool bytes, size_t stride, size_t offset);

} // namespace qorva::gl
