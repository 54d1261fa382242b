// Shader compiling and linking with the version line of the running OpenGL flavour.
#include "engine/render/gl_program.h"

#include <string>

#include "engine/log/log.h"

namespace engine::gl {
namespace {

// Builds a shader program from a vertex and a fragment source that carry no version line of their
// own. Program::Build compiles each stage through Compile, which puts the header of the chosen
// flavour in front, then links the two. Compile reports failure as 0, Build as false, and both log
// the driver's message under the given name.
constexpr const char* kDesktopHeader = "#version 330 core\n";
constexpr const char* kEsHeader =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

GLuint Compile(const char* name, GLenum stage, const char* source, bool es, const char* defines) {
    // The order matters: GLSL wants #version ahead of everything but comments and blanks, and the
    // defines must precede the source that tests them.
    const char* parts[] = {es ? kEsHeader : kDesktopHeader, defines, source};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("renderer: shader ") + name +
                   (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

bool Program::Build(const char* name, const char* vertexSource, const char* fragmentSource, bool es,
                    const char* defines) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource, es, defines);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource, es, defines);
    // Checked only after both stages were compiled, so the errors of both are logged.
    if (!vs || !fs) {
        glDeleteShader(vs);  // the stage that did compile; 0 is ignored
        glDeleteShader(fs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        Log::Error(std::string("renderer: program ") + name + ": " + log);
        // id_ keeps the failed program, which the destructor deletes.
        return false;
    }
    return true;
}

}  // namespace engine::gl
