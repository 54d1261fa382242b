// The HUD's messages to the player: the bottom tip, the tool tips with their late OK button,
// and the two bottom icons.
#include <string>

#include "core/game_config.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/main_ui.h"

namespace {

// Puts short messages on the HUD and takes them down again. The bottom tip hides itself through a
// coroutine, while the prop tips are closed by an OK button that a second coroutine brings in
// late. The entry points do nothing when their scene object is absent. Child parts are found by
// path at the moment of use, so a missing one costs only its own text or picture.
constexpr float kTipSeconds = 2;
constexpr float kOkDelay = 0.75f;

template <class T>
T* ChildComponent(engine::GameObject* parent, const char* path) {
    if (!parent) return nullptr;
    engine::Transform* child = parent->transform().Find(path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

void SetChildText(engine::GameObject* parent, const char* path, std::string text) {
    if (auto* label = ChildComponent<engine::Text>(parent, path)) label->SetText(std::move(text));
}

}  // namespace

void MainUI::ShowDownTips(std::string tipsShow) {
    if (!downTipsTrans) return;
    downTipsTrans->gameObject().SetActive(true);
    downTipsTrans->SetText(std::move(tipsShow));
    // A newer tip gets its own full time: the older tip's timer must not hide it.
    StopCoroutine(tipRoutine_);
    tipRoutine_ = StartCoroutine(HideTipLater());
}

engine::Routine MainUI::HideTipLater() {
    co_await engine::Wait(kTipSeconds);
    if (downTipsTrans) downTipsTrans->gameObject().SetActive(false);
}

std::string MainUI::ShownTip() const {
    // The text stays in the label after the tip is hidden, so visibility is checked first and a
    // hidden tip reads as empty.
    if (!downTipsTrans || !downTipsTrans->gameObject().ActiveInHierarchy()) return "";
    return downTipsTrans->text();
}

// A listener of its event, so it takes the event's arguments by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void MainUI::ShowPropTips(std::string tipsTitleShow, Icon iconShow, std::string downTitleShow) {
    if (!propTipsTrans) return;
    SetChildText(propTipsTrans.get(), "OkBtn/Text", Say(world(), "Got It", "确定"));
    propTipsTrans->SetActive(true);
    SetChildText(propTipsTrans.get(), "ShowInfo", std::move(tipsTitleShow));
    SetChildText(propTipsTrans.get(), "ToDo", std::move(downTitleShow));
    if (!iconShow.sprite.empty()) {
        if (auto* icon = ChildComponent<engine::Image>(propTipsTrans.get(), "PropIconBg/PropIcon"))
            icon->SetSprite(iconShow.sprite);
    }
    StartCoroutine(ShowOkBtnLater());
}

engine::Routine MainUI::ShowOkBtnLater() {
    co_await engine::Wait(kOkDelay);
    // The button is looked up only after the wait, because the panel may have gone in the
    // meantime.
    engine::Transform* ok = propTipsTrans ? propTipsTrans->transform().Find("OkBtn") : nullptr;
    if (!ok) co_return;
    ok->gameObject().SetActive(true);
    // Grows the width from the 0 that OnPropTipsOkBtnClick leaves behind.
    engine::Tweens::ScaleX(*ok, 1, 0.2f);
}

void MainUI::OnPropTipsOkBtnClick() {
    engine::Transform* ok = propTipsTrans ? propTipsTrans->transform().Find("OkBtn") : nullptr;
    if (!ok) return;
    TweenAndSound(*ok, TweenEffectTypeButton::BIG);
    propTipsTrans->SetActive(false);
    engine::Tweens::Kill(ok->gameObject());
    ok->SetLocalScale({0, 1, 0});
    ok->gameObject().SetActive(false);
}

// A listener of its event, so it takes the event's arguments by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void MainUI::DownIcon(bool iconIsShow, bool isHave, Icon sprite, bool button, HudAction callBack) {
    if (!downIcon) return;
    downIcon->SetActive(iconIsShow);
    auto* image = downIcon->GetComponent<engine::Image>();
    if (image) {
        image->SetColor(isHave ? engine::Color::White() : engine::Color::Bytes(128, 128, 128));
        if (!sprite.sprite.empty()) image->SetSprite(sprite.sprite);
    }
    auto* iconButton = downIcon->GetComponent<engine::Button>();
    // One button and one action at a time, however often the icon is shown.
    if (button && !iconButton) iconButton = downIcon->AddComponent<engine::Button>();
    // Without an action the existing listeners stay; with one they are all replaced, so a press
    // runs just the latest.
    if (iconButton && callBack) {
        iconButton->onClick.RemoveAllListeners();
        // The action is captured by copy, since the parameter is gone by the time the button is
        // pressed.
        iconButton->onClick.AddListener(*this, [callBack] { callBack(); });
    }
}

// A listener of its event, so it takes the event's arguments by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void MainUI::DownIconTipsShow(bool isShow, Icon sprite, std::string tips) {
    if (!downIconTips) return;
    downIconTips->SetActive(isShow);
    if (auto* image = downIconTips->GetComponent<engine::Image>()) image->SetSprite(sprite.sprite);
    SetChildText(downIconTips.get(), "Rank", std::move(tips));
}
