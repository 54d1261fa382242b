// The tool pickups: the reveal's camera flight and pause, what taking each tool does, the texts
// in both languages, and the lookups that may be missing from a scene.
#include <gtest/gtest.h>

#include <functional>

#include "core/game_events.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "player/follow_camera.h"
#include "player/player_event.h"
#include "player/player_fixture.h"
#include "props/tip_props.h"
#include "props/tool_prop.h"
#include "support/log_watch.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Make = std::function<BaseProp*(GameObject&)>;

// Shows a pickup on a tile, lets its reveal fly the camera while the game is held, then touches it
// with the player's collider and checks what changed. Maker turns a pickup type into a function,
// so that tables can list types; Show builds and reveals one, PausedFor steps frames until the
// hold is gone, and Take chains both before the touch. Tips from both events land in one list,
// which is cleared wherever a test wants just the latest ones.
template <class T>
Make Maker() {
    // The T* converts to the BaseProp* that Make returns, which lets pickups of different types
    // share one table.
    return [](GameObject& object) { return object.AddComponent<T>(); };
}

constexpr Vector3 kSphere{20, 3, -1};

// SetUp lays out what the pickups look for: the player's hand bat and guide canvas, the main
// camera, a car with its trunk trigger on the tile, and a desk. The tile has no house and the desk
// has two models, so the glove finds neither its guide target nor its model.
class ToolPropTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        playerCollider = player->AddComponent<engine::BoxCollider>();
        events = player->AddComponent<PlayerEvent>();
        canvas = world.CreateObject("Canvas", &player->transform());
        canvas->SetActive(false);
        events->handBat = world.CreateObject("handsEquirement", &player->transform());
        events->handBat->SetActive(false);
        camera = world.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        follow = camera->AddComponent<FollowCamera>();
        follow->followTarget = player;
        tile = world.CreateObject("Islands_3");
        tile->transform().SetPosition({20, 0, 0});
        GameObject* car = world.CreateObject(
            "Car", &world.CreateObject("Islands_2", &tile->transform())->transform());
        trunk = world.CreateObject("CarBehindBox", &car->transform());
        desk = world.CreateObject("EquirementDesk");
        // The models start hidden, so a visible one proves that taking the tool switched it on.
        for (const char* model : {"SM_Wep_Crowbar_Desk", "SM_Wep_Bat_Wood_Desk"})
            world.CreateObject(model, &desk->transform())->SetActive(false);
        listening.push_back(
            Events().downTips.Connect([this](const std::string& tip) { tips.push_back(tip); }));
        listening.push_back(Events().propTips.Connect(
            [this](const std::string& title, const Icon& icon, const std::string& line) {
                // The three parts are joined with bars, so one string compares title, icon and
                // line together.
                tips.push_back(title + "|" + icon.sprite + "|" + line);
            }));
        Vars().publicResSprite = {"icon_crowbar", "icon_glove", "icon_bat",
                                  "icon_key",     "icon_hut",   "icon_none"};
    }

    // A hidden pickup on the tile with its camera point, shown the way its tile shows it.
    BaseProp* Show(const Make& make) {
        GameObject* object = world.CreateObject("Pickup", &tile->transform());
        world.CreateObject("Sphere", &object->transform())->transform().SetPosition(kSphere);
        object->AddComponent<engine::SphereCollider>()->SetTrigger(true);
        // Hidden before the prop is added, so it is first shown with its sphere and collider
        // already in place.
        object->SetActive(false);
        BaseProp* prop = make(*object);
        object->SetActive(true);
        world.Step(1.0f / 60);  // its start-up runs at its first frame
        return prop;
    }

    // Seconds of 1/60 s frames until the pause is lifted, at most `limit`.
    float PausedFor(float limit) {
        // Returns the time stepped, 0 if nothing holds the game, or about `limit` if the hold
        // outlasts it. Two calls in a row can therefore be added up to the whole pause.
        float t = 0;
        for (; manager->holds.Any() && t < limit; t += 1.0f / 60)
            world.Step(1.0f / 60);
        return t;
    }

    // The revealed pickup, touched once the game goes on.
    BaseProp* Take(const Make& make) {
        BaseProp* prop = Show(make);
        // 6 s outlast the longest reveal, which takes 5. The reveal's own tip is then dropped, so
        // what remains comes from the touch.
        PausedFor(6);
        tips.clear();
        prop->OnTriggerEnter(*playerCollider);
        return prop;
    }

    engine::BoxCollider* playerCollider = nullptr;
    PlayerEvent* events = nullptr;
    GameObject* canvas = nullptr;
    GameObject* camera = nullptr;
    FollowCamera* follow = nullptr;
    GameObject* tile = nullptr;
    GameObject* trunk = nullptr;
    GameObject* desk = nullptr;
    std::vector<std::string> tips;
};

