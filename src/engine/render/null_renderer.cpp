// The renderer of headless runs: nothing is drawn, but screen-dependent code sees the size.
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

class NullRenderer final : public Renderer {
public:
    void Render(World& world, int width, int height) override {
        world.Service<RenderScene>().SetScreenSize(width, height);
    }
    Picture RenderToPicture(World& world, int width, int height) override {
        Render(world, width, height);
        Picture image{width, height, {}};
        image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                          0);
        return image;
    }
    FrameStats LastFrame() const override { return {}; }
};

}  // namespace

std::unique_ptr<Renderer> MakeNullRenderer() {
    return std::make_unique<NullRenderer>();
}

}  // namespace engine
