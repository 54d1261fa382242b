// The payloads of the HUD's events, declared once, with typed senders. A building or pickup that
// talks to the HUD calls these instead of EventCenter::Broadcast, so it cannot trip the event
// center's type check with a string literal where the HUD listens for std::string.
#pragma once

#include <string>
#include <utility>

#include "core/call_back.h"
#include "core/event_center.h"
#include "engine/scene/object.h"

// An image asset by its sprite name; empty for none.
struct Icon {
    std::string sprite;
    bool operator==(const Icon&) const = default;
};

// The HUD runs this when its click circle fills, or when a shown icon button is pressed.
using HudAction = CallBack<>;

// Listener types, one per event, in the argument order of the event table.
using DownTipsCallBack = CallBack<std::string>;
using PropTipsCallBack = CallBack<std::string, Icon, std::string>;
using ClickPropCallBack = CallBack<HudAction>;
using DownIconCallBack = CallBack<bool, bool, Icon, bool, HudAction>;
using DownIconTipsCallBack = CallBack<bool, Icon, std::string>;

namespace hud {

inline void DownTips(std::string tipsShow) {
    EventCenter::Broadcast<std::string>(EventType::DownTips, std::move(tipsShow));
}

inline void PropTips(std::string tipsTitleShow, Icon iconShow, std::string downTitleShow) {
    EventCenter::Broadcast<std::string, Icon, std::string>(
        EventType::PropTips, std::move(tipsTitleShow), std::move(iconShow),
        std::move(downTitleShow));
}

inline void ClickProp(HudAction action) {
    EventCenter::Broadcast<HudAction>(EventType::ClickProp, std::move(action));
}

inline void DownIcon(bool iconIsShow, bool isHave, Icon sprite, bool button, HudAction callBack) {
    EventCenter::Broadcast<bool, bool, Icon, bool, HudAction>(
        EventType::DownIcon, iconIsShow, isHave, std::move(sprite), button, std::move(callBack));
}

// The form the trigger handler sends whenever the player leaves an area.
inline void HideDownIcon() {
    DownIcon(false, false, Icon{}, false, HudAction{});
}

inline void DownIconTips(bool isShow, Icon sprite, std::string tips) {
    EventCenter::Broadcast<bool, Icon, std::string>(EventType::DownIconTips, isShow,
                                                    std::move(sprite), std::move(tips));
}

// An action that calls `method` on `target` only while the target still lives: the HUD may run
// a stored action after the building that gave it was destroyed or pooled away.
template <class C>
HudAction SafeAction(C* target, void (C::*method)()) {
    engine::Ref<C> ref(target);
    return HudAction([ref, method] {
        if (C* alive = ref.get()) (alive->*method)();
    });
}

}  // namespace hud