TEST_F(ToolPropTest, TheRevealFliesTheCameraToItsPointAndPausesForTheFlightAndTheTip) {
    struct Case {
        const char* name;
        Make make;
        float flight;
        float paused;
        const char* tip;
    };
    // The pause is the flight plus 2 s for the tip: 2 + 2 = 4 or 3 + 2 = 5. The flight takes a
    // fixed time, whatever the distance: from the second row on the camera starts close to the
    // sphere and still needs the full time.
    const Case cases[] = {
        {"Crowbar", Maker<Crowbar>(), 2, 4, "This will come in handy!"},
        {"BoxingGlove", Maker<BoxingGlove>(), 2, 4, "Look what I found!"},
        {"Equirement", Maker<BatProp>(), 3, 5, "This will come in handy!"},
        {"CarKey", Maker<CarKey>(), 3, 5, "This will come in handy!"},
        {"HuntProp", Maker<PistolProp>(), 3, 5, "This will come in handy!"},
        {"ShoppingLogo", Maker<ShoppingLogo>(), 2, 4, "Sell your furniture here!"},
        {"YeZongHuiProp", Maker<NightclubProp>(), 2, 4, "Look what I found!"},
    };
    for (const Case& c : cases) {
        tips.clear();
        Show(c.make);
        EXPECT_TRUE(manager->holds.Any()) << c.name;
        EXPECT_FALSE(follow->enabled()) << c.name;
        // Stops just after the arrival, so the camera's place and the tip are checked while the
        // game is still held.
        const float flown = PausedFor(c.flight + 0.05f);
        EXPECT_EQ(camera->transform().Position(), kSphere) << c.name;
        EXPECT_EQ(tips, std::vector<std::string>{c.tip}) << c.name;
        // For the crowbar about 2.05 s have been stepped and some 1.95 s are left, 4 s together.
        EXPECT_NEAR(flown + PausedFor(6), c.paused, 0.05f) << c.name;
        EXPECT_TRUE(follow->enabled()) << c.name;
        // Held there until the follow camera's first step back.
        EXPECT_LE(Vector3::Distance(camera->transform().Position(), kSphere), follow->followStep)
            << c.name;
    }
}

TEST_F(ToolPropTest, TheShopLogoHidesOnArrivalAndStillHandsTheCameraBack) {
    BaseProp* logo = Show(Maker<ShoppingLogo>());
    const float flown = PausedFor(2.05f);
    EXPECT_FALSE(logo->gameObject().ActiveSelf());
    // The logo is already hidden, yet the hold remains: the rest of the wait must not depend on
    // the pickup being active.
    EXPECT_TRUE(manager->holds.Any());
    EXPECT_NEAR(flown + PausedFor(6), 4, 0.05f);
}

// One camera, one flight: pickups shown while another flies share the camera's hold, and the
// first to hand the camera back ends it.
TEST_F(ToolPropTest, PickupsShownTogetherShareTheCamerasHold) {
    Show(Maker<Crowbar>());
    PausedFor(1);
    Show(Maker<CarKey>());
    EXPECT_EQ(manager->holds.Names(), std::vector<std::string>{"camera flight"});
    // Shown 1 s after the crowbar, the key alone would have held the game for 5 more seconds.
    EXPECT_NEAR(PausedFor(6), 3, 0.1f) << "the crowbar's hand-back, 4 s after it showed";
}

