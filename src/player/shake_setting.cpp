// Stored as "1" or "0"; any other text reads as on, as the sound choice does.
#include "player/shake_setting.h"

#include "engine/prefs/prefs.h"

namespace {

constexpr const char* kKey = "shakeOn";

}  // namespace

namespace ShakeSetting {

bool IsOn() {
    return engine::Prefs::GetString(kKey) != "0";
}

void Set(bool on) {
    engine::Prefs::SetString(kKey, on ? "1" : "0");
}

}  // namespace ShakeSetting
