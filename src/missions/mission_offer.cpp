/*
 * Filters the configured mission list through one shared rule, so checking a single mission and
 * gathering candidates for a new pick cannot disagree.
 */
#include "missions/mission_offer.h"

#include <algorithm>

namespace {

bool RuledOut(const Progress& progress, std::int32_t id) {
    const PlayerBag& bag = progress.bag;
    const std::int32_t lv = progress.attributes.lv;
    // With player level 3, a glove at level 2 passes and one at level 3 does not; at player level
    // 2 neither does.
    if (id == 7) return !bag.boxingGlove || bag.boxingGloveLV >= 3 || lv <= 2;
    if (id == 8) return !bag.crowbar || bag.crowbarLV >= 3 || lv <= 2;
    // Mission 9 has nothing that reports its progress: once shown it could never finish.
    return id == 9 || id == 10;
}

}  // namespace

bool MissionOfferable(const GameConfig& vars, const Progress& progress, std::int32_t missionID) {
    const auto& list = vars.missionConfig.missionItem;
    bool configured = std::any_of(list.begin(), list.end(), [missionID](const MissionItem& m) {
        return m.missionID == missionID;
    });
    return configured && !RuledOut(progress, missionID);
}

// Keeps the configured order and any repeated entries; the result can be empty, so check before
// indexing it.
std::vector<MissionItem> OfferableMissions(const GameConfig& vars, const Progress& progress) {
    std::vector<MissionItem> offer;
    for (const MissionItem& item : vars.missionConfig.missionItem) {
        if (!RuledOut(progress, item.missionID)) offer.push_back(item);
    }
    return offer;
}
