// Draws a shared mesh at its object's transform, its vertex colours multiplied by `color`.
// An alpha below 1 draws it see-through (fading objects), after the solid ones.
#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshHandle m, Color c = Color::White()) : mesh(std::move(m)), color(c) {}

    MeshHandle mesh;
    Color color = Color::White();
    bool castShadows = true;
    // Off for wide surfaces nothing stands over (open water): they skip the per-pixel lookup.
    bool receiveShadows = true;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;
    int registryIndex_ = -1;
};

}  // namespace engine
