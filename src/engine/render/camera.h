// Cameras as components: a perspective (or orthographic) view from the object's transform into a
// viewport of the screen. Cameras draw in order of depth; the main camera is the first enabled
// one tagged "MainCamera", else the first enabled one.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A part of the screen in viewport units: 0..1 of its size, origin at the bottom-left corner.
struct ViewRect {
    float x = 0, y = 0, width = 1, height = 1;
};

enum class CameraClear { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    ViewRect rect;
    int depth = 0;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor = Color::Bytes(135, 196, 235);
    bool shadows = true;

    static Camera* Main();

    // Screen points are pixels from the top-left corner, y down, as the input state reports
    // pointers.
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    // x, y in screen pixels; z the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    float Aspect() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
