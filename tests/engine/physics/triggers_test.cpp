// Trigger contacts in a running world: enter, stay and exit over steps; contacts ended silently by
// disabling, deactivating or destroying, and entered again on return; which pairs count; callbacks
// reaching every component of both objects, and callbacks that fail or change the world.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "support/log_watch.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;
// Outlives each test, so SetUp empties it and Step swaps it out. Callbacks append as they run, so
// the order of the list is the order of the calls, and the tests compare that order too.
Events gEvents;

// Notes "<object>.<what>(<other object>)".
class Recorder : public Component {
public:
    // The id goes between the object's name and the event, so two recorders on one object can be
    // told apart: id "#1" on "zone" notes "zone#1.Enter(robber)".
    explicit Recorder(std::string id = "") : id_(std::move(id)) {}
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }

private:
    void Note(const char* what, Collider& other) {
        gEvents.push_back(gameObject().Name() + id_ + "." + what + "(" + other.gameObject().Name() +
                          ")");
    }
    std::string id_;
};

// The world is a member, so gtest builds a new one for each test. The usual pattern is to place
// objects, call Step and compare what it returns with the exact list of events expected.
class TriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event list and the log are shared by the whole process. Without these resets a test
        // could see what an earlier one left behind.
        gEvents.clear();
        Log::SetEcho(false);
        Log::Clear();
    }
    // Builds a trigger box with no Rigidbody, so a pair with it needs the other object to bring
    // the moving body. The default size of 2 puts the faces 1 unit from the centre.
    GameObject* Zone(const std::string& name, Vector3 at, Vector3 size = {2, 2, 2}) {
        GameObject* go = world.CreateObject(name);
        go->transform().SetPosition(at);
        go->AddComponent<BoxCollider>(Vector3{}, size)->SetTrigger(true);
        return go;
    }
    // A kinematic capsule body, moved by tests.
    GameObject* Mover(const std::string& name, Vector3 at, Transform* parent = nullptr) {
        GameObject* go = world.CreateObject(name, parent);
        go->transform().SetPosition(at);
        go->AddComponent<CapsuleCollider>(Vector3{}, 0.5f, 2.0f);
        // A kinematic body is not moved by gravity or by contacts, so the object stays where the
        // test put it between steps.
        go->AddComponent<Rigidbody>()->isKinematic = true;
        return go;
    }
    // Runs one fixed step of 0.02 s and hands over the events of that step. The swap leaves
    // gEvents empty, so the next call starts fresh and an event cannot be counted twice.
    Events Step() {
        world.Step(0.02f);
        Events e;
        e.swap(gEvents);
        return e;
    }
    World world;
};

// The two places leave no doubt about contact: the first is the centre of a zone built at the
// origin, the second is 10 units away, far beyond the box's 1 unit plus the capsule's 0.5.
const Vector3 kInside{0, 0, 0};
const Vector3 kOutside{10, 0, 0};

TEST_F(TriggerTest, EnterStaysEveryStepAndExitsWhenApart) {
    GameObject* zone = Zone("zone", {});
    zone->AddComponent<Recorder>();
    GameObject* robber = Mover("robber", kOutside);
    robber->AddComponent<Recorder>();
    EXPECT_EQ(Step(), Events{});
    robber->transform().SetPosition(kInside);
    // The first step of a contact sends both the enter and a stay. Both objects get their enter
    // before either gets a stay, and the zone comes first because its collider was added first.
    EXPECT_EQ(Step(), (Events{"zone.Enter(robber)", "robber.Enter(zone)", "zone.Stay(robber)",
                              "robber.Stay(zone)"}));
    EXPECT_EQ(Step(), (Events{"zone.Stay(robber)", "robber.Stay(zone)"}));
    // The box ends at x = 1 and the capsule, with radius 0.5, reaches back to 1.4 - 0.5 = 0.9, so
    // they still overlap by 0.1.
    robber->transform().SetPosition({1.4f, 0, 0});  // still touching the zone's face
    EXPECT_EQ(Step(), (Events{"zone.Stay(robber)", "robber.Stay(zone)"}));
    robber->transform().SetPosition(kOutside);
    // The step that finds the pair apart sends the exit alone, with no last stay. The empty step
    // after it shows that the exit is not repeated.
    EXPECT_EQ(Step(), (Events{"zone.Exit(robber)", "robber.Exit(zone)"}));
    EXPECT_EQ(Step(), Events{});
}

