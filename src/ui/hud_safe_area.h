// Keeps the play clear of the HUD's button column on a portrait screen: the main camera draws
// the islands only left of the column, so nothing the robber walks to lies under a button, and
// a plain strip stands behind the column. A landscape screen has room beside the robber and
// keeps the whole view.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

class HudSafeArea : public engine::Component {
public:
    // The buttons of the right-hand column.
    std::vector<engine::Ref<engine::GameObject>> column;
    // The strip behind the column, stretched along the screen's right edge.
    engine::Ref<engine::GameObject> strip;

    void LateUpdate() override;

private:
    // Where the column begins on a portrait screen, in pixels; the screen's width otherwise.
    float ColumnLeft();

    engine::Ref<engine::Camera> narrowed_;
    float pixelsPerUnit_ = 1;
};
