/*
 * Turns a vertex and a fragment source into a linked GL program. Each stage is compiled on its
 * own, then both are attached and linked, and every failure path deletes the GL objects made so
 * far before returning 0.
 */
#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/log.h"

namespace engine::render {
namespace {

// Returns a shader the caller must delete, or 0 once the driver's message is logged. Messages
// longer than the 1024-byte buffer are cut short.
GLuint Compile(GLenum kind, const char* source, const char* label) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log::Error(std::string(label) + " shader does not compile: " + text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned BuildProgram(const char* vertexSource, const char* fragmentSource, const char* label) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, label);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, label);
    // Both stages are compiled before this check, so errors in both get logged in one go.
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        if (fs)
            glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader just flags it; GL frees it when the program goes, so the program
    // is all the caller has to own.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        Log::Error(std::string(label) + " shader program does not link: " + text);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine::render
