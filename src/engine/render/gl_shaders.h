// Shader sources of the OpenGL backend (GLSL ES 3.00 subset, no version line).
// Internal to the render module.
#pragma once

namespace engine::gl::shaders {

// Lit, fogged, shadowed meshes; one instance per object (model matrix and colour) unless the
// variant is for merged streams. The variants are named by defines put in front of the source.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, from the sun.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Flat colour, sprite and text quads, in screen pixels or on world-space billboards; the
// fragment shader has a variant per fill.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::gl::shaders
