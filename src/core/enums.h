// The enumerations several parts of the game share, in the namespaces the scene data uses, and
// their member names: the names travel in texts (pooled objects are named after their kind, the
// authored tables name sounds and kinds).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// What a wandering person is doing.
enum class EnemyBehaviorType : std::int32_t { Move, Hit, Dead, Run, Idle };

namespace ThingSpace {
enum class PropType : std::int32_t { NONE, Crowbar, BoxingGlove, Shop, Bat };
enum class BuildingType : std::int32_t { NONE, Vehicle, House, FurnitureStore, Nightclub };
}  // namespace ThingSpace

namespace SignTypeSpace {
enum class SignType : std::int32_t { Left, Right, Up, Down };
}

namespace PoolSceneItemType {
enum class GOType : std::int32_t { MoneyDraw, MoneyBorn, Npc };
}

namespace AudioSpace {
enum class SoundType : std::int32_t {
    BG,
    BTN01,
    BTN02,
    Attack,
    PryCarDoor,
    PersonDown,
    PryHouse,
    PryTrunk,
    EFFECT04,  // a coin picked up
    SignPayment,
    TileBought,
    LevelUp,
    PanelOpen,
    PanelClose,
    ToolFound
};
}

// Member names in declaration order, one table per enumeration.
template <class E>
std::span<const std::string_view> MemberNames();
template <>
std::span<const std::string_view> MemberNames<EnemyBehaviorType>();
template <>
std::span<const std::string_view> MemberNames<ThingSpace::PropType>();
template <>
std::span<const std::string_view> MemberNames<ThingSpace::BuildingType>();
template <>
std::span<const std::string_view> MemberNames<SignTypeSpace::SignType>();
template <>
std::span<const std::string_view> MemberNames<PoolSceneItemType::GOType>();
template <>
std::span<const std::string_view> MemberNames<AudioSpace::SoundType>();

template <class E>
std::string_view NameOf(E value) {
    auto names = MemberNames<E>();
    auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view("?");
}

// The member whose name is exactly `name`.
template <class E>
std::optional<E> ParseMember(std::string_view name) {
    auto names = MemberNames<E>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}
