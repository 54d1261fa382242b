// The register of drawable components, and the components' enable hooks that fill it.
#include "engine/render/render_scene.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

std::vector<Camera*> RenderScene::CamerasInOrder() const {
    std::vector<Camera*> out;
    CamerasInOrder(out);
    return out;
}

void RenderScene::CamerasInOrder(std::vector<Camera*>& out) const {
    out.assign(cameras_.begin(), cameras_.end());
    // An insertion sort: stable, and unlike a stable sort it allocates nothing (cameras are few).
    for (std::size_t i = 1; i < out.size(); ++i) {
        for (std::size_t j = i; j > 0 && out[j - 1]->depth > out[j]->depth; --j)
            std::swap(out[j - 1], out[j]);
    }
}

void RenderScene::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

// Renderers come and go in bulk (pooled coins, tiles); the last one takes the leaver's place.
void RenderScene::Add(MeshRenderer& r) {
    if (r.registryIndex_ >= 0) return;
    r.registryIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&r);
}

void RenderScene::Remove(MeshRenderer& r) {
    if (r.registryIndex_ < 0) return;
    MeshRenderer* last = renderers_.back();
    renderers_[static_cast<std::size_t>(r.registryIndex_)] = last;
    last->registryIndex_ = r.registryIndex_;
    renderers_.pop_back();
    r.registryIndex_ = -1;
}

void RenderScene::Add(Camera& c) {
    cameras_.push_back(&c);
}
void RenderScene::Remove(Camera& c) {
    Erase(cameras_, &c);
}
void RenderScene::Add(DirectionalLight& l) {
    lights_.push_back(&l);
}
void RenderScene::Remove(DirectionalLight& l) {
    Erase(lights_, &l);
}

RenderScene* RenderScene::Current() {
    World* world = World::CurrentOrNull();
    return world ? &world->Service<RenderScene>() : nullptr;
}

void MeshRenderer::OnEnable() {
    drawMemory = {};  // shown again (a pooled coin): it must settle again before it is merged
    world().Service<RenderScene>().Add(*this);
}
void MeshRenderer::OnDisable() {
    world().Service<RenderScene>().Remove(*this);
}
void DirectionalLight::OnEnable() {
    world().Service<RenderScene>().Add(*this);
}
void DirectionalLight::OnDisable() {
    world().Service<RenderScene>().Remove(*this);
}

}  // namespace engine
