// The first minutes' guide: while the first tile is not bought, the guide arrow (and the marker
// it hands over to near the target) leads to the bat while it lies there, then to the nearest
// person standing until the first coins come in, when the HUD's marker shows the first sign;
// at any time it leads to the tool pickup that showed itself last. It looks twice a second and
// leaves the arrow alone while the arrow leads elsewhere (a tool's first target, the garage).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class NewPlayerGuide : public engine::Component {
public:
    void Start() override;
    // What the guide leads to now; nullptr when it leads nowhere.
    engine::GameObject* Target() const { return target_.get(); }

private:
    engine::Routine Look();
    engine::GameObject* NextTarget();
    // The tool pickup that showed itself last and still lies there.
    engine::GameObject* NewestTool(const engine::Transform& map);
    void LeadTo(engine::GameObject* target);

    engine::Ref<engine::GameObject> target_;
    bool firstCoins_ = false;
    // The tool pickups lying, in the order they showed themselves.
    std::vector<engine::Ref<engine::GameObject>> toolsSeen_;
};
