// The progress record's fields in their saved order, written and read back one by one.
#include "game/progress_record.h"

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "core/record_text.h"
#include "core/tools.h"
#include "engine/math/float_text.h"

namespace {

// Records written before the car key, pistol and furniture count were saved have twelve fields.
constexpr std::size_t kOldFieldCount = 12;
// The player's level counts from 1; every other number in the record from 0.
constexpr std::size_t kLevelField = 3;

using Field = std::variant<std::int32_t*, bool*>;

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

// The balances and attributes, then the first record's tools (owned flags, then levels), the
// robber's attributes, the later tools the same way, and the furniture count.
std::vector<Field> Fields(Progress& progress) {
    PlayerBag& bag = progress.bag;
    PlayerAttributes& attributes = progress.attributes;
    const std::array<const ToolInfo*, kToolCount> tools = ToolsInRecordOrder();
    std::vector<Field> fields{&progress.coins, &progress.diamonds, &attributes.exp, &attributes.lv};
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

}  // namespace

std::string ProgressRecordText(Progress progress) {
    std::string record;
    for (const Field& field : Fields(progress)) {
        if (!record.empty()) record += '_';
        record += std::visit(FieldText{}, field);
    }
    return record;
}

std::string ReadProgressRecord(const std::string& text, Progress& progress) {
    const std::vector<std::string_view> pieces = SplitText(text, '_');
    const std::vector<Field> fields = Fields(progress);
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
