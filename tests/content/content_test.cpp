// The game's content: the configuration asset holds what the game looks up (a sound for every
// sound that plays, a template for every pool kind and tile type, five furniture templates,
// missions 0 to 10), the tile templates carry the children the code finds, a broken asset is
// reported with the file and the field, and the game scene starts from a hand-written save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "content/content_fixture.h"
#include "content/game_config_asset.h"
#include "content/game_services_content.h"
#include "content/scene_main.h"
#include "content/sounds.h"
#include "content/world/tiles.h"
#include "core/game_services.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "world/island_tile.h"
#include "world/map_init.h"

namespace {

namespace fs = std::filesystem;
using AudioSpace::SoundType;

// Checks the configuration asset, the sounds, the tile templates and the start of the game scene
// against what the game expects of them. The fixture supplies the parsed asset for the table
// checks, while the error tests start from the raw text, damage a copy and compare the message
// thrown. The last test goes the whole way round: it writes a save file, loads the scene from it,
// runs some frames, saves and reads the file back. The resources folder and the save store outlive
// a single world, so tests that change them put them back or close them.
class ContentTest : public ContentFixture {
protected:
    // Reads through the current resources folder, so it works only after SetUp has set that
    // folder, and the file must be there because the result is dereferenced at once.
    static std::string AssetText() { return *engine::Resources::LoadText(kGameConfigFile); }
};

TEST_F(ContentTest, EverySoundThatPlaysHasAClip) {
    const GameConfig& vars = *asset;
    // The list is kept by hand: a sound is covered only once it is added here.
    for (SoundType played :
         {SoundType::BG, SoundType::BTN01, SoundType::Attack, SoundType::PryCarDoor,
          SoundType::PersonDown, SoundType::PryHouse, SoundType::PryTrunk, SoundType::EFFECT04,
          SoundType::SignPayment, SoundType::TileBought, SoundType::LevelUp, SoundType::PanelOpen,
          SoundType::PanelClose, SoundType::ToolFound}) {
        auto row =
            std::find_if(vars.audioInfo.begin(), vars.audioInfo.end(),
                         [played](const AudioInfo& info) { return info.audioType == played; });
        // Fatal, as the next line reads through the row and must not do so at the end of the list.
        ASSERT_NE(row, vars.audioInfo.end()) << NameOf(played);
        EXPECT_GT(row->audioClip->Frames(), 0) << NameOf(played);
    }
}

TEST_F(ContentTest, EverySynthesizedSoundIsANonEmptyClipOfItsName) {
    for (std::string_view name : SoundNames()) {
        engine::AudioClipPtr clip = FindSound(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name, name);
        // Also rules out an empty clip, which the range check below would let through because
        // all_of is true for no samples.
        EXPECT_GT(clip->Length(), 0.02f) << name;
        // Samples must stay within -1 to 1. A NaN fails too, since both comparisons are false for
        // it.
        EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(), [](float s) {
            return s >= -1 && s <= 1;
        })) << name;
    }
    // An unknown name gives null, not an exception or a substitute sound.
    EXPECT_EQ(FindSound("no such sound"), nullptr);
}

