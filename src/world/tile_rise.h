// A bought tile rises out of the sea into its place. Only its looks move: for the moment of
// the rise its renderers wait while stand-ins on a rising frame draw them, so its ground, props
// and triggers stand where they belong from the first frame and play goes on as if the tile had
// simply appeared.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class MeshRenderer;
}

class TileRise : public engine::Component {
public:
    static constexpr float kSeconds = 0.6f;
    // How far below its place the tile starts.
    static constexpr float kDepth = 2.5f;

    // Takes the looks of the tile it is added to, as they stand now.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Finish();

    engine::Ref<engine::GameObject> frame_;
    std::vector<engine::Ref<engine::MeshRenderer>> waiting_;
    float elapsed_ = 0;
};
