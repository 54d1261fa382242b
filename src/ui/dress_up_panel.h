// The dress-up screen at the dress board: the robber staged in front of the camera, two arrows
// that step through his outfits (each put on at once, and kept), the outfit's name, and a strip
// to drag sideways to turn him round.
#pragma once

#include <cstdint>

#include "engine/scene/object.h"
#include "ui/staged_panel.h"

namespace engine {
class DragArea;
class Text;
}  // namespace engine

class RobberOutfit;

class DressUpPanel : public StagedPanel {
public:
    // Degrees the robber turns per pixel dragged.
    static constexpr float kTurnPerPixel = 0.5f;

    engine::Ref<engine::Button> prevBtn;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Text> outfitName;
    engine::Ref<engine::DragArea> turnArea;

    void Start() override;
    void OnEnable() override;

    // Puts on the outfit `step` places further in the list (negative: back).
    void ChangeOutfit(std::int32_t step);

private:
    void ShowName();
    RobberOutfit* Outfit() const;
};