TEST_F(TriggerTest, SeveralStepsInOneFrameStayOncePerStep) {
    Zone("zone", {})->AddComponent<Recorder>();
    Mover("robber", kInside);
    // Calls the world directly because Step always advances 0.02 s: 0.06 s holds three fixed
    // steps, hence one enter and three stays. The robber has no Recorder, so just the zone's side
    // is listed.
    world.Step(0.06f);
    EXPECT_EQ(gEvents, (Events{"zone.Enter(robber)", "zone.Stay(robber)", "zone.Stay(robber)",
                               "zone.Stay(robber)"}));
}

// Ways a contact leaves the world without an exit, and comes back with an enter.
struct Interruption {
    // Becomes the last part of the gtest test name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    std::string name;
    // Plain function pointers, so the lambdas given here cannot capture anything and get both
    // objects as arguments.
    void (*leave)(GameObject& zone, GameObject& robber);
    void (*back)(GameObject& zone, GameObject& robber);
};

class TriggerInterruptionTest : public TriggerTest,
                                public ::testing::WithParamInterface<Interruption> {};

// Ends a contact without moving either object, then restores it. The robber is inside the zone the
// whole time, so a new enter at the end proves that the old contact was forgotten and not merely
// paused.
TEST_P(TriggerInterruptionTest, EndsSilentlyAndEntersAgainOnReturn) {
    GameObject* zone = Zone("zone", {});
    zone->AddComponent<Recorder>();
    // Gives the robber a parent for the ParentDeactivated case, which reaches it through Parent().
    // The other cases are not affected by it.
    GameObject* gang = world.CreateObject("gang");
    GameObject* robber = Mover("robber", kInside, &gang->transform());
    // Starts the contact and drops its events, so the checks below see only what follows the
    // interruption.
    Step();
    GetParam().leave(*zone, *robber);
    // Two steps are checked: the first shows that no exit is sent, the second that none arrives
    // late.
    EXPECT_EQ(Step(), Events{});
    EXPECT_EQ(Step(), Events{});
    GetParam().back(*zone, *robber);
    EXPECT_EQ(Step(), (Events{"zone.Enter(robber)", "zone.Stay(robber)"}));
}

// The collider type has to be named because a zone holds a box and a mover a capsule. The
// component is used without a null check, so the object must have a T.
template <class T>
void SetColliderEnabled(GameObject& go, bool on) {
    go.GetComponent<T>()->SetEnabled(on);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerInterruptionTest,
    ::testing::Values(
        Interruption{"BodyDeactivated", [](GameObject&, GameObject& r) { r.SetActive(false); },
                     [](GameObject&, GameObject& r) { r.SetActive(true); }},
        Interruption{"ZoneDeactivated", [](GameObject& z, GameObject&) { z.SetActive(false); },
                     [](GameObject& z, GameObject&) { z.SetActive(true); }},
        Interruption{
            "BodyColliderDisabled",
            [](GameObject&, GameObject& r) { SetColliderEnabled<CapsuleCollider>(r, false); },
            [](GameObject&, GameObject& r) { SetColliderEnabled<CapsuleCollider>(r, true); }},
        Interruption{"ZoneColliderDisabled",
                     [](GameObject& z, GameObject&) { SetColliderEnabled<BoxCollider>(z, false); },
                     [](GameObject& z, GameObject&) { SetColliderEnabled<BoxCollider>(z, true); }},
        Interruption{"ParentDeactivated",
                     [](GameObject&, GameObject& r) {
                         // Deactivates the gang object and leaves the robber's own flag alone, so
                         // the contact has to end because of an ancestor.
                         r.transform().Parent()->gameObject().SetActive(false);
                     },
                     [](GameObject&, GameObject& r) {
                         r.transform().Parent()->gameObject().SetActive(true);
                     }}),
    [](const auto& p) { return p.param.name; });

// One combination of two objects, or of two colliders on one object, and whether it should produce
// trigger events at all.
struct PairCase {
    std::string name;
    void (*build)(World& world);
    bool reported;
};

class TriggerPairTest : public TriggerTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairTest, NeedsATriggerAndAMovingBody) {
    GetParam().build(world);
    // Recorders are added after the build, to each root object, so an event is seen whichever side
    // receives it. The builders must therefore create their objects without a parent.
    for (const auto& root : world.ActiveScene().Roots())
        root->gameObject().AddComponent<Recorder>();
    // Only whether something was reported is compared, not which events or in what order; other
    // tests check those.
    EXPECT_EQ(!Step().empty(), GetParam().reported);
}

