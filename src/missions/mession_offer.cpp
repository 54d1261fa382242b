/*
 * Filters the configured missions through RuledOut, which both the check of one saved mission and
 * the list for a new pick share, so the two always agree.
 */
#include "missions/mession_offer.h"

#include <algorithm>

namespace {

bool RuledOut(const MangerVars& vars, std::int32_t id) {
    const PlayerBag& bag = vars.playerBag;
    const std::int32_t lv = vars.playerAttributes.lv;
    // At level 3 an owned glove of level 2 passes. At glove level 3 the mission's goal of 3 would
    // be met from the start.
    if (id == 7) return !bag.boxingGlove || bag.boxingGloveLV >= 3 || lv <= 2;
    if (id == 8) return !bag.crowbar || bag.crowbarLV >= 3 || lv <= 2;
    // Mission 9 has nothing that reports its progress: once shown it could never finish.
    return id == 9 || id == 10;
}

}  // namespace

bool MessionOfferable(const MangerVars& vars, std::int32_t messionID) {
    const auto& list = vars.messionConfig.messionItem;
    bool configured = std::any_of(list.begin(), list.end(), [messionID](const MessionItem& m) {
        return m.messionID == messionID;
    });
    return configured && !RuledOut(vars, messionID);
}

std::vector<MessionItem> OfferableMessions(const MangerVars& vars) {
    std::vector<MessionItem> offer;
    for (const MessionItem& item : vars.messionConfig.messionItem) {
        if (!RuledOut(vars, item.messionID)) offer.push_back(item);
    }
    return offer;
}
