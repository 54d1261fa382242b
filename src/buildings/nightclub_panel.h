// The nightclub's upgrade panel on the HUD: two rows (capacity, earning speed) with level, bar
// and price, a close button, and the camera moved to the nightclub's viewpoint while it is open.
// The game is paused while the panel is open.
#pragma once

#include <cstdint>

#include "core/call_back.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "panels/modal_panel.h"

namespace engine {
class Button;
}

class NightclubPanel : public ModalPanel {
public:
    using Action = CallBack<>;

    engine::Ref<engine::GameObject> capacityTrans;
    engine::Ref<engine::GameObject> earning_Speed;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> cameraMarker;

    void Start() override;
    void OnEnable() override;
    void OnBack() override { Close(); }

    void ShowLevels(std::int32_t lv_01, std::int32_t lv_02,
                    engine::Ref<engine::GameObject> cameraLookPos, Action action_01,
                    Action action_02);
    void InitPlayerAndCameraPos();
    void Close();

private:
    // Shows level `level` on `row`; while it can be paid and is below 10, a press buys the next.
    void FillRow(engine::GameObject& row, std::int32_t level, Action action);
    void Buy(engine::GameObject& row, std::int32_t level, const Action& action);
};
