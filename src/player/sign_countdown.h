// The price still to pay at the sign the robber stands on, shown beside him (to the camera's
// right, at his chest) and counting down as he pays; the sign's own label, which would hide
// him, is put away meanwhile. Only a view: what is paid is the sign's business.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

class SignCountdown : public engine::Component {
public:
    // The label's canvas (hidden while no sign is paid) and its number.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::Text> number;

    // The robber steps onto `sign`: its price shows beside him instead of over the pad.
    void Enter(engine::GameObject& sign);
    // After a payment step: the number counts down to what the sign still asks, and goes away
    // once it shows zero.
    void Stay(const engine::GameObject& sign);
    // He steps off (or the sign was bought and went away): the sign's label comes back; a
    // count that was going to zero runs out first.
    void Leave(engine::GameObject& sign);

    void LateUpdate() override;

private:
    void Place();
    void Redraw();

    float shown_ = 0;
    std::int32_t target_ = 0;
    bool leaving_ = false;
    float linger_ = 0;
};
