// Stepping through the outfits and turning the staged robber.
#include "ui/dress_up_panel.h"

#include "core/game_config.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "player/robber_outfit.h"
#include "ui/base_panel.h"

// Works on the live player, found anew through the GameManager for each action, so outfit and
// rotation change on the robber himself. An arrow wears the neighbouring look, and ShowName then
// rewrites the label from the look now worn, which it also does at start and on each enabling.
// Without a player the actions do nothing.
RobberOutfit* DressUpPanel::Outfit() const {
    const GameManager* manager = GameService<GameManager>(world());
    engine::GameObject* player = manager ? manager->player.get() : nullptr;
    return player ? player->GetComponent<RobberOutfit>() : nullptr;
}

void DressUpPanel::Start() {
    StagedPanel::Start();
    if (prevBtn) prevBtn->onClick.AddListener(*this, [this] { ChangeOutfit(-1); });
    if (nextBtn) nextBtn->onClick.AddListener(*this, [this] { ChangeOutfit(1); });
    if (turnArea)
        turnArea->onDrag.AddListener(*this, [this](const engine::DragEventData& e) {
            const GameManager* manager = GameService<GameManager>(world());
            // The minus sign turns him against the drag's x: 90 pixels to the right give -45
            // degrees about the y axis.
            if (engine::GameObject* player = manager ? manager->player.get() : nullptr)
                player->transform().Rotate({0, -e.delta.x * kTurnPerPixel, 0});
        });
    ShowName();
}

void DressUpPanel::OnEnable() {
    StagedPanel::OnEnable();
    ShowName();
}

void DressUpPanel::ChangeOutfit(std::int32_t step) {
    RobberOutfit* outfit = Outfit();
    if (!outfit) return;
    // The sum is passed on unbounded: from outfit 0 the back arrow asks Wear for -1.
    outfit->Wear(outfit->Worn() + step);
    engine::Button* pressed = step < 0 ? prevBtn.get() : nextBtn.get();
    if (pressed) BasePanel::TweenAndSound(pressed->transform(), TweenEffectTypeButton::BIG);
    ShowName();
}

void DressUpPanel::ShowName() {
    const RobberOutfit* outfit = Outfit();
    const RobberOutfit::Look* look = outfit ? outfit->WornLook() : nullptr;
    // The label keeps its previous text when no look is found.
    if (!outfitName || !look) return;
    outfitName->SetText(GameConfigOf(world()).isChinese ? look->chinese : look->english);
}
