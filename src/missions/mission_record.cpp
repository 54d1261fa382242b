/*
 * Writes mission rows as one string and reads them back all or nothing: a bad entry also drops the
 * rows parsed before it.
 */
#include "missions/mission_record.h"

#include "core/record_text.h"
#include "engine/math/float_text.h"

std::string FormatMissionRecord(const std::vector<SavedMission>& rows) {
    std::string text;
    for (const SavedMission& row : rows)
        text += std::to_string(row.missionID) + "_" + std::to_string(row.progress) + "/";
    return text;
}

std::optional<std::vector<SavedMission>> ParseMissionRecord(std::string_view text) {
    std::vector<SavedMission> rows;
    for (std::string_view entry : SplitText(text, '/')) {
        // Each row is written with a closing slash, so "0_120/" can split into "0_120" and an
        // empty piece, which is no error.
        if (entry.empty()) continue;
        auto fields = SplitText(entry, '_');
        if (fields.size() != 2) return std::nullopt;
        auto id = engine::ParseInt(fields[0]);
        auto progress = engine::ParseInt(fields[1]);
        if (!id || !progress || *id < 0 || *progress < 0) return std::nullopt;
        rows.push_back({*id, *progress});
    }
    return rows;
}