TEST_F(ContentTest, TheTablesHoldWhatTheGameLooksUp) {
    const GameConfig& vars = *asset;
    for (auto kind : {PoolSceneItemType::GOType::MoneyDraw, PoolSceneItemType::GOType::MoneyBorn,
                      PoolSceneItemType::GOType::Npc}) {
        // The pool clones the template of the kind's first row.
        auto row = std::find_if(vars.goPoolInfos.begin(), vars.goPoolInfos.end(),
                                [kind](const GoPoolInfo& info) { return info.goType == kind; });
        ASSERT_NE(row, vars.goPoolInfos.end()) << NameOf(kind);
        EXPECT_TRUE(engine::World::HasTemplate(row->go)) << NameOf(kind) << " " << row->go;
    }
    EXPECT_GE(vars.gameMapEditor.furniture.size(), 5u);
    // A set ignores order and repeats, so the comparison below demands that the numbers 0 to 10
    // all occur and no others; a mission 11 would fail it.
    std::set<int> numbers;
    for (const MissionItem& item : vars.missionConfig.missionItem) {
        numbers.insert(item.missionID);
        // Both texts must be filled: one empty language is enough to fail.
        EXPECT_FALSE(item.missionInfo.empty() || item.missionInfoChinese.empty()) << item.missionID;
        EXPECT_GT(item.diamonds, 0) << item.missionID;
    }
    EXPECT_EQ(numbers, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(vars.isChinese);
    // A new player starts at level 1 with no experience.
    EXPECT_EQ(vars.playerAttributes.lv, 1);
    EXPECT_EQ(vars.playerAttributes.exp, 0);
}

TEST_F(ContentTest, EveryTileTypeHasATemplateWithTheChildrenTheCodeFinds) {
    const GameMapEditor& map = asset->gameMapEditor;
    ASSERT_GE(map.tileTemplates.size(), 6u);
    std::vector<std::pair<std::string, int>> templates;
    // The position in the list is the tile type, so moving an entry changes the type its template
    // is expected to carry.
    for (std::size_t i = 0; i < map.tileTemplates.size(); ++i)
        templates.emplace_back(map.tileTemplates[i], static_cast<int>(i));
    // The garage is not in the list; its type 8 is given here by hand.
    templates.emplace_back(map.garageTileTemplate, 8);

    engine::World world;
    // Placed before the first tile is created, because the buildings on the tiles take their
    // services from the world.
    content::PutWorldServices(world);
    engine::GameObject* root = world.CreateObject("Map");
    for (const auto& [name, type] : templates) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine::World::HasTemplate(name));
        engine::GameObject* tile = world.Instantiate(name, &root->transform());
        ASSERT_NE(tile->GetComponent<IslandTile>(), nullptr);
        EXPECT_EQ(tile->GetComponent<IslandTile>()->islandType, type);
        // A tile cloned straight from its template must not count as one restored from a saved
        // layout.
        EXPECT_FALSE(tile->GetComponent<IslandTile>()->restoredFromLayout);
        EXPECT_EQ(tile->transform().GetChild(0)->gameObject().Name(), "IsLands_01");
        for (const char* side : {"Left", "Right", "Up", "Down"}) {
            engine::Transform* sign = tile->transform().Find(side);
            // Ends the whole test, so templates after the failing one are not looked at in that
            // run.
            ASSERT_NE(sign, nullptr) << side;
            EXPECT_TRUE(sign->gameObject().CompareTag("SignArea")) << side;
            // The signs start hidden, yet the lookup by path still has to find them.
            EXPECT_FALSE(sign->gameObject().ActiveSelf()) << side;
            EXPECT_NE(sign->Find("Canvas/NewIslandCost"), nullptr) << side;
            EXPECT_NE(sign->Find("Canvas/File"), nullptr) << side;
        }
    }
}

TEST_F(ContentTest, ABrokenAssetIsReportedWithTheFileAndTheField) {
    // One way to damage the asset, together with the full message expected for it.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> damage;
        const char* message;
    };
    // Messages give the path down to the list index, so damaging the second audioInfo row must
    // name audioInfo[1]. The value 3000000000 is a whole number but exceeds 2147483647, the
    // largest 32-bit signed one, and so gets the same message as a text.
    const Case cases[] = {
        {"missing field", [](nlohmann::json& j) { j["playerBag"].erase("crowbar"); },
         "MangerVars.json: playerBag.crowbar: missing"},
        {"wrong kind", [](nlohmann::json& j) { j["playerAttributes"]["lv"] = "1"; },
         "MangerVars.json: playerAttributes.lv: must be a 32-bit whole number"},
        {"too large", [](nlohmann::json& j) { j["playerAttributes"]["exp"] = 3000000000LL; },
         "MangerVars.json: playerAttributes.exp: must be a 32-bit whole number"},
        {"unknown sound", [](nlohmann::json& j) { j["audioInfo"][1]["audioType"] = "BTN9"; },
         "MangerVars.json: audioInfo[1].audioType: \"BTN9\" is not a known name"},
        {"unknown clip", [](nlohmann::json& j) { j["audioInfo"][0]["audioClip"] = "silence"; },
         "MangerVars.json: audioInfo[0].audioClip: no sound is named \"silence\""},
        {"unknown pool kind", [](nlohmann::json& j) { j["goPoolInfos"][2]["goType"] = "Car"; },
         "MangerVars.json: goPoolInfos[2].goType: \"Car\" is not a known name"},
        {"not a list", [](nlohmann::json& j) { j["gameMapEditor"]["jiaJu"] = "JiaJuSofa"; },
         "MangerVars.json: gameMapEditor.jiaJu: must be an array"},
        {"text in a list", [](nlohmann::json& j) { j["gameMapEditor"]["mapIsLands"][3] = 3; },
         "MangerVars.json: gameMapEditor.mapIsLands[3]: must be a text"},
        {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); },
         "MangerVars.json: is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed anew for each case, so the damage of one does not reach the next.
        nlohmann::json doc = nlohmann::json::parse(AssetText());
        c.damage(doc);
        try {
            ParseGameConfig(doc.dump());
            // Records a failure without throwing, so the catch below does not swallow it and the
            // remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    try {
        // The first 200 characters break off inside the document, which leaves text that is not
        // valid JSON.
        ParseGameConfig(AssetText().substr(0, 200));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix; what follows the bracket is left open.
        EXPECT_EQ(std::string(e.what()).rfind("MangerVars.json: is not valid JSON (", 0), 0u)
            << e.what();
    }
}

