// The count table of bought tiles.
#include "world/tile_choice.h"

#include <array>
#include <stdexcept>

#include "core/game_config.h"
#include "engine/random/random.h"

namespace {

// Picks the type of the next tile from the number already placed, and turns a type into its
// template's name. Counts 1 to 27 read a fixed table, so they leave the random generator
// untouched; any other count, 0 included, draws from it.
constexpr std::int32_t G = kGarageIslandType;
// Element n - 1 is the type for n tiles placed.
constexpr std::array<std::int32_t, 27> kTypeByCount = {0, 4, 3, 1, 5, 4, 5, 1, 1, 3, 3, G, 4, 1,
                                                       3, 0, 4, 3, 0, 3, 3, 0, 3, 3, 5, 3, 4};
constexpr std::array<std::int32_t, 4> kRandomTypes = {0, 1, 3, 4};

}  // namespace

std::int32_t IslandTypeForCount(std::size_t placed, engine::Random& random) {
    if (placed >= 1 && placed <= kTypeByCount.size()) return kTypeByCount[placed - 1];
    // The result is used as an index unchecked, which relies on Range leaving out its upper bound.
    const int pick = random.Range(0, static_cast<int>(kRandomTypes.size()));
    return kRandomTypes[static_cast<std::size_t>(pick)];
}

const std::string& TemplateForType(const GameMapEditor& editor, std::int32_t islandType) {
    // Tested before the range check because this template is kept outside the list.
    if (islandType == kGarageIslandType) return editor.garageTileTemplate;
    if (islandType < 0 || static_cast<std::size_t>(islandType) >= editor.tileTemplates.size()) {
        throw std::out_of_range("no island template for type " + std::to_string(islandType));
    }
    return editor.tileTemplates[static_cast<std::size_t>(islandType)];
}
