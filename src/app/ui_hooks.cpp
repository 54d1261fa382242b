// "scene", "ui" and "audio" of the state dump. The HUD is read through the panel registry
// without asking for it, so a menu run dumps nulls instead of logging lookup warnings.
#include "app/ui_hooks.h"

#include <algorithm>

#include "app/state/state_dump.h"
#include "core/game_services.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "panels/modal_panel.h"
#include "panels/ui_manager.h"
#include "ui/main_ui.h"
#include "ui/sound_setting.h"

namespace app {
namespace {

using nlohmann::ordered_json;

// Null as soon as one step is missing: no UIManager, no GAME entry, no MAIN panel in it, or a
// panel without a MainUI. Both lookups use find, so reading the maps for a dump never adds an
// entry.
MainUI* RunningHud() {
    // The world the game runs in: the app runs one at a time.
    const engine::World& world = engine::World::Current();
    UIManager* ui = FindGameService<UIManager>(world);
    if (!ui) return nullptr;
    auto scene = ui->panelsByScene.find(SceneType::GAME);
    if (scene == ui->panelsByScene.end()) return nullptr;
    auto panel = scene->second.find(PanelType::MAIN);
    // The entry can exist with an empty panel pointer, so both are tested before the dereference
    // below.
    if (panel == scene->second.end() || !panel->second) return nullptr;
    return panel->second->GetComponent<MainUI>();
}

// A missing text becomes JSON null, while a text that is present but empty becomes "", so a reader
// of the dump can tell them apart.
ordered_json TextOf(const engine::Text* text) {
    return text ? ordered_json(text->text()) : ordered_json();
}

// A null parent, a path that finds nothing and a child without a Text all end as null.
ordered_json ChildText(engine::GameObject* parent, const char* path) {
    engine::Transform* child = parent ? parent->transform().Find(path) : nullptr;
    return TextOf(child ? child->gameObject().GetComponent<engine::Text>() : nullptr);
}

// The same chain of checks as ChildText, but the result is the image's fill as a number.
ordered_json ExpFill(engine::GameObject* group) {
    engine::Transform* bar = group ? group->transform().Find("ExpFile") : nullptr;
    auto* image = bar ? bar->gameObject().GetComponent<engine::Image>() : nullptr;
    return image ? ordered_json(image->fillAmount()) : ordered_json();
}

ordered_json OpenPanels(const engine::World& world) {
    // Made an array explicitly: a default ordered_json would dump as null, not as [], when nothing
    // is open.
    ordered_json open = ordered_json::array();
    // The menu has no game, so nothing is open there.
    if (!FindGameService<GameManager>(world)) return open;
    const auto& panels = ModalPanel::Open(world);
    // Walks the list from its back, so panels held as A, B are dumped as B, A.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        open.push_back((*it)->gameObject().Name());
    return open;
}

ordered_json HudState(MainUI& hud) {
    // Pairs that start with a string build a JSON object. "doubleTime" is null when its text is
    // missing and also when its object is inactive, so leftover text of a hidden label is not
    // dumped.
    return {{"texts",
             {{"coins", TextOf(hud.coinText.get())},
              {"diamonds", TextOf(hud.diamondText.get())},
              {"islands", TextOf(hud.islandText.get())},
              {"furniture", TextOf(hud.furnitureText.get())},
              {"doubleTime", hud.doubleTimeText && hud.doubleTimeText->gameObject().ActiveSelf()
                                 ? TextOf(hud.doubleTimeText.get())
                                 : ordered_json()}}},
            {"lvOld", ChildText(hud.ExpGroup.get(), "Lv_Old")},
            {"lvNew", ChildText(hud.ExpGroup.get(), "Lv_New")},
            {"expFill", ExpFill(hud.ExpGroup.get())},
            {"tip", hud.ShownTip()},
            {"clickCircle", hud.CircleProgress()},
            {"labels", hud.FloatingLabels()}};
}

ordered_json UiState(engine::World& world) {
    UIManager* ui = FindGameService<UIManager>(world);
    ordered_json state = {
        {"scale", ui ? ordered_json{ui->uiScale.x, ui->uiScale.y} : ordered_json()},
        {"open", OpenPanels(world)}};
    // The HUD's keys are merged beside "scale" and "open", not nested under a key of their own;
    // without a HUD they are not added.
    if (MainUI* hud = RunningHud()) state.update(HudState(*hud));
    return state;
}

}  // namespace

void RegisterUiHooks() {
    RegisterStateField("scene", [](engine::World& world) { return world.ActiveScene().Name(); });
    RegisterStateField("ui", UiState);
    RegisterStateField("audio", [](engine::World& world) {
        const engine::AudioMixer& mixer = world.Service<engine::AudioSystem>().mixer();
        // The mixer's mute state and the stored setting are separate entries, so a difference
        // between them shows in the dump.
        return ordered_json{{"on", !mixer.Muted()},
                            {"saved", SoundSetting::IsOn(world)},
                            {"master", mixer.MasterVolume()},
                            {"played", mixer.Played()}};
    });
}

}  // namespace app
