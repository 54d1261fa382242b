// Lifecycle order of components across activation changes, Start deferral, destruction and
// errors in callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "support/log_watch.h"

using namespace engine;

namespace {

// Records component callbacks as "id.Callback" strings in this shared list and compares them with
// the order expected after a change. A test builds objects, changes them or steps the world, then
// calls Take(), which hands over the events so far and empties the list. Since the list is global
// it outlives each fixture, so SetUp clears it before a test begins. The small component classes
// below make changes from inside callbacks, where the order is hardest to keep.
std::vector<std::string> gEvents;

class Recorder : public Component {
public:
    explicit Recorder(std::string id = "r") : id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The id tells recorders apart when several write to the same list; tests with a single
    // recorder use the default "r".
    void Note(const char* what) { gEvents.push_back(id_ + "." + what); }
    std::string id_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        gEvents.clear();
        Log::SetEcho(false);
        Log::Clear();
    }
    // Returns a copy and empties the list, so each expectation covers just what happened since the
    // previous call. Called without using the result, it throws away the events of the setup.
    std::vector<std::string> Take() {
        auto e = gEvents;
        gEvents.clear();
        return e;
    }
    World world;
};

using Events = std::vector<std::string>;

// Awake and OnEnable have run by the time AddComponent returns, while Start waits for the next
// step and comes ahead of Update there.
TEST_F(LifecycleTest, AddingToActiveObjectAwakensAtOnceAndStartsBeforeFirstUpdate) {
    GameObject* go = world.CreateObject("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable"}));
    world.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Events{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilFirstActivation) {
    GameObject* go = world.CreateObject("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    world.Step(1 / 60.f);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable"}));
    // Switched off and on before any Start has run: Awake is not repeated, and the pending Start
    // survives to run once in the next step.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r.OnDisable", "r.OnEnable"}));
    world.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Events{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakensButNeitherEnablesNorUpdates) {
    GameObject* go = world.CreateObject("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // Awake depends on the object being active, whereas OnEnable, Start and the updates also need
    // the component to be enabled. That is why Awake appears alone until SetEnabled(true).
    r->SetEnabled(false);
    go->SetActive(true);
    world.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Events{"r.Awake"}));
    r->SetEnabled(true);
    world.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Events{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationReachesActiveChildrenOnly) {
    GameObject* parent = world.CreateObject("p");
    GameObject* on = world.CreateObject("on", &parent->transform());
    GameObject* off = world.CreateObject("off", &parent->transform());
    off->SetActive(false);
    parent->SetActive(false);
    // Both recorders are added while the parent is inactive, so adding them logs nothing and the
    // later events come from the parent's activation alone. "off" keeps its own inactive flag, is
    // never awakened, and therefore has no OnDisable to report either.
    on->AddComponent<Recorder>("on");
    off->AddComponent<Recorder>("off");
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"on.Awake", "on.OnEnable"}));
    EXPECT_TRUE(on->ActiveInHierarchy());
    EXPECT_FALSE(off->ActiveInHierarchy());
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Events{"on.OnDisable"}));
}

class CreatesInUpdate : public Component {
public:
    void Update() override {
        // Without this flag a new object would be created in each frame and the second step would
        // log more than one "late".
        if (made) return;
        made = true;
        world().CreateObject("late")->AddComponent<Recorder>("late");
    }
    bool made = false;
};

// The new object misses the Update pass that created it, but its Start and LateUpdate still run in
// that frame. Its first Update comes one step later, with no second Start.
TEST_F(LifecycleTest, ObjectCreatedMidFrameStartsBeforeLateUpdateAndUpdatesNextFrame) {
    world.CreateObject("maker")->AddComponent<CreatesInUpdate>();
    world.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Events{"late.Awake", "late.OnEnable", "late.Start", "late.LateUpdate"}));
    world.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Events{"late.Update", "late.LateUpdate"}));
}

class DeactivatesSelfOnEnable : public Component {
public:
    void OnEnable() override {
        // Logged before the deactivation, because SetActive(false) calls OnDisable from within
        // this method.
        gEvents.push_back("self.OnEnable");
        gameObject().SetActive(false);
    }
    void OnDisable() override { gEvents.push_back("self.OnDisable"); }
};

