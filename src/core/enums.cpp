// Member-name tables of the shared enumerations (kept in step with enums.h).
#include "core/enums.h"

#include <array>

namespace {

// Holds the name tables behind MemberNames, one specialisation per enumeration. NameOf uses an
// enumerator's value as the index and ParseMember turns a matching index back into an enumerator,
// so position alone ties a name to its member. The returned spans view static arrays and stay
// valid for the whole run.
constexpr std::array<std::string_view, 5> kBehaviorNames = {"移动", "受击", "死亡", "奔跑", "Idle"};
constexpr std::array<std::string_view, 5> kPropNames = {"NONE", "撬棍", "拳套", "商店", "棒子"};
constexpr std::array<std::string_view, 5> kBuildingNames = {"NONE", "载具", "民房", "家具店",
                                                            "夜总会"};
constexpr std::array<std::string_view, 4> kSignNames = {"Left", "Right", "Up", "Down"};
constexpr std::array<std::string_view, 3> kPoolNames = {"MoneyDraw", "MoneyBorn", "Npc"};
// SoundType::PryHouse has value 6 and so takes the seventh name here. Inserting a member in the
// middle of the enumeration shifts every later name unless the same place is filled here.
constexpr std::array<std::string_view, 15> kSoundNames = {
    "BG",         "BTN01",   "BTN02",     "攻击",       "撬车门",
    "怪死亡",     "撬民居",  "撬后备箱",  "EFFECE04",   "SignPayment",
    "TileBought", "LevelUp", "PanelOpen", "PanelClose", "ToolFound"};

}  // namespace

template <>
std::span<const std::string_view> MemberNames<EnemyBehaviorType>() {
    return kBehaviorNames;
}
template <>
std::span<const std::string_view> MemberNames<ThingSpace::PropType>() {
    return kPropNames;
}
template <>
std::span<const std::string_view> MemberNames<ThingSpace::BuildingType>() {
    return kBuildingNames;
}
template <>
std::span<const std::string_view> MemberNames<SignTypeSpace::SignType>() {
    return kSignNames;
}
template <>
std::span<const std::string_view> MemberNames<PoolSceneItemType::GOType>() {
    return kPoolNames;
}
template <>
std::span<const std::string_view> MemberNames<AudioSpace::SoundType>() {
    return kSoundNames;
}