// Makes a sphere of radius 1 at the origin, so two of them always overlap and only the trigger and
// body flags decide the result. Gravity is turned off so that a body does not start to fall.
GameObject* Thing(World& w, const char* name, bool trigger, bool body) {
    GameObject* go = w.CreateObject(name);
    go->AddComponent<SphereCollider>(Vector3{}, 1.0f)->SetTrigger(trigger);
    if (body) go->AddComponent<Rigidbody>()->useGravity = false;
    return go;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerPairTest,
    ::testing::Values(PairCase{"TriggerAndBody",
                               [](World& w) {
                                   Thing(w, "a", true, false);
                                   Thing(w, "b", false, true);
                               },
                               true},
                      PairCase{"TriggerBodyAndWall",
                               [](World& w) {
                                   // The trigger and the moving body may be the same object; the
                                   // other side can then be a plain solid collider.
                                   Thing(w, "a", true, true);
                                   Thing(w, "b", false, false);
                               },
                               true},
                      PairCase{"TwoTriggerBodies",
                               [](World& w) {
                                   Thing(w, "a", true, true);
                                   Thing(w, "b", true, true);
                               },
                               true},
                      PairCase{"CharacterInTrigger",
                               [](World& w) {
                                   Thing(w, "a", true, false);
                                   // No Rigidbody and no separate collider is added: the character
                                   // controller by itself counts as the moving side.
                                   w.CreateObject("b")->AddComponent<CharacterController>();
                               },
                               true},
                      PairCase{"TriggersWithoutBodies",
                               [](World& w) {
                                   // Both are triggers and overlap, but neither has a body, so the
                                   // pair is not reported.
                                   Thing(w, "a", true, false);
                                   Thing(w, "b", true, false);
                               },
                               false},
                      PairCase{"SolidBodyOnSolid",
                               [](World& w) {
                                   // A body that touches a solid collider is a contact, but
                                   // without a trigger on either side it sends no trigger events.
                                   Thing(w, "a", false, true);
                                   Thing(w, "b", false, false);
                               },
                               false},
                      PairCase{"TriggerOnItsOwnBody",
                               [](World& w) {
                                   GameObject* go = Thing(w, "a", false, true);
                                   // The sphere and the trigger box sit on one object and share
                                   // its Rigidbody. Colliders of the same body must not form a
                                   // pair, or an object would trigger itself.
                                   go->AddComponent<BoxCollider>()->SetTrigger(true);
                               },
                               false}),
    [](const auto& p) { return p.param.name; });

// Each object is both a trigger and a body, so the pair could be found from either side. One enter
// and one stay for each recorder show that it is counted once.
TEST_F(TriggerTest, BodyTouchingTwoTriggerBodiesMeetsEachPairOnce) {
    Thing(world, "a", true, true)->AddComponent<Recorder>();
    Thing(world, "b", true, true)->AddComponent<Recorder>();
    EXPECT_EQ(Step(), (Events{"a.Enter(b)", "b.Enter(a)", "a.Stay(b)", "b.Stay(a)"}));
}

TEST_F(TriggerTest, EventsComeInTheOrderCollidersJoined) {
    Zone("shop", {});  // joins first, so its pairs come first
    Zone("bank", {});
    GameObject* robber = Mover("robber", kOutside);
    // Only the robber records, so the list shows the order of the pairs without the zones' own
    // events in between.
    robber->AddComponent<Recorder>();
    Step();
    robber->transform().SetPosition(kInside);
    // Shop comes before bank, which rules out sorting by name. All enters are sent before the
    // first stay, across pairs as well as within one.
    EXPECT_EQ(Step(), (Events{"robber.Enter(shop)", "robber.Enter(bank)", "robber.Stay(shop)",
                              "robber.Stay(bank)"}));
    robber->transform().SetPosition(kOutside);
    EXPECT_EQ(Step(), (Events{"robber.Exit(shop)", "robber.Exit(bank)"}));
}

TEST_F(TriggerTest, ReachesEveryComponentOfBothObjectsWithTheOtherCollider) {
    GameObject* zone = Zone("zone", {});
    zone->SetTag("Shop");
    zone->AddComponent<Recorder>("#1");
    // A disabled component still gets trigger callbacks, which is why "zone#2" is expected below.
    zone->AddComponent<Recorder>("#2")->SetEnabled(false);
    GameObject* robber = Mover("robber", kInside);
    robber->SetTag("Player");
    robber->AddComponent<Recorder>("#1");
    robber->AddComponent<Recorder>("#2")->SetEnabled(false);
    std::vector<std::string> tags;
    class TagReader : public Component {
    public:
        // Keeps a reference to a list local to the test, while the world outlives the test body.
        // No enter may be delivered after the test returns.
        explicit TagReader(std::vector<std::string>& out) : out_(out) {}
        void OnTriggerEnter(Collider& other) override { out_.push_back(other.gameObject().Tag()); }

    private:
        std::vector<std::string>& out_;
    };
    zone->AddComponent<TagReader>(tags);
    robber->AddComponent<TagReader>(tags);
    const Events e = Step();
    // Only the four enters are compared; the stays come after them. Taking begin() + 4 needs at
    // least four events in the list.
    EXPECT_EQ(Events(e.begin(), e.begin() + 4),
              (Events{"zone#1.Enter(robber)", "zone#2.Enter(robber)", "robber#1.Enter(zone)",
                      "robber#2.Enter(zone)"}));
    // Each reader notes the tag of the other object: the zone's reader sees "Player" and the
    // robber's sees "Shop". Passing the receiver's own collider would swap the two.
    EXPECT_EQ(tags, (std::vector<std::string>{"Player", "Shop"}));
}

