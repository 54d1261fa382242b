// Physics costs on a 200 x 200 field (ten by ten island tiles): one fixed step with unit-box
// triggers scattered over it and 20 capsule bodies walking through them, one ray across it
// among solid boxes, and a shower of new bodies among many sleeping ones. The field is made from a
// fixed seed, so runs compare.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr float kHalfField = 100;

// Unit boxes at random places and headings on the field, standing on the ground.
void ScatterBoxes(World& world, int count, bool triggers, std::mt19937& rng) {
    std::uniform_real_distribution<float> place(-kHalfField, kHalfField), heading(0, 360);
    for (int i = 0; i < count; ++i) {
        GameObject* box = world.CreateObject("box");
        box->transform().SetPosition({place(rng), 0.5f, place(rng)});
        box->transform().SetEulerAngles({0, heading(rng), 0});
        box->AddComponent<BoxCollider>()->SetTrigger(triggers);
    }
}

// Walks its body round a circle, as people and the player wander the island.
class Walker : public Component {
public:
    Walker(Vector3 centre, float radius, float speed)
        : centre_(centre), radius_(radius), speed_(speed) {}
    void FixedUpdate() override {
        const Vector3 out = (transform().Position() - centre_).Normalized();
        const Vector3 along = Vector3::Cross(Vector3::Up(), out);
        // Along the circle, with a pull back onto it.
        body_->velocity =
            along * speed_ + out * (radius_ - (transform().Position() - centre_).Magnitude());
    }
    void Start() override { body_ = GetComponent<Rigidbody>(); }

private:
    Vector3 centre_;
    float radius_, speed_;
    Rigidbody* body_ = nullptr;
};

class StayCounter : public Component {
public:
    void OnTriggerStay(Collider&) override { ++stays; }
    long stays = 0;
};

void BM_TriggerStep(benchmark::State& state) {
    World world;
    std::mt19937 rng(7);
    ScatterBoxes(world, int(state.range(0)), true, rng);
    std::uniform_real_distribution<float> place(-80, 80), radius(5, 20);
    std::vector<StayCounter*> counters;
    for (int i = 0; i < 20; ++i) {
        const Vector3 centre{place(rng), 0, place(rng)};
        const float r = radius(rng);
        GameObject* walker = world.CreateObject("walker");
        walker->transform().SetPosition(centre + Vector3{r, 1, 0});
        walker->AddComponent<CapsuleCollider>(Vector3{}, 0.5f, 2.0f);
        walker->AddComponent<Rigidbody>()->useGravity = false;
        walker->AddComponent<Walker>(centre, r, 5.0f);
        counters.push_back(walker->AddComponent<StayCounter>());
    }
    world.Step(0.02f);
    for (auto _ : state)
        world.Step(0.02f);  // exactly one fixed step
    long stays = 0;
    for (StayCounter* c : counters)
        stays += c->stays;
    state.counters["stays/step"] = benchmark::Counter(double(stays) / double(state.iterations()));
}
BENCHMARK(BM_TriggerStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    World world;
    std::mt19937 rng(11);
    ScatterBoxes(world, int(state.range(0)), false, rng);
    // Rays from one edge of the field towards a random point of the far edge, at box height.
    std::uniform_real_distribution<float> along(-kHalfField, kHalfField), height(0.1f, 0.9f);
    struct Ray {
        Vector3 origin, direction;
    };
    std::vector<Ray> rays;
    for (int i = 0; i < 256; ++i) {
        const Vector3 from{-kHalfField, height(rng), along(rng)};
        const Vector3 to{kHalfField, from.y, along(rng)};
        rays.push_back({from, (to - from).Normalized()});
    }
    long hits = 0;
    std::size_t next = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const Ray& r = rays[next++ & 255];
        hits += Physics::Raycast(r.origin, r.direction, 200, hit);
        benchmark::DoNotOptimize(hit.distance);
    }
    state.counters["hit rate"] = benchmark::Counter(double(hits) / double(state.iterations()));
}
BENCHMARK(BM_Raycast)->Arg(2000);

// A shower of 100 coins dropped among N coins already asleep on the islands: each new body's
// colliders wake the sleepers they touch. One iteration adds the shower (taking it away again is
// not timed, nor the step, whose cost grows with every body there is).
void BM_ShowerAmongSleepers(benchmark::State& state) {
    World world;
    std::mt19937 rng(5);
    GameObject* ground = world.CreateObject("ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>(Vector3{}, Vector3{2 * kHalfField, 1, 2 * kHalfField});
    std::uniform_real_distribution<float> place(-kHalfField, kHalfField), near(-4, 4);
    auto coin = [&](Vector3 at) {
        GameObject* go = world.CreateObject("coin");
        go->transform().SetPosition(at);
        go->AddComponent<BoxCollider>(Vector3{0, 0.3f, 0}, Vector3{0.6f, 0.6f, 0.1f});
        go->AddComponent<Rigidbody>();
        return go;
    };
    for (long i = 0; i < state.range(0); ++i)
        coin({place(rng), 0.3f, place(rng)});
    for (int i = 0; i < 50; ++i)
        world.Step(0.02f);  // all asleep
    std::vector<GameObject*> shower;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            shower.push_back(coin({near(rng), 1.0f, near(rng)}));
        state.PauseTiming();
        for (GameObject* go : shower)
            world.Destroy(go);
        world.Step(0.02f);
        shower.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowerAmongSleepers)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
