/*
 * Compiles two shader sources and links them into a program, turning a failure at either stage
 * into an error that carries the driver's log. Objects made on the way are deleted on the failing
 * paths, so the caller owns nothing but a linked program.
 */
#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>

#include <string>

namespace bistro::platform {

namespace {

Result<GLuint> Compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        return Error{std::string("shader: ") + log};
    }
    return s;
}

}  // namespace

Result<unsigned> LinkProgram(const char* vertex, const char* fragment, bool retrievable) {
    auto vs = Compile(GL_VERTEX_SHADER, vertex);
    if (!vs) return Error{vs.error()};
    auto fs = Compile(GL_FRAGMENT_SHADER, fragment);
    if (!fs) {
        glDeleteShader(*vs);
        return Error{fs.error()};
    }
    GLuint p = glCreateProgram();
    // The hint takes effect at link time, so it has to be set before glLinkProgram.
    if (retrievable) glProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glAttachShader(p, *vs);
    glAttachShader(p, *fs);
    glLinkProgram(p);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(*vs);
    glDeleteShader(*fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        glDeleteProgram(p);
        return Error{std::string("program: ") + log};
    }
    return p;
}

}  // namespace bistro::platform
