// The robber's outfits: wearing one changes his models at once and is saved; the saved choice is
// put on at start, and one that names no outfit falls back to the first.
#include "player/robber_outfit.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/game_object.h"
#include "player/player_fixture.h"

namespace {

// Dresses a robber with three outfits and checks body mesh, mask colour and cap. Its pointers
// refer to the robber dressed last.
class RobberOutfitTest : public PlayerFixture {
protected:
    // Builds the child models first, then adds the component and its outfits, and steps one frame
    // last. The outfit worn at start is chosen in that frame, so the list must be filled before
    // it.
    RobberOutfit* Dress(engine::GameObject& robber) {
        auto* body =
            world.CreateObject("Root", &robber.transform())->AddComponent<engine::MeshRenderer>();
        engine::GameObject* skin = world.CreateObject("Skin_Robber", &robber.transform());
        mask = world.CreateObject("Mask", &skin->transform())->AddComponent<engine::MeshRenderer>();
        cap = world.CreateObject("Cap", &skin->transform());
        bodyRenderer = body;
        auto* outfit = robber.AddComponent<RobberOutfit>();
        for (int i = 0; i < 3; ++i) {
            looks[i] = engine::Share(engine::shapes::Box({1, 1, 1}, engine::Color::White()));
            // Each outfit gets its own mesh and red value (0, 10, 20), so a mix-up between body
            // and mask shows. The cap goes with outfit 1.
            outfit->outfits.push_back({"Look", "样子", looks[i], engine::Color::Bytes(10 * i, 0, 0),
                                       i == 1 ? "Cap" : ""});
        }
        world.Step(0.02f);
        return outfit;
    }

    engine::MeshRenderer* bodyRenderer = nullptr;
    engine::MeshRenderer* mask = nullptr;
    engine::GameObject* cap = nullptr;
    engine::MeshHandle looks[3];
};

TEST_F(RobberOutfitTest, WearingALookShowsItAtOnceAndKeepsIt) {
    RobberOutfit* outfit = Dress(*player);
    EXPECT_EQ(bodyRenderer->mesh, looks[0]);
    EXPECT_FALSE(cap->ActiveSelf());
    outfit->Wear(1);
    EXPECT_EQ(bodyRenderer->mesh, looks[1]);
    EXPECT_EQ(mask->color, engine::Color::Bytes(10, 0, 0));
    EXPECT_TRUE(cap->ActiveSelf());
    EXPECT_EQ(engine::Prefs::GetString("outfit"), "1");
    // Wear wraps around: with three outfits, -1 becomes 2, whose look has no cap, so the cap is
    // hidden again.
    outfit->Wear(-1);  // back past the first: the last
    EXPECT_EQ(outfit->Worn(), 2);
    EXPECT_FALSE(cap->ActiveSelf());
}

TEST_F(RobberOutfitTest, TheSavedChoiceIsWornAtStart) {
    struct Case {
        const char* saved;
        int worn;
    };
    // Valid saved numbers here are 0 to 2. A saved "-1" falls back to the first outfit instead of
    // wrapping as Wear(-1) does, and text that is no number does the same.
    for (const Case c : {Case{"2", 2}, Case{"7", 0}, Case{"-1", 0}, Case{"cap", 0}}) {
        SCOPED_TRACE(c.saved);
        // Must be stored before Dress, because the frame stepped there already puts the saved
        // outfit on.
        engine::Prefs::SetString("outfit", c.saved);
        RobberOutfit* outfit = Dress(*world.CreateObject("Robber"));
        EXPECT_EQ(outfit->Worn(), c.worn);
        EXPECT_EQ(bodyRenderer->mesh, looks[c.worn]);
    }
}

}  // namespace