TEST_F(LifecycleTest, ComponentMayDeactivateItsObjectFromOnEnable) {
    GameObject* go = world.CreateObject("a");
    go->SetActive(false);
    go->AddComponent<DeactivatesSelfOnEnable>();
    // Added second so that activation would reach it after the first component has already
    // switched the object off. It must then get no callback, not even Awake.
    go->AddComponent<Recorder>();
    go->SetActive(true);
    EXPECT_EQ(Take(), (Events{"self.OnEnable", "self.OnDisable"}));
    EXPECT_FALSE(go->ActiveSelf());
    world.Step(1 / 60.f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndEmptiesReferences) {
    GameObject* parent = world.CreateObject("p");
    GameObject* child = world.CreateObject("c", &parent->transform());
    child->AddComponent<Recorder>();
    Ref<GameObject> ref(child);
    world.Step(1 / 60.f);
    Take();
    // Destroying the parent takes the child with it, but not yet: the reference still holds, and
    // the child gets a full Update and LateUpdate in the next step before OnDisable and OnDestroy.
    world.Destroy(parent);
    EXPECT_TRUE(ref);
    world.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Events{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, RemovingComponentTakesEffectAtOnce) {
    GameObject* go = world.CreateObject("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    Take();
    // Unlike Destroy on an object, this runs both callbacks inside the call and empties the
    // reference. No step has run yet, so Start never appears.
    go->RemoveComponent(r);
    EXPECT_EQ(Take(), (Events{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    world.Step(1 / 60.f);
    EXPECT_TRUE(Take().empty());
}

// Runs a step of the test from its Update, between other components of the same frame.
class Meddler : public Component {
public:
    void Update() override {
        // The exchange empties act before the call, so the change is made once and later steps do
        // nothing here.
        if (act) std::exchange(act, nullptr)();
    }
    std::function<void()> act;
};

// The meddler's object is created before the target, so its Update comes first and the change
// lands before the target's turn in the same frame. A recorder that is switched off then skips its
// Update at once; one that is switched off and on again still gets it, without another Awake or
// Start.
TEST_F(LifecycleTest, ChangesMadeDuringUpdateReachLaterComponentsInTheSameFrame) {
    struct Case {
        const char* what;
        std::function<void(GameObject&, Recorder&)> change;
        Events frame;  // what the later component does in that frame
        Events next;   // and in the next one
    };
    const Case cases[] = {
        {"disable", [](GameObject&, Recorder& r) { r.SetEnabled(false); }, {"r.OnDisable"}, {}},
        {"deactivate", [](GameObject& o, Recorder&) { o.SetActive(false); }, {"r.OnDisable"}, {}},
        {"remove",
         [](GameObject& o, Recorder& r) { o.RemoveComponent(&r); },
         {"r.OnDisable", "r.OnDestroy"},
         {}},
        {"re-enable",
         [](GameObject&, Recorder& r) {
             r.SetEnabled(false);
             r.SetEnabled(true);
         },
         {"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"},
         {"r.Update", "r.LateUpdate"}},
        {"reactivate",
         [](GameObject& o, Recorder&) {
             o.SetActive(false);
             o.SetActive(true);
         },
         {"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"},
         {"r.Update", "r.LateUpdate"}},
        {"deactivate parent",
         [](GameObject& o, Recorder&) { o.transform().Parent()->gameObject().SetActive(false); },
         {"r.OnDisable"},
         {}},
    };
    for (const Case& c : cases) {
        // A world for each case keeps one change from affecting the next case.
        World w;
        auto* meddler = w.CreateObject("first")->AddComponent<Meddler>();
        GameObject* parent = w.CreateObject("parent");
        GameObject* target = w.CreateObject("later", &parent->transform());
        Recorder* recorder = target->AddComponent<Recorder>();
        // Uses up Start, so that the frames compared below contain nothing but updates and the
        // effects of the change.
        w.Step(1 / 60.f);
        Take();
        // Captures by reference are enough, since the function runs in the step below, while the
        // case and its objects still exist.
        meddler->act = [&] { c.change(*target, *recorder); };
        w.Step(1 / 60.f);
        EXPECT_EQ(Take(), c.frame) << c.what;
        w.Step(1 / 60.f);
        EXPECT_EQ(Take(), c.next) << c.what;
    }
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInOneCallbackIsLoggedAndOthersRun) {
    // Created first, so its exception comes before the recorder's turn and would stop it if it
    // left the step. The log entry joins class name, callback and exception text.
    world.CreateObject("bad")->AddComponent<Thrower>();
    world.CreateObject("good")->AddComponent<Recorder>();
    Take();
    world.Step(1 / 60.f);
    EXPECT_EQ(Take(), (Events{"r.Start", "r.Update", "r.LateUpdate"}));
    test_log::ExpectError("Thrower.Update: boom");
}

TEST_F(LifecycleTest, SceneLoadBuildsEverythingBeforeCreationSteps) {
    World::RegisterScene("LifecycleTestScene", [](Scene& scene) {
        World& w = scene.world();
        GameObject* a = w.CreateObject("a");
        a->AddComponent<Recorder>("a");
        w.CreateObject("b", &a->transform())->AddComponent<Recorder>("b");
        // Both recorders exist by now, yet their Awake and OnEnable wait until the builder
        // returns. In a plain CreateObject they would have run inside AddComponent.
        gEvents.push_back("built");  // nothing may have run before this
    });
    world.LoadScene("LifecycleTestScene");
    EXPECT_EQ(Take(), (Events{"built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    world.LoadScene("LifecycleTestScene");  // a single load replaces the loaded scene
    // The old scene is taken down completely before the builder runs again. All OnDisable calls
    // come before the first OnDestroy, while on creation each component finishes Awake and
    // OnEnable before the next one begins.
    EXPECT_EQ(Take(), (Events{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy", "built",
                              "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    EXPECT_EQ(world.Scenes().size(), 1u);
}

TEST_F(LifecycleTest, InstantiateNamesCloneAndRunsCreationStepsBeforeReturning) {
    World::RegisterTemplate("Coin", [](GameObject& root) {
        root.AddComponent<Recorder>("coin");
        root.world().CreateObject("Sphere", &root.transform());
    });
    GameObject* parent = world.CreateObject("Map");
    // The builder fills a root that is named after the template with "(Clone)" added. The
    // recorder's callbacks have already run when the call returns; an unknown template name throws
    // std::invalid_argument.
    GameObject* coin = world.Instantiate("Coin", &parent->transform());
    EXPECT_EQ(coin->Name(), "Coin(Clone)");
    EXPECT_EQ(coin->transform().Parent(), &parent->transform());
    EXPECT_NE(coin->transform().Find("Sphere"), nullptr);
    EXPECT_EQ(Take(), (Events{"coin.Awake", "coin.OnEnable"}));
    EXPECT_THROW(world.Instantiate("NoSuchTemplate"), std::invalid_argument);
}

TEST_F(LifecycleTest, ShutdownDisablesAndDestroysEverything) {
    world.CreateObject("a")->AddComponent<Recorder>();
    Take();
    // No step follows: both callbacks run inside Shutdown itself.
    world.Shutdown();
    EXPECT_EQ(Take(), (Events{"r.OnDisable", "r.OnDestroy"}));
}

}  // namespace
