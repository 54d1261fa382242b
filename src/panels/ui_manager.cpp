// Panel registration and lookup with their warnings, and the screen scale. The canvas already
// scales the reference layout to the window, so the registry reports its factor but does not
// multiply it into the panels a second time.
#include "panels/ui_manager.h"

#include <string>

#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"

using engine::Vector2;

Vector2 UIManager::ScaleFor(Vector2 screen) {
    const Vector2 reference{720, 1280};
    const float aspect = screen.x / screen.y;
    const float referenceAspect = reference.x / reference.y;
    if (aspect > referenceAspect) return {screen.y / reference.y, screen.y / reference.y};
    if (aspect < referenceAspect) return {screen.x / reference.x, screen.x / reference.x};
    return {screen.x / reference.x, screen.y / reference.y};
}

void UIManager::Awake() {
    InitPanel();
}

void UIManager::Update() {
    if (engine::Input::screenSize() != sceneSizeNew) InitPanel();
}

void UIManager::InitPanel() {
    sceneSizeNew = engine::Input::screenSize();
    uiScale = ScaleFor(sceneSizeNew);
}

void UIManager::AddPanel(SceneType sceneType, PanelType panelType, engine::Transform& trans) {
    auto scene = panelsByScene.find(sceneType);
    if (scene != panelsByScene.end() && scene->second.contains(panelType)) {
        engine::Log::Warning("所选界面已载入，正在重新载入");
        return;
    }
    panelsByScene[sceneType][panelType] = &trans.gameObject();
    trans.gameObject().SetActive(false);
}

engine::Transform* UIManager::GetPanel(SceneType sceneType, PanelType panelType) {
    auto scene = panelsByScene.find(sceneType);
    if (scene == panelsByScene.end()) {
        engine::Log::Warning("该场景未被载入到组中");
        return nullptr;
    }
    auto panel = scene->second.find(panelType);
    if (panel == scene->second.end() || !panel->second) {
        engine::Log::Warning("在[" + std::string(NameOf(sceneType)) + "]下的[" +
                             std::string(NameOf(panelType)) + "]的场景未被载入");
        return nullptr;
    }
    return &panel->second->transform();
}
