/*
 * Compiles a vertex and a fragment shader, links them into one program and sets uniforms. A
 * failing stage or link is logged and leaves no shader or program object behind. The setters take
 * no program: they write to the one in use, so Use() has to come first.
 */
#include "engine/render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Returns 0 on failure, a name GL does not give to a shader, so Build can test the result
// directly.
GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Longer compiler messages are cut to this size, terminator included.
        std::vector<char> log(4096);
        glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
        Log::Error("Shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   ") does not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (m_program) glDeleteProgram(m_program);
}

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before either is checked, so one attempt logs the errors of both.
    // The stage that did compile still has to be deleted.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    // An attached shader is merely marked for deletion here; GL frees it together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> log(4096);
        glGetProgramInfoLog(m_program, GLsizei(log.size()), nullptr, log.data());
        Log::Error("Shader '" + name + "' does not link: " + std::string(log.data()));
        glDeleteProgram(m_program);
        // Back to 0, so that the destructor does not delete the name a second time.
        m_program = 0;
        return false;
    }
    return true;
}

void SetUniform(GLint location, int value) { glUniform1i(location, value); }
void SetUniform(GLint location, float value) { glUniform1f(location, value); }
void SetUniform(GLint location, const Vec2& value) { glUniform2fv(location, 1, glm::value_ptr(value)); }
void SetUniform(GLint location, const Vec3& value) { glUniform3fv(location, 1, glm::value_ptr(value)); }
void SetUniform(GLint location, const Vec4& value) { glUniform4fv(location, 1, glm::value_ptr(value)); }
void SetUniform(GLint location, const glm::mat3& value) {
    // No transpose is asked for: glm stores matrices column by column, as GL expects them.
    glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void SetUniform(GLint location, const Mat4& value) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value)); }

}  // namespace engine
