// The player's side of the content contract: the game scene's robber, follow camera, guide
// markers and stick, and the pooled coin and person templates, carry the components, tags,
// names and child paths the movement, trigger, marker and coin code looks up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "content/content_fixture.h"
#include "content/scene_main.h"
#include "core/game_config.h"
#include "core/game_services.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "npc/npc_move.h"
#include "player/follow_camera.h"
#include "player/guide_marker.h"
#include "player/money.h"
#include "player/player_ctrl.h"
#include "player/player_event.h"

namespace {

using engine::GameObject;
using GOType = PoolSceneItemType::GOType;

// Loads the game scene for each test, keeps the object tagged Player, and checks the robber, the
// camera, the markers and the pooled templates by name, tag and component type. Scene objects are
// reached mostly through player, templates through Pooled, which instantiates the matching row of
// the asset's pool list. Some tests go beyond structure: they start the attack coroutine or set
// animator parameters, step the world in small time slices, then read back the state or the
// damage. A fatal failure in SetUp keeps the test body from running, so the bodies use player
// without another null check.
class PlayerContractTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        world.LoadScene(content::kGameScene);
        player = GameObject::FindWithTag("Player");
        ASSERT_NE(player, nullptr);
    }

    // A direct child of the player, found by name.
    GameObject* PlayerChild(const char* name) const {
        // Find also takes slash-separated paths, so the parent comparison turns a match deeper in
        // the hierarchy into null, the same answer as for a missing child.
        engine::Transform* child = player->transform().Find(name);
        return child && child->Parent() == &player->transform() ? &child->gameObject() : nullptr;
    }
    // A fresh copy of the pool kind's template.
    GameObject& Pooled(GOType kind) {
        // The first row of the kind wins; a later row with the same goType would not be looked at.
        for (const GoPoolInfo& row : asset->goPoolInfos) {
            if (row.goType == kind) return *world.Instantiate(row.go);
        }
        // The method returns a reference, so it has no null to hand back, and gtest's ASSERT
        // macros need a void function. The exception fails the test and names the missing kind.
        throw std::logic_error("no pool row for " + std::string(NameOf(kind)));
    }

    GameObject* player = nullptr;
};

// A marker the code can show: hidden, with a trigger the player walks into and the player set.
void ExpectMarker(const GameObject* marker, const GameObject* player) {
    // A failed ASSERT leaves this helper but not the test that called it, so the caller goes on
    // with its remaining checks.
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->ActiveSelf());
    const GuideMarker* guide = marker->GetComponent<GuideMarker>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->player.get(), player);
    const auto* trigger = marker->GetComponent<engine::Collider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
}

TEST_F(PlayerContractTest, TheRobberCarriesWhatItsMovementAndTriggerHandlerFind) {
    ASSERT_NE(player->GetComponent<engine::CharacterController>(), nullptr);
    const PlayerCtrl* ctrl = player->GetComponent<PlayerCtrl>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_TRUE(ctrl->joystick);
    ASSERT_TRUE(ctrl->m_Animator);
    // Compares names, not objects: the animator may sit on another object as long as it bears the
    // player's name.
    EXPECT_EQ(ctrl->m_Animator->gameObject().Name(), player->Name());
    // Parameters the controller does not know read back as zero.
    ctrl->m_Animator->SetInteger("AnimateEvent", 3);
    EXPECT_EQ(ctrl->m_Animator->GetInteger("AnimateEvent"), 3);
    ctrl->m_Animator->SetBool("Idle", true);
    EXPECT_TRUE(ctrl->m_Animator->GetBool("Idle"));

    EXPECT_NE(PlayerChild("Root"), nullptr);
    ASSERT_TRUE(ctrl->nowSkin);
    EXPECT_EQ(ctrl->nowSkin->transform().Parent(), &player->transform());
    GameObject* probe = PlayerChild("ForwardIsIsland");
    ASSERT_NE(probe, nullptr);
    // The position is local, so the check holds whichever way the robber faces in the scene.
    EXPECT_GT(probe->transform().LocalPosition().z, 0) << "the sea probe looks ahead";

    const PlayerEvent* events = player->GetComponent<PlayerEvent>();
    ASSERT_NE(events, nullptr);
    GameObject* canvas = PlayerChild("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->ActiveSelf());
    ASSERT_TRUE(events->playerDirLook);
    EXPECT_TRUE(events->playerDirLook->transform().IsChildOf(canvas->transform()));
    ASSERT_TRUE(events->handBat);
    EXPECT_FALSE(events->handBat->ActiveSelf());
    EXPECT_TRUE(events->handBat->transform().IsChildOf(player->transform()));
    ExpectMarker(events->guideMarker.get(), player);
}

// Counts the hits a stand-in person receives.
class HitCounter : public engine::Component {
public:
    // Sums the damage instead of counting calls: one hit of 10 reads 10, and the same hit landing
    // twice would read 20.
    int hits = 0;
    // Ties the message name to the method, so a sender that knows the string "BeAttack" can reach
    // this component without knowing its type.
    static void DeclareMessages(engine::MessageTable& t) {
        t.Add("BeAttack", &HitCounter::BeAttack);
    }
    void BeAttack(std::int32_t damage) { hits += damage; }
};

// The person is put straight into peopleInReach and the coroutine is started by hand, so the test
// depends neither on the trigger that fills the list nor on the input that begins a swing.
TEST_F(PlayerContractTest, ASwingOfTheBatLandsOneHitOnThePersonInReach) {
    PlayerEvent* events = player->GetComponent<PlayerEvent>();
    engine::Animator& animator = *player->GetComponent<PlayerCtrl>()->m_Animator;
    GameObject* person = world.CreateObject("Person");
    auto* counter = person->AddComponent<HitCounter>();
    events->peopleInReach.emplace_back(person);
    events->StartCoroutine(events->AttackSwing());
    // Forty steps of 1/60 s give the swing about 0.67 s to play out. The look at frame 3 comes
    // after the fourth step, about 0.07 s in, when the attack state must already be showing.
    for (int frame = 0; frame < 40; ++frame) {
        world.Step(1.0f / 60);
        if (frame == 3) {
            EXPECT_TRUE(animator.IsInState(1, "Attack"));
        }
    }
    EXPECT_EQ(counter->hits, 10);
    EXPECT_FALSE(animator.IsInState(1, "Attack")) << "the swing is over";
}

TEST_F(PlayerContractTest, TheMainCameraFollowsTheRobberAndTheManagersMarkerLeadsToTheFirstSign) {
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const FollowCamera* follow = camera->gameObject().GetComponent<FollowCamera>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->followTarget.get(), player);
    EXPECT_GT(follow->followStep, 0);

    const GameManager* manager = GameService<GameManager>(world);
    ASSERT_NE(manager, nullptr);
    ExpectMarker(manager->guideMarker.get(), player);
    // The manager's marker and the player's own must be two objects; both passing ExpectMarker
    // would not reveal a shared one.
    EXPECT_NE(manager->guideMarker.get(), player->GetComponent<PlayerEvent>()->guideMarker.get());
    // It leads a new player to the first sign the plan offers.
    EXPECT_EQ(manager->guideMarker->GetComponent<GuideMarker>()->doMovePos.get(),
              &GameObject::Find("/Map/Islands_1")->transform().Find("Down")->gameObject());
}

