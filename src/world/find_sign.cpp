// Signs by tile position, through the placed-tiles dictionary.
#include "world/find_sign.h"

#include "core/manger_vars.h"
#include "world/is_land_ctrl.h"

engine::GameObject* FindSign(engine::Vector3 tilePos, std::string_view side) {
    const std::optional<SignTypeSpace::SignType> type = ParseMember<SignTypeSpace::SignType>(side);
    const auto* tile = MangerVars::GetMangerVars().gameMapEditor.mapPos.Find(tilePos);
    // Covers an unknown side name, a position with no entry and an entry whose tile reference is
    // empty.
    if (!type || !tile || !*tile) return nullptr;
    const IsLandCtrl* ctrl = (*tile)->GetComponent<IsLandCtrl>();
    // The sign's own reference can be empty too, since Judeg destroys signs facing placed tiles.
    return ctrl ? ctrl->SignOf(*type).get() : nullptr;
}
