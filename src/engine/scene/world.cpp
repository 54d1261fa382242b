// The world's registries, scenes, objects and the frame loop. Lifecycle transitions (waking,
// enabling, destroying) are in world_lifecycle.cpp.
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/log.h"

namespace engine {
namespace {

// Worlds nest like a stack through previous_, so they must be destroyed in the reverse order of
// their creation.
World* gCurrent = nullptr;

struct Registry {
    std::unordered_map<std::string, World::SceneBuilder> scenes;
    std::unordered_map<std::string, World::TemplateBuilder> templates;
};

// Built on first call, so static initializers in other source files can register content whatever
// order they run in.
Registry& Registered() {
    static Registry registry;
    return registry;
}

// Slack for rounding in summed frame times: a call due at 2.0 still runs when the clock reads
// 1.9999995.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

World::World() : previous_(gCurrent) {
    gCurrent = this;
    Time::SetClock(&clock_);
}

// Objects go first, while the services they may notify still exist and this world is still
// current. services_ holds plain pointers to what serviceIndex_ owns, so it is emptied before
// them.
World::~World() {
    Shutdown();
    services_.clear();
    serviceIndex_.clear();
    gCurrent = previous_;
    Time::SetClock(previous_ ? &previous_->clock_ : nullptr);
}

World& World::Current() {
    if (!gCurrent) throw std::logic_error("no world is running");
    return *gCurrent;
}

World* World::CurrentOrNull() {
    return gCurrent;
}

// Registering a name again replaces the earlier builder.
void World::RegisterScene(std::string name, SceneBuilder builder) {
    Registered().scenes[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) {
    return Registered().scenes.count(std::string(name)) > 0;
}

void World::RegisterTemplate(std::string name, TemplateBuilder builder) {
    Registered().templates[std::move(name)] = std::move(builder);
}

bool World::HasTemplate(std::string_view name) {
    return Registered().templates.count(std::string(name)) > 0;
}

void World::LoadScene(std::string_view name, LoadSceneMode mode) {
    // Checked here even when the load is put off, so the caller gets the error rather than the end
    // of the frame.
    if (!HasScene(name))
        throw std::invalid_argument("no scene named \"" + std::string(name) + "\"");
    if (inFrame_) {
        pendingLoads_.emplace_back(std::string(name), mode);
    } else {
        LoadNow(std::string(name), mode);
    }
}

void World::LoadNow(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) DestroyAllScenes();
    struct Loading {  // put back as it was, also when a builder throws
        bool& flag;
        const bool was = flag;
        explicit Loading(bool& f) : flag(f) { flag = true; }
        ~Loading() { flag = was; }
    } loading(loadingScene_);
    auto owned = std::make_unique<Scene>(*this, name);
    Scene& scene = *owned;
    // Listed before the builder runs, so code in the builder can already reach the scene through
    // the world.
    scenes_.push_back(std::move(owned));
    const SceneBuilder& builder = Registered().scenes.at(name);
    Construct([&] { builder(scene); });
    // A copy, because creation steps run component code that may add or reparent roots and so
    // change scene.roots_.
    std::vector<Transform*> roots = scene.roots_;
    for (Transform* root : roots)
        RunCreationSteps(root->gameObject());
}

void World::RunPendingLoads() {
    // Taken out first: a load requested while these run lands in the emptied queue and waits for
    // the end of the next frame.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& [name, mode] : loads)
        LoadNow(name, mode);
}

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
    return *scenes_.back();
}

// The active scene is the earliest one still in the list, so an additive load leaves it unchanged.
Scene& World::ActiveScene() {
    if (scenes_.empty()) return CreateScene("Untitled");
    return *scenes_.front();
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

template <class F>
void World::Construct(F&& build) {
    // A counter rather than a flag, so a build nested in another does not end the outer one; it is
    // also taken back when the builder throws.
    ++constructing_;
    try {
        build();
    } catch (...) {
        --constructing_;
        throw;
    }
    --constructing_;
}

GameObject* World::Instantiate(std::string_view templateName, Transform* parent) {
    return InstantiateAt(templateName, parent, nullptr);
}

GameObject* World::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    const std::pair<Vector3, Quaternion> pose{position, rotation};
    return InstantiateAt(templateName, parent, &pose);
}

GameObject* World::InstantiateAt(std::string_view templateName, Transform* parent,
                                 const std::pair<Vector3, Quaternion>* pose) {
    auto it = Registered().templates.find(std::string(templateName));
    if (it == Registered().templates.end()) {
        throw std::invalid_argument("no template named \"" + std::string(templateName) + "\"");
    }
    GameObject* root = nullptr;
    Construct([&] {
        root = CreateObject(std::string(templateName) + "(Clone)", parent);
        it->second(*root);
        // Set after the builder, so it overrides the root pose the template chose, and before the
        // creation steps, so Awake sees the final place. The pose is in world space, also under a
        // parent.
        if (pose) {
            root->transform().SetPosition(pose->first);
            root->transform().SetRotation(pose->second);
        }
    });
    RunCreationSteps(*root);
    return root;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : ActiveScene();
    auto owned = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject* object = owned.get();
    // Must match the object's position in objects_, hence read before the push.
    object->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        // Linked by hand, since SetParent expects the object to be in a sibling list already.
        object->transform_.parent_ = parent;
        parent->children_.push_back(&object->transform_);
        object->activeInHierarchy_ = parent->gameObject().ActiveInHierarchy();
    } else {
        scene.roots_.push_back(&object->transform_);
    }
    return object;
}

