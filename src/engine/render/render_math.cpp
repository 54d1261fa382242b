// Matrix helpers: left-handed views and projections into OpenGL's clip space.
#include "engine/render/render_math.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"

namespace engine {

glm::mat4 ModelMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat4 m = glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    // Scaling the rotation's columns applies the scale first, along the object's own axes, then
    // the rotation and last the translation.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position.x, position.y, position.z, 1);
    return m;
}

glm::mat4 ViewMatrix(Vector3 eye, Quaternion rotation) {
    return glm::inverse(ModelMatrix(eye, rotation, Vector3::One()));
}

glm::mat4 ProjectionMatrix(const Camera& camera, float aspect) {
    // Keeps far beyond near, since equal planes would make the projection divide by zero.
    float n = camera.nearClipPlane, f = std::max(camera.farClipPlane, n + 0.01f);
    if (camera.orthographic) {
        // The size is half the view's height: 5 at aspect 0.5 shows 10 high and 5 wide.
        float h = camera.orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, n, f);
}

glm::mat4 LightViewProjection(Vector3 center, Vector3 direction, float extent) {
    Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0) dir = Vector3::Down();
    // An up vector parallel to the view direction would leave lookAt without a sideways axis.
    Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    // Two extents back puts the centre midway through the depth range of 0 to 4 extents.
    Vector3 eye = center - dir * (extent * 2);
    glm::mat4 view = glm::lookAtLH(ToGlm(eye), ToGlm(center), ToGlm(up));
    return glm::orthoLH_NO(-extent, extent, -extent, extent, 0.0f, extent * 4) * view;
}

}  // namespace engine
