// The interface's manager: a registry of panels by scene and panel type, the screen's scale
// against the 720 x 1280 portrait reference, and the standard button press effects. Each scene
// gets its own manager (it lives on an object of the scene that first used it), so the menu's
// panels are never found from the game scene.
#pragma once

#include <map>

#include "core/base_manager.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "panels/ui_enums.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UIManager : public BaseManager<UIManager> {
public:
    // Entries are never removed; a destroyed panel reads as missing.
    std::map<SceneType, std::map<PanelType, engine::Ref<engine::GameObject>>> panelsByScene;
    engine::Vector2 sceneSizeNew{};
    engine::Vector2 sceneSizeOld{720, 1280};
    engine::Vector2 uiScale{1, 1};

    // The scale of the reference layout on a screen of that size, fitted to its limiting side.
    static engine::Vector2 ScaleFor(engine::Vector2 screen);

    // Only computes the scale: the instance used is the one the singleton accessor makes.
    void Awake() override;
    // Follows a window that changed size.
    void Update() override;

    void InitPanel();
    void AddPanel(SceneType sceneType, PanelType panelType, engine::Transform& trans);
    // The registered panel, or nullptr after a logged warning.
    engine::Transform* GetPanel(SceneType sceneType, PanelType panelType);
    void ButtonDownPulsing(engine::Transform& trans, TweenEffectTypeButton tweenEffectType);
};
