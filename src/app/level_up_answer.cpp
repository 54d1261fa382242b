/*
 * Turns the word of a script line into a pointer to one of the panel's button members and stores
 * it on a component attached to the panel. That component's per-frame Update then does the
 * clicking, so the command itself finishes at once.
 */
#include "app/level_up_answer.h"

#include "app/script/script_command.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "ui/player_lv_up_panel.h"

namespace app {
namespace {

using AnswerButton = engine::Ref<engine::Button> PlayerLvUpPanel::*;

// Rides on the level-up panel, so it acts only while the panel shows.
class LevelUpAnswer : public engine::Component {
public:
    AnswerButton answer = nullptr;

    void Update() override {
        const auto* panel = GetComponent<PlayerLvUpPanel>();
        // The word "leave" stores a null answer, which stops here and keeps the panel open.
        if (!answer || !panel) return;
        // A button that is not ready yet takes the press on a later frame.
        if (engine::Button* button = (panel->*answer).get()) button->Click();
    }
};

bool SetAnswer(AnswerButton answer, std::string& failure) {
    const engine::GameObject* hud = engine::GameObject::Find("HUD");
    auto* panel = hud ? hud->GetComponentInChildren<PlayerLvUpPanel>(true) : nullptr;
    if (!panel) {
        failure = "no level-up panel in this scene";
        return false;
    }
    auto* rider = panel->GetComponent<LevelUpAnswer>();
    // A component left by an earlier line is reused, so a later word replaces the answer instead
    // of adding a second clicker.
    if (!rider) rider = panel->gameObject().AddComponent<LevelUpAnswer>();
    rider->answer = answer;
    return true;
}

std::unique_ptr<ScriptCommand> ParseLevelUp(const std::vector<std::string>& args,
                                            std::string& error) {
    // A wrong number of words becomes an empty word, which is refused below like an unknown one.
    const std::string word = args.size() == 1 ? args[0] : "";
    AnswerButton answer = nullptr;
    if (word == "got") answer = &PlayerLvUpPanel::getCoinBtn;
    if (word == "double") answer = &PlayerLvUpPanel::doubleCoinBtn;
    if (word == "close") answer = &PlayerLvUpPanel::closeBtn;
    if (!answer && word != "leave") {
        error = "needs got, double, close or leave";
        return nullptr;
    }
    return InstantCommand(
        [answer](engine::World&, std::string& failure) { return SetAnswer(answer, failure); });
}

}  // namespace

void RegisterLevelUpAnswer() {
    RegisterScriptCommand("level-up", "got|double|close|leave",
                          "answers every later level-up panel as it shows with that button, or "
                          "leaves it open; does not wait",
                          ParseLevelUp);
}

}  // namespace app
