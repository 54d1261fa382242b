// The running game: loaded scenes, the frame loop, time, routines, delayed calls and the world
// services (physics, tweens, animators, input...). One world is current at a time; the
// constructor makes it current and the destructor restores the previous one.
//
// A frame (Step):
//   fixed steps that are due (FixedUpdate, services' physics step, routines waiting for it)
//   -> services' input -> pending Starts -> Update -> due routines and delayed calls
//   -> services' tweens -> services' animators -> LateUpdate -> destroys and scene loads
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace engine {

class Scene {
public:
    Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    const std::vector<Transform*>& Roots() const { return roots_; }
    World& world() const { return world_; }

private:
    friend class World;
    friend class Transform;
    World& world_;
    std::string name_;
    std::vector<Transform*> roots_;
};

enum class LoadSceneMode { Single, Additive };

// A per-world system driven by the frame loop. Services are made on first use, in that order.
class WorldService {
public:
    virtual ~WorldService() = default;
    virtual void OnPhysicsStep(float /*fixedDt*/) {}
    virtual void OnInput(float /*dt*/) {}
    virtual void OnTweens(float /*dt*/) {}
    virtual void OnAnimate(float /*dt*/) {}
    // A scene object is about to be destroyed (services drop what they hold of it).
    virtual void OnObjectDestroyed(GameObject&) {}
};

class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using TemplateBuilder = std::function<void(GameObject& root)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // Process-wide registries that content fills at start-up.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool HasScene(std::string_view name);
    static void RegisterTemplate(std::string name, TemplateBuilder builder);
    static bool HasTemplate(std::string_view name);

    // Builds the whole hierarchy first, then runs the creation steps. Called during a frame it
    // takes effect at the end of that frame. Single mode destroys every loaded scene first.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene& CreateScene(std::string name);
    Scene& ActiveScene();
    Scene* FindScene(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }

    // A fresh copy of a template named "<name>(Clone)"; Awake and OnEnable of its active
    // components run before this returns. Throws if no such template is registered.
    GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

    // A new empty active object, under `parent` or as a root of the active scene.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Destroys at the end of this frame, or `delay` seconds later.
    void Destroy(GameObject* object, float delay = 0);

    void Step(float dt);
    // Leaving the game: disables and destroys every object of every scene.
    void Shutdown();
    // True while a scene is built and its objects take their creation steps.
    bool LoadingScene() const { return loadingScene_; }

    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }

    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    // --- used by GameObject/Component; not for game code ---
    void RegisterComponent(Component& c, bool fixed, bool update, bool late);
    void OnComponentAdded(Component& c);
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& c);
    void RemoveComponentNow(Component& c);
    void ScheduleInvoke(Component& c, std::string_view method, float seconds);
    void CancelInvokes(const Component& c, std::string_view method);
    bool HasInvoke(const Component& c, std::string_view method) const;
    bool Constructing() const { return constructing_ > 0; }

private:
    struct Invocation {
        double at;
        std::uint64_t order;
        Ref<Component> target;
        Ref<GameObject> destroyTarget;  // set for a delayed Destroy
        std::string method;
        bool operator>(const Invocation& o) const {
            return at != o.at ? at > o.at : order > o.order;
        }
    };

    template <class F>
    void Construct(F&& build);
    GameObject* InstantiateAt(std::string_view templateName, Transform* parent,
                              const std::pair<Vector3, Quaternion>* pose);
    void RunCreationSteps(GameObject& root);
    void SetHierarchyFlags(GameObject& object, bool active, std::vector<GameObject*>& flipped);
    template <class F>
    void ForEachComponent(GameObject& object, F&& f);
    void WakeObject(GameObject& object);
    void SleepObject(GameObject& object);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void QueueStart(Component& c);
    void RefreshReady(Component& c);
    void RefreshReady(GameObject& object);
    void ForgetFrameEntries(Component& c);
    void FlushStarts();
    void RunList(int list);
    // Inside a catch block: logs the error that abandoned a per-frame callback.
    static void LogFrameError(const Component& c, int list);
    void RunFixedStep();
    void RunInvokes();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void RunPendingLoads();
    void LoadNow(const std::string& name, LoadSceneMode mode);
    void FreeDead();
    void DestroyAllScenes();

    World* previous_;
    Clock clock_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // A component runs its per-frame callbacks once started, enabled and active in the hierarchy;
    // the list keeps that answer beside the pointer, so a frame touches only what runs.
    struct FrameEntry {
        Component* component = nullptr;
        bool ready = false;
    };
    std::vector<FrameEntry> lists_[3];
    bool listsDirty_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> pendingDestroys_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<Invocation> invokes_;  // a min-heap on (at, order)
    std::uint64_t invokeOrder_ = 0;
    std::vector<std::pair<std::string, LoadSceneMode>> pendingLoads_;
    std::unordered_map<std::type_index, std::unique_ptr<WorldService>> serviceIndex_;
    std::vector<WorldService*> services_;
    int constructing_ = 0;
    bool inFrame_ = false;
    bool loadingScene_ = false;
    friend class GameObject;
};

template <class T>
T& World::Service() {
    auto it = serviceIndex_.find(typeid(T));
    if (it != serviceIndex_.end()) return static_cast<T&>(*it->second);
    auto service = std::make_unique<T>(*this);
    T& ref = *service;
    services_.push_back(service.get());
    serviceIndex_.emplace(typeid(T), std::move(service));
    return ref;
}

template <class T>
T* World::FindService() const {
    auto it = serviceIndex_.find(typeid(T));
    return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace engine
