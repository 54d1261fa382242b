// Draws a shared mesh at its object's transform, its vertex colours multiplied by `color`.
// An alpha below 1 draws it see-through (fading objects), after the solid ones.
#pragma once

#include <cstdint>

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

    // What the renderer remembered of this one at the last frame, to tell still things (merged
    // into the static world) from moving ones. Only the renderer reads or writes it.
    struct DrawMemory {
        std::uint64_t keeper = 0;  // whose memory this is; any other renderer's counts as none
        std::uint32_t transformVersion = 0;
        std::uint64_t meshId = 0;
        Color color;
        bool castShadows = false, receiveShadows = false;
        int stillFrames = 0;
        bool moved = false;  // changed since it was enabled
        Vector3 center;      // of its bounds, when it was merged
        float radius = 0;
        int chunk = -1;  // the static chunk it is merged into, valid while the generation holds
        std::uint64_t chunkGeneration = 0;
    };
    mutable DrawMemory drawMemory;

private:
    friend class RenderScene;
    int registryIndex_ = -1;
};

}  // namespace engine
