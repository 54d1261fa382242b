// The game's configuration asset: the authored tables (sounds, pool and island templates, tool
// icons, missions, language), a new game's tools and attributes, and the map's bookkeeping of
// placed tiles and their layout record. The player's progress is not kept here but in the game's
// state (game/game_state.h), which starts from the authored tools and attributes. Each world keeps
// its own copy as one of its game services, read from the asset by content when it makes the
// world (the JSON file under assets/); components reach it with GameConfigOf(world()).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/position_map.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace engine {
class World;
}

struct AudioInfo {
    AudioSpace::SoundType audioType = AudioSpace::SoundType::BG;
    engine::AudioClipPtr audioClip;
};

// `go` names the template the pool clones for the kind.
struct GoPoolInfo {
    PoolSceneItemType::GOType goType = PoolSceneItemType::GOType::MoneyDraw;
    std::string go;
};

// Templates are named; `tileTemplates` is indexed by island type, `garageTileTemplate` is type 8.
struct GameMapEditor {
    engine::Vector2 mapWidth;   // smallest and largest tile x
    engine::Vector2 mapHeight;  // smallest and largest tile z
    PositionMap<engine::Ref<engine::GameObject>> mapPos;
    std::vector<std::string> tileTemplates;
    std::string garageTileTemplate;
    std::vector<std::string> furniture;
    std::string mapInfo;
};

struct PlayerBag {
    bool crowbar = false;
    bool boxingGlove = false;
    bool cudgel = false;
    bool carKey = false;
    bool pistol = false;
    std::int32_t furnitureCount = 0;
    std::int32_t crowbarLV = 0;
    std::int32_t boxingGloveLV = 0;
    std::int32_t cudgelLV = 0;
    std::int32_t carKeyLV = 0;
    std::int32_t pistolLV = 0;
};

// Sprite names of the tool icons.
struct PublicResSprite {
    std::string crowbar;
    std::string boxingGlove;
    std::string cudgel;
    std::string carKey;
    std::string pistol;
    std::string nullSprite;
};

struct PlayerAttributes {
    std::int32_t speedLV = 0;
    std::int32_t powerLV = 0;
    std::int32_t exp = 0;
    std::int32_t lv = 1;
};

struct MissionItem {
    std::int32_t missionID = 0;
    std::int32_t diamonds = 0;
    std::string missionInfo;
    std::string missionInfoChinese;
    bool operator==(const MissionItem&) const = default;
};

struct MissionConfig {
    std::vector<MissionItem> missionItem;
};

class GameConfig {
public:
    std::vector<AudioInfo> audioInfo;
    std::vector<GoPoolInfo> goPoolInfos;
    GameMapEditor gameMapEditor;
    // A new game's tools and attributes; play never changes them.
    PlayerBag playerBag;
    PublicResSprite publicResSprite;
    PlayerAttributes playerAttributes;
    MissionConfig missionConfig;
    bool isChinese = false;
};

// The configuration of the game in `world`. Without one (content did not put it in) that is a
// failed check, and in a release build a std::logic_error that abandons the calling callback.
GameConfig& GameConfigOf(const engine::World& world);
// The language of the run: `chinese` when the configuration of `world` says so.
const char* Say(const engine::World& world, const char* english, const char* chinese);