TEST_F(ToolPropTest, TakingTheCrowbarAnnouncesItSavesItShowsItsModelAndPointsAtTheTrunk) {
    BaseProp* crowbar = Take(Maker<Crowbar>());
    EXPECT_EQ(tips,
              std::vector<std::string>{"NEW TOOL!|icon_crowbar|Now you can force car trunks"});
    EXPECT_FALSE(crowbar->gameObject().ActiveSelf());
    EXPECT_TRUE(crowbar->Taken());
    EXPECT_TRUE(Carried().crowbar);
    // The crowbar's flag is the seventh field of the progress record.
    EXPECT_NE(engine::Prefs::GetString("archiveSign").find("_False_False_True_"), std::string::npos)
        << engine::Prefs::GetString("archiveSign");
    EXPECT_TRUE(desk->transform().Find("SM_Wep_Crowbar_Desk")->gameObject().ActiveSelf());
    // The guide points at the trunk of the car on the pickup's own tile, and the canvas is shown
    // because there is a target.
    EXPECT_EQ(events->playerDirLookTarget.get(), trunk);
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_FALSE(events->handBat->ActiveSelf());
}

TEST_F(ToolPropTest, OnlyThePlayerTakesAPickupAndTheBatGoesIntoTheHand) {
    BaseProp* bat = Show(Maker<BatProp>());
    PausedFor(6);
    GameObject* person = world.CreateObject("Person");
    person->SetTag("Npc");
    // Show is used instead of Take because the first touch has to come from someone who is not the
    // player. That touch must leave both the pickup and the bag as they were.
    bat->OnTriggerEnter(*person->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(bat->gameObject().ActiveSelf());
    EXPECT_FALSE(Carried().cudgel);

    bat->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(Carried().cudgel);
    EXPECT_TRUE(events->handBat->ActiveSelf());
    EXPECT_FALSE(canvas->ActiveSelf()) << "the bat has no guide target";
}

TEST_F(ToolPropTest, TextsFollowTheLanguageWhenTheyAreWritten) {
    // Set after SetUp and before the first pickup, since the text is chosen when it is written.
    Vars().isChinese = true;
    test_log::ExpectError("no guide target for 'IsLands_01/HosePos'");  // no house on this tile
    test_log::ExpectError("no desk model 'SM_Item_Wirecutter_Desk'");
    Show(Maker<Crowbar>());
    PausedFor(6);
    EXPECT_EQ(tips, std::vector<std::string>{"这个太有用了"});
    Take(Maker<BoxingGlove>());
    EXPECT_EQ(tips, std::vector<std::string>{"获得了新的工具！|icon_glove|现在你能进入废墟探索了"});
}

TEST_F(ToolPropTest, AMissingDeskModelOrGuideTargetIsLoggedAndTheToolIsStillTaken) {
    world.Destroy(desk);
    // Lets a frame pass so that the desk is gone before the glove looks for it.
    world.Step(1.0f / 60);
    test_log::ExpectError("no guide target for 'IsLands_01/HosePos'");
    test_log::ExpectError("no desk model 'SM_Item_Wirecutter_Desk' on \"EquirementDesk\"");
    Take(Maker<BoxingGlove>());  // its house is not on this tile
    // Both lookups fail and are logged, but neither stops the tool from reaching the bag.
    EXPECT_TRUE(Carried().boxingGlove);
    EXPECT_FALSE(canvas->ActiveSelf());
}

TEST_F(ToolPropTest, WithoutAMainCameraOrWithThePickupGoneTheRevealStillEndsThePause) {
    BaseProp* key = Show(Maker<CarKey>());
    world.Step(1.0f / 60);
    world.Destroy(&key->gameObject());
    // The key is destroyed during its 3 s flight. The hold still ends by about the time the flight
    // would, without the 2 s for the tip, and the follow camera is back on.
    EXPECT_LT(PausedFor(8), 3.1f);
    EXPECT_TRUE(follow->enabled());

    world.Destroy(camera);
    world.Step(1.0f / 60);
    Show(Maker<PistolProp>());
    // Without a camera there is no flight, so of the pistol's usual 5 s just the 2 s for the tip
    // remain.
    EXPECT_NEAR(PausedFor(8), 2, 0.05f);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "finds no main camera"));
}

TEST_F(ToolPropTest, TheNightclubsPickupOnlyAnnouncesTheClubsEarnings) {
    BaseProp* club = Take(Maker<NightclubProp>());
    EXPECT_EQ(tips,
              std::vector<std::string>{"NEW TOOL!|icon_none|The nightclub earns coins for you"});
    EXPECT_FALSE(club->gameObject().ActiveSelf());
    const PlayerBag& bag = Carried();
    // The title is the same as for a tool, but no tool flag in the bag may change.
    EXPECT_FALSE(bag.crowbar || bag.boxingGlove || bag.cudgel || bag.carKey || bag.pistol);
}

}  // namespace