TEST_F(PlayerContractTest, ThePooledCoinsAndPeopleAreBuiltAsTheirCodeExpects) {
    GameObject& coin = Pooled(GOType::MoneyBorn);
    EXPECT_NE(coin.GetComponent<Money>(), nullptr);
    EXPECT_NE(coin.GetComponent<engine::Rigidbody>(), nullptr);
    ASSERT_NE(coin.GetComponent<engine::BoxCollider>(), nullptr);
    // The count is exact, so an extra child under the coin template breaks the contract just as a
    // missing one does.
    ASSERT_EQ(coin.transform().ChildCount(), 2) << "the normal and the double-coin look";

    GameObject& shown = Pooled(GOType::MoneyDraw);
    EXPECT_EQ(shown.GetComponent<Money>(), nullptr) << "a coin flying to a sign only shows";

    GameObject& person = Pooled(GOType::Npc);
    EXPECT_TRUE(person.CompareTag("Npc"));
    EXPECT_NE(person.GetComponent<NPCMove>(), nullptr);
    const auto* body = person.GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isTrigger());
    const engine::Transform* probe = person.transform().Find("ForwardIsIsland");
    ASSERT_NE(probe, nullptr);
    EXPECT_GT(probe->LocalPosition().z, 0) << "the sea probe looks ahead";
    EXPECT_GT(probe->LocalPosition().y, 0.5f) << "from body height";
}

// Every track of every clip finds the object it moves.
void ExpectTracksBound(const GameObject& root, const engine::AnimatorController& controller) {
    // Track paths are resolved from root, so renaming or moving a child that a clip animates shows
    // up here, with the state and the path in the message.
    for (const auto& layer : controller.layers) {
        for (const auto& state : layer.states) {
            for (const auto& track : state.clip.tracks)
                EXPECT_NE(root.transform().Find(track.path), nullptr)
                    << state.name << " moves " << track.path;
        }
    }
}

TEST_F(PlayerContractTest, TheAnimatorsHoldTheStatesParametersAndEventsTheCodeUses) {
    auto* robber = player->GetComponent<PlayerCtrl>()->m_Animator.get();
    ASSERT_EQ(robber->LayerCount(), 2);
    const engine::AnimatorController& poses = robber->Controller();
    ExpectTracksBound(*player, poses);
    // The attack: a trigger on the second layer plays "Attack", whose swing calls AttackEvent.
    robber->SetTrigger("Attack");
    // Five steps of 0.02 s leave 0.1 s for the trigger to be consumed and the transition to reach
    // the state.
    for (int i = 0; i < 5; ++i)
        world.Step(0.02f);
    EXPECT_TRUE(robber->IsInState(1, "Attack"));
    bool hitEvent = false;
    // Looks at the second layer alone, since an AttackEvent on a clip of the base layer would not
    // belong to this attack.
    for (const auto& state : poses.layers[1].states) {
        for (const auto& event : state.clip.events)
            hitEvent = hitEvent || (state.name == "Attack" && event.function == "AttackEvent");
    }
    EXPECT_TRUE(hitEvent);
    // A bar or house being forced shows the pry pose while the robber stands.
    robber->SetInteger("AnimateEvent", 2);
    for (int i = 0; i < 10; ++i)
        world.Step(0.02f);
    // The pry pose is read on layer 0 while the attack was read on layer 1, so each check names
    // its layer.
    EXPECT_TRUE(robber->IsInState(0, "Pry"));

    GameObject& person = Pooled(GOType::Npc);
    auto* walker = person.GetComponent<engine::Animator>();
    ASSERT_NE(walker, nullptr);
    ExpectTracksBound(person, walker->Controller());
    walker->SetFloat("Speed", 2);
    // The value must not be zero, because an unknown parameter reads back as zero and would then
    // pass.
    EXPECT_EQ(walker->GetFloat("Speed"), 2);
    walker->SetBool("Die", true);
    for (int i = 0; i < 10; ++i)
        world.Step(0.02f);
    EXPECT_TRUE(walker->IsInState(0, "Fall"));
    // Comes last so that it covers the parameter calls made above on both the robber's and the
    // person's animator.
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "Animator"));
}

}  // namespace
