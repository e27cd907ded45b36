#pragma once
/// A linked GLSL program, and uniform setters by location. Needs a current GL context.
#include <epoxy/gl.h>

#include <string>

#include "engine/core/Math.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; on failure logs the compiler's message (with `name`) and returns false.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(m_program); }
    /// -1 for a uniform the program does not have (setting it then does nothing).
    GLint Location(const char* uniform) const { return glGetUniformLocation(m_program, uniform); }

private:
    GLuint m_program = 0;
};

void SetUniform(GLint location, int value);
void SetUniform(GLint location, float value);
void SetUniform(GLint location, const Vec2& value);
void SetUniform(GLint location, const Vec3& value);
void SetUniform(GLint location, const Vec4& value);
void SetUniform(GLint location, const glm::mat3& value);
void SetUniform(GLint location, const Mat4& value);

}  // namespace engine