class Thrower : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken till"); }
};

TEST_F(TriggerTest, AFailingCallbackIsLoggedAndSparesTheOthers) {
    GameObject* zone = Zone("zone", {});
    // Added before the Recorder, so the exception is thrown first and the Recorder's enter shows
    // that the remaining components are still called.
    zone->AddComponent<Thrower>();
    zone->AddComponent<Recorder>();
    Mover("robber", kInside);
    EXPECT_EQ(Step(), (Events{"zone.Enter(robber)", "zone.Stay(robber)"}));
    test_log::ExpectError("broken till");
}

// Deactivates or destroys an object from inside a callback.
class Spoiler : public Component {
public:
    enum class Act { DeactivateOther, DestroyOther, DestroySelf };
    explicit Spoiler(Act act) : act_(act) {}
    void OnTriggerEnter(Collider& other) override {
        // Noted before the act, so the list shows that the callback ran even when the act cuts off
        // what would follow.
        gEvents.push_back(gameObject().Name() + ".Spoil");
        GameObject& target = act_ == Act::DestroySelf ? gameObject() : other.gameObject();
        if (act_ == Act::DeactivateOther) {
            target.SetActive(false);
        } else {
            // The destroyed object lives on until the end of the frame, so with DestroySelf this
            // component is still there when the call returns.
            world().Destroy(&target);
        }
    }

private:
    Act act_;
};

TEST_F(TriggerTest, DeactivatingFromACallbackCutsThatPairShort) {
    GameObject* zone = Zone("zone", {});
    // Added before the zone's Recorder, so the robber is already inactive when that recorder's
    // turn comes, and it gets no enter.
    zone->AddComponent<Spoiler>(Spoiler::Act::DeactivateOther);
    zone->AddComponent<Recorder>();
    Mover("robber", kInside)->AddComponent<Recorder>();
    // A second zone around the same robber. Its pair comes later in the same step and must be
    // dropped too, as the robber is no longer active.
    Zone("other", {})->AddComponent<Recorder>();
    EXPECT_EQ(Step(), Events{"zone.Spoil"});
    EXPECT_EQ(Step(), Events{});
}

TEST_F(TriggerTest, DestroyingFromACallbackEndsTheContactAtTheFrameEnd) {
    GameObject* zone = Zone("zone", {});
    zone->AddComponent<Spoiler>(Spoiler::Act::DestroySelf);
    zone->AddComponent<Recorder>();
    GameObject* robber = Mover("robber", kInside);
    robber->AddComponent<Recorder>();
    // Unlike deactivating, destroying takes effect after the step, so the remaining enters and the
    // stays of this step are still delivered.
    EXPECT_EQ(Step(), (Events{"zone.Spoil", "zone.Enter(robber)", "robber.Enter(zone)",
                              "zone.Stay(robber)", "robber.Stay(zone)"}));
    EXPECT_EQ(Step(), Events{});
    // Moves the robber out of the place where the zone was, to show that no late exit is sent for
    // a contact with a destroyed object.
    robber->transform().SetPosition(kOutside);
    EXPECT_EQ(Step(), Events{});
}

TEST_F(TriggerTest, RemovedColliderLeavesWithoutExit) {
    GameObject* zone = Zone("zone", {});
    zone->AddComponent<Recorder>();
    GameObject* robber = Mover("robber", kInside);
    Step();
    robber->RemoveComponent(robber->GetComponent<CapsuleCollider>());
    EXPECT_EQ(Step(), Events{});
    // The Rigidbody is still on the robber, so the new collider makes it a moving body again. It
    // is a new collider, so the contact starts over with an enter.
    robber->AddComponent<SphereCollider>();
    EXPECT_EQ(Step(), (Events{"zone.Enter(robber)", "zone.Stay(robber)"}));
}

}  // namespace
