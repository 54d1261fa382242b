// The robber's clothes: a list of looks (a body in its colours, a mask tint, one hat or none)
// that content fills, the one worn, saved under "outfit" and put on again at start. A saved
// choice that no longer names a look falls back to the first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

class RobberOutfit : public engine::Component {
public:
    static constexpr const char* kSaveKey = "outfit";

    struct Look {
        std::string english;
        std::string chinese;
        engine::MeshHandle body;  // drawn by the player's "Root"
        engine::Color mask = engine::Color::White();
        std::string hat;  // a child of "Skin_Robber" shown with this look; empty for none
    };

    std::vector<Look> outfits;

    void Start() override;

    std::int32_t Worn() const { return worn; }
    // Puts on look `index` (wrapping round the list either way) and saves the choice.
    void Wear(std::int32_t index);
    const Look* WornLook() const;

private:
    void Apply();

    std::int32_t worn = 0;
};
