// The level-up panel: it pauses the game while shown and pays the level-up reward, a shower of
// coin pickups around the player (level + 4 of them, at most 100 that share the coins of the
// rest), or at double value after a rewarded video.
#pragma once

#include "engine/scene/object.h"
#include "panels/modal_panel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PlayerLvUpPanel : public ModalPanel {
public:
    engine::Ref<engine::Button> getCoinBtn;
    engine::Ref<engine::Button> doubleCoinBtn;
    engine::Ref<engine::Button> closeBtn;
    // The level reached, on the card's star.
    engine::Ref<engine::Text> levelText;

    void OnEnable() override;
    void Start() override;
    void OnBack() override { OnCloseBtnClick(); }

    void OnGetCoinClick();
    // Asks for the video after which PayDoubleShower pays.
    void OnGetDoubleCoinClick();
    void PayDoubleShower();
    void MoneyCostAction();
    void OnCloseBtnClick();
};
