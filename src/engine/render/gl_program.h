// A linked shader program. Sources are written in the GLSL ES 3.00 subset without a version
// line; the line (and the precision defaults ES needs) is put in front when compiling.
// Internal to the render module.
#pragma once

#include <array>
#include <cstring>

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
    // Looked up once per name, which must outlive the program (a literal); the pointer is
    // compared first, the text only when it differs.
    GLint Uniform(const char* name) const {
        for (std::size_t i = 0; i < cached_; ++i) {
            if (names_[i] == name || std::strcmp(names_[i], name) == 0) return locations_[i];
        }
        GLint location = glGetUniformLocation(id_, name);
        if (cached_ < names_.size()) {
            names_[cached_] = name;
            locations_[cached_++] = location;
        }
        return location;
    }

private:
    static constexpr std::size_t kCachedUniforms = 24;
    GLuint id_ = 0;
    mutable std::array<const char*, kCachedUniforms> names_{};
    mutable std::array<GLint, kCachedUniforms> locations_{};
    mutable std::size_t cached_ = 0;
};

}  // namespace engine::gl
