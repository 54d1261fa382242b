// The configuration asset as JSON: every field is required and checked for its kind, sounds
// and pool kinds are named by their member names, clips by the names of the synthesized
// sounds, templates and sprites by name.
#include "content/game_config_asset.h"

#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "content/sounds.h"
#include "core/tools.h"
#include "engine/resources/resources.h"

namespace {

using nlohmann::json;

// A JSON object with its path from the document's root, for error messages.
class Node {
public:
    // Keeps a reference to the value and copies only the path, so the parsed document must outlive
    // each node made from it.
    Node(const json& value, std::string path) : value_(value), path_(std::move(path)) {}

    Node Object(const char* key) const {
        return Node(Get(key, json::value_t::object, "an object"), Path(key));
    }
    // Each item's path carries its index, so a fault in the third sound row is reported under
    // "audioInfo[2]". An empty array is accepted and gives an empty list.
    std::vector<Node> Array(const char* key) const {
        const json& array = Get(key, json::value_t::array, "an array");
        std::vector<Node> items;
        for (std::size_t i = 0; i < array.size(); ++i)
            items.emplace_back(array[i], Path(key) + "[" + std::to_string(i) + "]");
        return items;
    }
    std::string Text(const char* key) const {
        return Get(key, json::value_t::string, "a text").get<std::string>();
    }
    bool Bool(const char* key) const {
        return Get(key, json::value_t::boolean, "true or false").get<bool>();
    }
    // The range is checked in 64 bits before narrowing, so 3000000000 is refused instead of
    // wrapping to a negative number. A value written as 3.0 is parsed as a floating-point number
    // and is refused too.
    std::int32_t Int(const char* key) const {
        const json& v = Member(key);
        if (!v.is_number_integer() ||
            v.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            v.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
            Fail(key, "must be a 32-bit whole number");
        }
        return static_cast<std::int32_t>(v.get<std::int64_t>());
    }
    std::vector<std::string> Texts(const char* key) const {
        std::vector<std::string> texts;
        for (const Node& item : Array(key)) {
            // The empty key makes the message name the item itself, as in
            // "gameMapEditor.mapIsLands[1]: must be a text".
            if (!item.value_.is_string()) item.Fail("", "must be a text");
            texts.push_back(item.value_.get<std::string>());
        }
        return texts;
    }
    // Reads the field as text first, so a number in its place fails as "must be a text" before any
    // name is looked up.
    template <class E>
    E Enum(const char* key) const {
        std::string name = Text(key);
        auto member = ParseMember<E>(name);
        if (!member) Fail(key, "\"" + name + "\" is not a known name");
        return *member;
    }
    // Being noreturn, it lets callers use a value straight after their check: Enum dereferences
    // its optional result and Member its iterator without another branch.
    [[noreturn]] void Fail(const char* key, const std::string& problem) const {
        throw std::runtime_error(std::string(kGameConfigFile) + ": " + Path(key) + ": " + problem);
    }

private:
    // The root's path is empty, so its fields get no leading dot: "isChinese", but
    // "playerBag.jiaJuCount" one level down. An empty key stands for the node itself.
    std::string Path(const char* key) const {
        if (!*key) return path_;
        return path_.empty() ? key : path_ + "." + key;
    }
    // A value that is not an object finds no key, so a bare number among the sound rows is
    // reported as "audioInfo[0].audioType: missing".
    const json& Member(const char* key) const {
        auto it = value_.find(key);
        if (it == value_.end()) Fail(key, "missing");
        return *it;
    }
    // Compares the exact JSON type with no conversion: "true" in quotes is not a Bool, and a null
    // counts as the wrong kind, not as missing.
    const json& Get(const char* key, json::value_t type, const char* kind) const {
        const json& v = Member(key);
        if (v.type() != type) Fail(key, std::string("must be ") + kind);
        return v;
    }

