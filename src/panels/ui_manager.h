// The interface's manager: a registry of panels by scene and panel type and the screen's scale
// against the 720 x 1280 portrait reference. Each scene's content puts its own manager in (it
// lives on an object of that scene), so the menu's panels are never found from the game scene.
#pragma once

#include <map>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "panels/ui_enums.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UIManager : public engine::Component {
public:
    // Entries are never removed; a destroyed panel reads as missing.
    std::map<SceneType, std::map<PanelType, engine::Ref<engine::GameObject>>> panelsByScene;
    engine::Vector2 sceneSizeNew{};
    engine::Vector2 sceneSizeOld{720, 1280};
    engine::Vector2 uiScale{1, 1};

    // The scale of the reference layout on a screen of that size, fitted to its limiting side.
    static engine::Vector2 ScaleFor(engine::Vector2 screen);

    void Awake() override;
    // Follows a window that changed size.
    void Update() override;

    void InitPanel();
    void AddPanel(SceneType sceneType, PanelType panelType, engine::Transform& trans);
    // The registered panel, or nullptr after a logged warning.
    engine::Transform* GetPanel(SceneType sceneType, PanelType panelType);
};
