// The save archive: the progress record under "archiveSign" (fields joined by "_") and the
// island layout under "mapInfo". A damaged record never costs the player what can still be
// read: every field that parses is applied, the layout is still rebuilt, and the damaged text
// is kept beside it under "<key>.damaged" (".damaged.2" and ".damaged.3" when earlier, different
// damaged texts are kept there already).
#include <array>
#include <string_view>

#include "core/game_store.h"
#include "core/record_text.h"
#include "core/tools.h"
#include "engine/log/log.h"
#include "engine/math/float_text.h"
#include "game/game_manager.h"

namespace {

constexpr std::string_view kArchiveKey = "archiveSign";
constexpr std::string_view kMapKey = "mapInfo";
// Records written before the car key, pistol and furniture count were saved have twelve fields.
constexpr std::size_t kOldFieldCount = 12;
// The player's level counts from 1; every other number in the record from 0.
constexpr std::size_t kLevelField = 3;

void KeepDamaged(GameStore& store, std::string_view key, const std::string& text,
                 const std::string& problem) {
    const std::string aside = store.KeepDamaged(key, text);
    engine::Log::Warning("the saved \"" + std::string(key) + "\" is damaged (" +
                         engine::Printable(problem) + "); what could be read is used" +
                         (aside.empty() ? std::string("; three damaged texts are kept already")
                                        : "; the text is kept under \"" + aside + "\""));
}

struct FieldText {
    std::string operator()(const std::int32_t* value) const { return std::to_string(*value); }
    std::string operator()(const bool* value) const { return std::string(BoolText(*value)); }
};

// Parses the whole text into the field; false when it is not of the field's kind or is a
// number the game never writes there (below `minimum`).
struct FieldParse {
    std::string_view text;
    std::int32_t minimum;
    bool operator()(std::int32_t* value) const {
        auto parsed = engine::ParseInt(text);
        if (!parsed || *parsed < minimum) return false;
        *value = *parsed;
        return true;
    }
    bool operator()(bool* value) const {
        auto parsed = ParseBoolText(text);
        if (parsed) *value = *parsed;
        return parsed.has_value();
    }
};

// The tools in their places in the record.
std::array<const ToolInfo*, kToolCount> ToolsInRecordOrder() {
    std::array<const ToolInfo*, kToolCount> ordered{};
    for (const ToolInfo& tool : Tools())
        ordered.at(tool.recordPlace) = &tool;
    return ordered;
}

}  // namespace

// The balances and attributes, then the first record's tools (owned flags, then levels), the
// robber's attributes, the later tools the same way, and the furniture count.
std::vector<GameManager::ArchiveField> GameManager::ArchiveFields() {
    PlayerBag& bag = vars->playerBag;
    PlayerAttributes& attributes = vars->playerAttributes;
    const std::array<const ToolInfo*, kToolCount> tools = ToolsInRecordOrder();
    std::vector<ArchiveField> fields{&coinTotal, &diamondsTotal, &attributes.exp, &attributes.lv};
    auto addTools = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            fields.emplace_back(&(bag.*tools[i]->owned));
        for (std::size_t i = from; i < to; ++i)
            fields.emplace_back(&(bag.*tools[i]->level));
    };
    addTools(0, kFirstRecordTools);
    fields.insert(fields.end(), {&attributes.speedLV, &attributes.powerLV});
    addTools(kFirstRecordTools, tools.size());
    fields.emplace_back(&bag.furnitureCount);
    return fields;
}

std::string GameManager::ReadProgressRecord(const std::string& text) {
    const std::vector<std::string_view> pieces = SplitText(text, '_');
    const std::vector<ArchiveField> fields = ArchiveFields();
    std::string problem;
    for (std::size_t i = 0; i < pieces.size() && i < fields.size(); ++i) {
        const std::int32_t minimum = i == kLevelField ? 1 : 0;
        if (!std::visit(FieldParse{pieces[i], minimum}, fields[i]) && problem.empty()) {
            problem = "field " + std::to_string(i) + " \"" + std::string(pieces[i]) +
                      "\" is not a valid value";
        }
    }
    if (problem.empty() && pieces.size() < kOldFieldCount) {
        problem = std::to_string(pieces.size()) + " fields instead of at least " +
                  std::to_string(kOldFieldCount);
    }
    // A later version's record: its extra fields would be lost at the next save.
    if (problem.empty() && pieces.size() > fields.size()) {
        problem = std::to_string(pieces.size()) + " fields, more than the " +
                  std::to_string(fields.size()) + " this version knows";
    }
    return problem;
}

void GameManager::GetArchive() {
    if (StoreOf(world()).HasKey(kArchiveKey)) {
        const std::string text = StoreOf(world()).GetString(kArchiveKey);
        const std::string problem = ReadProgressRecord(text);
        if (!problem.empty()) KeepDamaged(StoreOf(world()), kArchiveKey, text, problem);
    }
    if (StoreOf(world()).HasKey(kMapKey)) {
        vars->gameMapEditor.mapInfo = StoreOf(world()).GetString(kMapKey);
        if (!vars->gameMapEditor.mapInfo.empty() && mapInit) {
            const std::string problem = mapInit->StartLoadMap();
            if (!problem.empty())
                KeepDamaged(StoreOf(world()), kMapKey, vars->gameMapEditor.mapInfo, problem);
        }
    }
}

void GameManager::SetArchive() {
    if (mapInit) mapInit->ApplyRequestedChange();
    std::string record;
    for (const ArchiveField& field : ArchiveFields()) {
        if (!record.empty()) record += '_';
        record += std::visit(FieldText{}, field);
    }
    StoreOf(world()).SetString(kArchiveKey, record);
    StoreOf(world()).SetString(kMapKey, vars->gameMapEditor.mapInfo);
}
