// Sign parts by their fixed child paths; a sign without them breaks the tile template's
// contract, which is reported as an error naming the sign.
#include "world/sign_parts.h"

#include <stdexcept>
#include <string>

#include "engine/math/float_text.h"
#include "engine/scene/type_name.h"
#include "engine/ui/text.h"

namespace sign_parts {
namespace {

// Finds a sign's price text among its children and turns a side into a direction on the ground
// plane. Reading and writing the price both go through Part, so a sign built without that text
// throws, while text that is no price only gives nullopt.
constexpr std::string_view kPricePath = "Canvas/NewIslandCost";

template <class T>
T& Part(const engine::GameObject& sign, std::string_view path) {
    engine::Transform* child = sign.transform().Find(path);
    // Null for a missing child as well as for a child without the component; both end in the same
    // error.
    T* part = child ? child->gameObject().GetComponent<T>() : nullptr;
    if (!part) {
        throw std::logic_error("sign " + sign.Name() + " has no " + std::string(path) + " " +
                               engine::TypeNameOf<T>());
    }
    return *part;
}

}  // namespace

engine::Vector3 SideDirection(SignTypeSpace::SignType side) {
    using SignTypeSpace::SignType;
    switch (side) {
        case SignType::Left:
            return engine::Vector3::Left();
        case SignType::Right:
            return engine::Vector3::Right();
        case SignType::Up:
            return engine::Vector3::Forward();
        case SignType::Down:
            return engine::Vector3::Back();
    }
    // Reached only by a value outside the four sides; CellSold then gives the tile's own position.
    return {};
}

std::optional<int> ReadPrice(const engine::GameObject& sign) {
    std::optional<int> price = engine::ParseInt(Part<engine::Text>(sign, kPricePath).text());
    if (price && *price > 0) return price;
    return std::nullopt;
}

void WritePrice(engine::GameObject& sign, int price) {
    Part<engine::Text>(sign, kPricePath).SetText(std::to_string(price));
}

}  // namespace sign_parts
