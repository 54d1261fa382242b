// The log listens for the whole run beside the HUD; it never changes what the HUD gets.
#include "app/hud_event_log.h"

#include "app/state/state_dump.h"
#include "core/hud_events.h"

namespace app {
namespace {

using nlohmann::ordered_json;

struct Seen {
    ordered_json downTips;
    ordered_json downIconTips;
    ordered_json propTips;
};

Seen& Last() {
    static Seen seen;
    return seen;
}

void Listen() {
    EventCenter::AddListener(EventType::DownTips, DownTipsCallBack([](const std::string& tip) {
                                 Last().downTips = tip;
                             }));
    EventCenter::AddListener(
        EventType::DownIconTips, DownIconTipsCallBack([](bool show, Icon icon, std::string text) {
            Last().downIconTips = {{"show", show}, {"icon", icon.sprite}, {"text", text}};
        }));
    EventCenter::AddListener(
        EventType::PropTips, PropTipsCallBack([](std::string title, Icon icon, std::string line) {
            Last().propTips = {{"title", title}, {"icon", icon.sprite}, {"line", line}};
        }));
}

}  // namespace

void RegisterHudEventLog() {
    Listen();
    RegisterStateField("hudEvents", [](engine::World&) {
        const Seen& seen = Last();
        return ordered_json{{"downTips", seen.downTips},
                            {"downIconTips", seen.downIconTips},
                            {"propTips", seen.propTips}};
    });
}

}  // namespace app
