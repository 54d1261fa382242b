// A fresh game played by walking where its guide points and nothing else: the stick is held
// towards the arrow's target while the arrow shows, else towards the marker that shows, until
// the first tile is bought. The targets come in the order the first minutes teach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_scene_fixture.h"
#include "app/registrations.h"
#include "core/game_services.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_script.h"
#include "game/game_manager.h"
#include "player/guide_marker.h"
#include "player/player_event.h"
#include "world/tile_resident.h"

namespace {

constexpr float kFrame = 1 / 60.f;

class FirstMinutesTest : public GameSceneTest {
protected:
    static void SetUpTestSuite() { app::RegisterAll(); }

    GameManager& Manager() { return *GameService<GameManager>(*world); }

    // Where the player is shown to go: the arrow's target, else a marker that shows.
    const engine::GameObject* Pointed() {
        auto* events = Manager().player->GetComponent<PlayerEvent>();
        const engine::GameObject* arrow = events->ArrowCanvas();
        if (arrow && arrow->ActiveSelf() && events->playerDirLookTarget)
            return events->playerDirLookTarget.get();
        for (engine::GameObject* marker : {events->guideMarker.get(), Manager().guideMarker.get()})
            if (marker && marker->ActiveSelf()) return marker;
        return nullptr;
    }

    // What a target is, read from what the marker stands on.
    static std::string Kind(const engine::GameObject& target) {
        const auto* marker = target.GetComponent<GuideMarker>();
        const engine::GameObject* on =
            marker && marker->doMovePos ? marker->doMovePos.get() : &target;
        if (on->Name() == "EquireMentShow") return "bat";
        if (on->GetComponent<TileResident>()) return "person";
        if (on->Name() == "Down") return "sign";
        return on->Name();
    }
};

TEST_F(FirstMinutesTest, WalkingWhereTheGuidePointsLeadsFromTheBatToTheFirstTileBought) {
    world->Step(kFrame);  // the player's start names it to the manager
    ASSERT_TRUE(Manager().player);
    std::vector<std::string> kinds;
    bool bought = false;
    for (int frame = 0; frame < 240 * 60 && !bought; ++frame) {
        if (const engine::GameObject* target = Pointed()) {
            const std::string kind = Kind(*target);
            if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
            const engine::Vector3 way =
                target->transform().Position() - Manager().player->transform().Position();
            const engine::Vector2 flat{way.x, way.z};
            if (flat.Magnitude() > 0.3f) engine::HoldStick(*world, flat.Normalized(), kFrame);
        }
        world->Step(kFrame);
        bought = Manager().vars->gameMapEditor.mapPos.Count() > 1;
    }
    EXPECT_TRUE(bought) << "seen: " << ::testing::PrintToString(kinds);
    EXPECT_EQ(kinds, (std::vector<std::string>{"bat", "person", "sign"}));
}

}  // namespace
