// Matrices for the renderer (glm, column-major as OpenGL reads them), built from the engine's
// left-handed transforms. Internal to the render module: include from .cpp files only.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class Camera;

inline glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

glm::mat4 ModelMatrix(Vector3 position, Quaternion rotation, Vector3 scale);
glm::mat4 ViewMatrix(Vector3 eye, Quaternion rotation);
glm::mat4 ProjectionMatrix(const Camera& camera, float aspect);
// An orthographic view along `direction` of the cube of half size `extent` around `center`.
glm::mat4 LightViewProjection(Vector3 center, Vector3 direction, float extent);

}  // namespace engine