void World::Destroy(GameObject* object, float delay) {
    if (!object || !object->Alive()) return;
    if (delay > 0) {
        // A delayed destroy shares the heap with delayed calls and comes back through Destroy
        // without a delay when due.
        invokes_.push_back({clock_.time + delay, invokeOrder_++, {}, Ref<GameObject>(object), {}});
        std::push_heap(invokes_.begin(), invokes_.end(), std::greater<>{});
        return;
    }
    // Keeps an object destroyed twice in one frame from being queued twice.
    if (object->destroyQueued_) return;
    object->destroyQueued_ = true;
    pendingDestroys_.emplace_back(object);
}

// The method name is looked up when the call comes due, so an unknown one shows up as a warning
// then. Calls due at the same time run in the order they were scheduled.
void World::ScheduleInvoke(Component& c, std::string_view method, float seconds) {
    invokes_.push_back(
        {clock_.time + seconds, invokeOrder_++, Ref<Component>(&c), {}, std::string(method)});
    std::push_heap(invokes_.begin(), invokes_.end(), std::greater<>{});
}

// An empty method name matches all calls of the component.
void World::CancelInvokes(const Component& c, std::string_view method) {
    std::erase_if(invokes_, [&](const Invocation& inv) {
        return inv.target.get() == &c && (method.empty() || inv.method == method);
    });
    // Erasing from the middle breaks the heap order, so it is rebuilt.
    std::make_heap(invokes_.begin(), invokes_.end(), std::greater<>{});
}

bool World::HasInvoke(const Component& c, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& inv) {
        return inv.target.get() == &c && (method.empty() || inv.method == method);
    });
}

void World::RunInvokes() {
    // Calls scheduled during this pass wait for the next one, or a method that invokes itself with
    // no delay would loop forever. If invokeOrder_ is 7 here, a call added meanwhile gets 7 or
    // more and goes to `later`.
    const std::uint64_t limit = invokeOrder_;
    std::vector<Invocation> later;
    while (!invokes_.empty() && invokes_.front().at <= clock_.time + kTimeEpsilon) {
        std::pop_heap(invokes_.begin(), invokes_.end(), std::greater<>{});
        // Moved out and popped before it runs, as the called method may schedule more and
        // reallocate invokes_.
        Invocation inv = std::move(invokes_.back());
        invokes_.pop_back();
        if (inv.order >= limit) {
            later.push_back(std::move(inv));
        } else if (inv.destroyTarget) {
            Destroy(inv.destroyTarget.get());
        } else if (Component* c = inv.target.get()) {
            const MessageTable::Receiver* receiver = c->Messages()->Find(inv.method);
            if (!receiver) {
                Log::Warning("Invoke: " + c->TypeName() + " has no method " + inv.method);
                continue;
            }
            Guarded(inv.method, [&] { (*receiver)(*c, MessageArg{}); });
        }
    }
    for (Invocation& inv : later) {
        invokes_.push_back(std::move(inv));
        std::push_heap(invokes_.begin(), invokes_.end(), std::greater<>{});
    }
}