    const json& value_;
    std::string path_;
};

// The clip is resolved to a sound while reading, so an unknown name stops the load with the row's
// path in the message.
std::vector<AudioInfo> ReadSounds(const Node& root) {
    std::vector<AudioInfo> rows;
    for (const Node& row : root.Array("audioInfo")) {
        AudioInfo info;
        info.audioType = row.Enum<AudioSpace::SoundType>("audioType");
        std::string clip = row.Text("audioClip");
        info.audioClip = FindSound(clip);
        if (!info.audioClip) row.Fail("audioClip", "no sound is named \"" + clip + "\"");
        rows.push_back(std::move(info));
    }
    return rows;
}

// Only the kind is checked against known names; the template's name is kept as text and not looked
// up here. Rows keep the file's order, and repeated kinds are not refused.
std::vector<GoPoolInfo> ReadPool(const Node& root) {
    std::vector<GoPoolInfo> rows;
    for (const Node& row : root.Array("goPoolInfos"))
        rows.push_back({row.Enum<PoolSceneItemType::GOType>("goType"), row.Text("go")});
    return rows;
}

void ReadMap(const Node& node, GameMapEditor& map) {
    map.tileTemplates = node.Texts("mapIsLands");
    map.garageTileTemplate = node.Text("mapIsLandsCarKu");
    map.furniture = node.Texts("jiaJu");
    map.mapInfo = node.Text("mapInfo");
}

// The tool table pairs each key with a pointer to the bag's member, so a tool added to Tools()
// makes its owned, level and icon keys required in the asset as well.
void ReadBag(const Node& node, PlayerBag& bag) {
    for (const ToolInfo& tool : Tools())
        bag.*tool.owned = node.Bool(tool.key);
    bag.furnitureCount = node.Int("jiaJuCount");
    for (const ToolInfo& tool : Tools())
        bag.*tool.level = node.Int(tool.levelKey);
}

void ReadSprites(const Node& node, PublicResSprite& sprites) {
    for (const ToolInfo& tool : Tools())
        sprites.*tool.icon = node.Text(tool.iconKey);
    sprites.nullSprite = node.Text("nullSprite");
}

void ReadAttributes(const Node& node, PlayerAttributes& attributes) {
    attributes.speedLV = node.Int("speedLV");
    attributes.powerLV = node.Int("powerLV");
    attributes.exp = node.Int("exp");
    attributes.lv = node.Int("lv");
}

// The braces fill MissionItem by position, so the reads must follow the order of its fields.
// Repeated ids are not refused.
std::vector<MissionItem> ReadMissions(const Node& node) {
    std::vector<MissionItem> items;
    for (const Node& row : node.Array("messionItem")) {
        items.push_back({row.Int("messionID"), row.Int("diamonds"), row.Text("missionInfo"),
                         row.Text("missionInfoChinese")});
    }
    return items;
}

}  // namespace

// The first fault throws, so a caller gets a complete configuration or none. Keys that no reader
// asks for are ignored. The nodes refer into the local document, which lives until the function
// returns.
std::unique_ptr<GameConfig> ParseGameConfig(std::string_view text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(std::string(kGameConfigFile) + ": is not valid JSON (" + e.what() +
                                 ")");
    }
    // Valid JSON may still be a list or a bare value; refusing it here gives a clearer message
    // than a missing first field would.
    if (!doc.is_object())
        throw std::runtime_error(std::string(kGameConfigFile) + ": is not a JSON object");
    const Node root(doc, "");
    auto vars = std::make_unique<GameConfig>();
    vars->audioInfo = ReadSounds(root);
    vars->goPoolInfos = ReadPool(root);
    ReadMap(root.Object("gameMapEditor"), vars->gameMapEditor);
    ReadBag(root.Object("playerBag"), vars->playerBag);
    ReadSprites(root.Object("publicResSprite"), vars->publicResSprite);
    ReadAttributes(root.Object("playerAttributes"), vars->playerAttributes);
    vars->missionConfig.missionItem = ReadMissions(root.Object("messionConfig"));
    vars->isChinese = root.Bool("isChinese");
    return vars;
}

// A failed load throws the resources' own error text; later faults carry the messages built by the
// parser.
std::unique_ptr<GameConfig> LoadGameConfigAsset() {
    std::string error;
    auto text = engine::Resources::LoadText(kGameConfigFile, &error);
    if (!text) throw std::runtime_error(error);
    return ParseGameConfig(*text);
}
