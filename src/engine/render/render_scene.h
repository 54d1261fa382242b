// The world's register of what there is to draw: enabled mesh renderers, cameras and lights,
// the lighting settings and the size of the screen they are drawn to. Components enter and leave
// it as they are enabled and disabled; renderers read it after World::Step.
#pragma once

#include <vector>

#include "engine/render/light.h"
#include "engine/scene/world.h"

namespace engine {

class Camera;
class MeshRenderer;

class RenderScene : public WorldService {
public:
    explicit RenderScene(World&) {}

    RenderSettings settings;

    const std::vector<MeshRenderer*>& Renderers() const { return renderers_; }
    // Enabled cameras in drawing order: by depth, then by when they were enabled.
    std::vector<Camera*> CamerasInOrder() const;
    // The same into `out`, which keeps its storage from frame to frame.
    void CamerasInOrder(std::vector<Camera*>& out) const;
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    // The first enabled light, or nullptr.
    DirectionalLight* Sun() const { return lights_.empty() ? nullptr : lights_.front(); }

    // The screen in pixels; the host sets it each frame (720 x 1280 until then).
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(Camera& c);
    void Remove(Camera& c);
    void Add(DirectionalLight& l);
    void Remove(DirectionalLight& l);

    // The register of the current world, or nullptr when there is no world.
    static RenderScene* Current();

private:
    std::vector<MeshRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<DirectionalLight*> lights_;
    int screenWidth_ = 720;
    int screenHeight_ = 1280;
};

}  // namespace engine
