// The sun of a scene (a directional light shining along its object's forward axis) and the
// scene-wide lighting: ambient light and distance fog.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class DirectionalLight : public Component {
public:
    Color color = Color::White();
    float intensity = 1;
    bool shadows = true;
    float shadowStrength = 0.55f;  // 0: no darkening, 1: black shadows

    void OnEnable() override;
    void OnDisable() override;
};

struct RenderSettings {
    Color ambientLight = Color::Bytes(120, 128, 145);
    bool fog = true;
    Color fogColor = Color::Bytes(170, 210, 235);
    float fogStartDistance = 60;
    float fogEndDistance = 220;
    // Half the side of the square around the main camera's view centre that has shadows.
    float shadowDistance = 30;
};

}  // namespace engine