TEST_F(ContentTest, AMissingAssetStopsStartUpNamingTheFile) {
    // The process number keeps test processes running at the same time out of each other's
    // folders.
    const fs::path empty =
        fs::temp_directory_path() / ("isleheist-noassets-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    engine::Resources::SetFolder(empty);
    try {
        // SetUp has already registered the content once from the real folder, so this second call
        // has to read the asset again to notice that it is gone.
        content::RegisterContent();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find((empty / "MangerVars.json").string()),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("cannot be opened"), std::string::npos) << e.what();
    }
    // The folder setting is shared by the process, so the real one is set again before the empty
    // one is deleted. The checks above don't end the test, so this is reached even when they fail.
    engine::Resources::SetFolder(ISLEHEIST_ASSETS_DIR);
    fs::remove_all(empty);
}

TEST_F(ContentTest, TheGameSceneStartsFromAHandWrittenSaveAndSavesBothKeys) {
    const fs::path dir =
        fs::temp_directory_path() / ("isleheist-scene-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the save is complete on disk
    // before the store is opened.
    std::ofstream(dir / "prefs.json")
        << R"({"archiveSign": "250_100_3_1_True_False_True_1_0_2_0_1"})";
    engine::Prefs::Open(dir);
    {
        engine::World world;
        world.LoadScene(content::kGameScene);
        GameManager* gm = GameService<GameManager>(world);
        ASSERT_NE(gm, nullptr);
        EXPECT_EQ(gm->gameObject().Name(), "GameManager");
        // The coins come from the first field of the save, 250, and the experience from the third,
        // 3.
        EXPECT_EQ(gm->State().Coins(), 250);
        EXPECT_EQ(gm->State().CoinFactor(), 1);
        const GameState& state = gm->State();
        EXPECT_EQ(state.Experience(), 3);
        EXPECT_TRUE(state.Owns(Tool::Cudgel) && state.Owns(Tool::Crowbar) &&
                    !state.Owns(Tool::BoxingGlove));
        // The only 2 in the save is its tenth field.
        EXPECT_EQ(state.LevelOf(Tool::Crowbar), 2);
        EXPECT_EQ(state.LevelOf(Attribute::Power), 1);

        engine::Transform& map = engine::GameObject::Find("Map")->transform();
        EXPECT_EQ(gm->mapInit.get(), map.gameObject().GetComponent<MapInit>());
        // The sea takes the first place under Map, so the tiles begin at index 1.
        EXPECT_EQ(map.GetChild(0)->gameObject().Name(), "Sea");
        EXPECT_EQ(map.GetChild(1)->gameObject().Name(), "Islands_1");
        EXPECT_EQ(map.GetChild(1)->gameObject().GetComponent<IslandTile>()->islandType,
                  content::kStartType);
        // Thirty steps of a sixtieth make half a second of play, in which nothing may change the
        // saved values compared below.
        for (int i = 0; i < 30; ++i)
            world.Step(1 / 60.f);
        world.Shutdown();
    }
    // Written out before the store closes, as the file itself is read next.
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Prefs::Close();
    std::ifstream in(dir / "prefs.json");
    nlohmann::json stored = nlohmann::json::parse(in);
    // The twelve fields return unchanged and five more follow them: False, False, 1, 1 and 0. A
    // save with only the first twelve therefore loads, and the rest is filled with these values.
    EXPECT_EQ(stored.at("archiveSign"), "250_100_3_1_True_False_True_1_0_2_0_1_False_False_1_1_0");
    // The hand-written file had no such key, so the run itself must have stored it.
    EXPECT_TRUE(stored.contains("mapInfo"));
    fs::remove_all(dir);
}

}  // namespace
