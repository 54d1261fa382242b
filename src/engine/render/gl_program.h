// A linked shader program. Sources are written in the GLSL ES 3.00 subset without a version
// line; the line (and the precision defaults ES needs) is put in front when compiling.
// Internal to the render module.
#pragma once

#include "engine/render/gl_api.h"

namespace engine::gl {

class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // False, with the compiler's message logged, when a stage does not compile or link.
    // `defines` (lines of #define) go after the version line of both stages.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource, bool es,
               const char* defines = "");
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace engine::gl