void World::RunList(int list) {
    using Callback = void (Component::*)();
    static constexpr Callback kCallbacks[3] = {&Component::FixedUpdate, &Component::Update,
                                               &Component::LateUpdate};
    const Callback callback = kCallbacks[list];
    std::vector<FrameEntry>& entries = lists_[list];
    const std::size_t count = entries.size();  // components added now wait for next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Read at the component's turn, so one made unready by an earlier callback in this pass is
        // skipped.
        if (!entries[i].ready) continue;
        Component* c = entries[i].component;
        // Caught per component, so one that throws does not cost the others their turn.
        try {
            (c->*callback)();
        } catch (...) {
            LogFrameError(*c, list);
        }
    }
}

void World::LogFrameError(const Component& c, int list) {
    static constexpr const char* kNames[3] = {"FixedUpdate", "Update", "LateUpdate"};
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this would
        // end the process.
        throw;
    } catch (const std::exception& e) {
        Log::Error(c.TypeName() + "." + kNames[list] + ": " + e.what());
    } catch (...) {
        Log::Error(c.TypeName() + "." + kNames[list] + ": unknown error");
    }
}

void World::RunFixedStep() {
    clock_.inFixedStep = true;
    // Pending Starts run before the step, so that Start comes ahead of a component's first
    // FixedUpdate.
    FlushStarts();
    RunList(0);
    // By index, as a hook may create a service and grow services_; the new one then gets its turn
    // in the same loop.
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i]->OnPhysicsStep(clock_.fixedDeltaTime);
    }
    routines_.RunFixedStep();
    clock_.inFixedStep = false;
}

void World::Step(float dt) {
    inFrame_ = true;
    // The cap also limits how many fixed steps a long stall can cause, and a negative dt counts as
    // 0.
    dt = std::clamp(dt, 0.0f, clock_.maximumDeltaTime);
    clock_.deltaTime = dt;
    clock_.time += dt;
    ++clock_.frameCount;
    routines_.SetNow(clock_.time);

    clock_.accumulator += dt;
    // With a fixed step of 0.02, an accumulator of 0.05 runs two steps and carries 0.01 into the
    // next frame.
    while (clock_.accumulator + kTimeEpsilon >= clock_.fixedDeltaTime) {
        clock_.accumulator -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        RunFixedStep();
    }
    for (std::size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnInput(dt);
    FlushStarts();
    RunList(1);
    routines_.RunFrame();
    RunInvokes();
    for (std::size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnTweens(dt);
    for (std::size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnAnimate(dt);
    // Lets components added since Update start before their first LateUpdate.
    FlushStarts();
    RunList(2);
    ProcessDestroys();
    RunPendingLoads();
    // Comes last, when the frame's callbacks have returned and the loops over lists_ are done.
    FreeDead();
    inFrame_ = false;
}

void World::Shutdown() {
    DestroyAllScenes();
    // Cleared after the scenes, since code run by their destruction may still queue work.
    pendingDestroys_.clear();
    pendingLoads_.clear();
    invokes_.clear();
    FreeDead();
}

void World::FreeDead() {
    // Removed components leave null entries, so indices hold while RunList walks. Closing the gaps
    // shifts later entries, say from 2 to 1, so each listIndex_ is written anew.
    if (listsDirty_) {
        for (int k = 0; k < 3; ++k) {
            std::erase_if(lists_[k], [](const FrameEntry& e) { return !e.component; });
            for (std::size_t i = 0; i < lists_[k].size(); ++i)
                lists_[k][i].component->listIndex_[k] = static_cast<int>(i);
        }
        listsDirty_ = false;
    }
    deadComponents_.clear();
    deadObjects_.clear();
}

}  // namespace engine
