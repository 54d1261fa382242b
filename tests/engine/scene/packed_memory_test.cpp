// Components of every size keep their own memory while others of their size come and go.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/world.h"

using namespace engine;

namespace {

template <std::size_t N>
class Sized : public Component {
public:
    explicit Sized(std::uint8_t fill) { bytes.fill(fill); }
    bool Holds(std::uint8_t fill) const {
        for (std::uint8_t b : bytes)
            if (b != fill) return false;
        return true;
    }
    std::array<std::uint8_t, N> bytes{};
};

class alignas(64) OverAligned : public Component {
public:
    float lane[16] = {};
};

template <std::size_t N>
void Churn(World& world) {
    GameObject* go = world.CreateObject("o");
    std::vector<Sized<N>*> kept;
    for (int round = 0; round < 300; ++round) {
        auto fill = static_cast<std::uint8_t>(round);
        kept.push_back(go->AddComponent<Sized<N>>(fill));
        if (round % 3 == 0) go->RemoveComponent(go->AddComponent<Sized<N>>(0xEE));
        if (round % 5 == 4) {
            go->RemoveComponent(kept.front());
            kept.erase(kept.begin());
        }
    }
    world.Step(1 / 60.f);  // frees what was removed; its slots are reused below
    for (int round = 0; round < 50; ++round)
        go->AddComponent<Sized<N>>(0xAB);
    for (Sized<N>* c : kept) {
        std::uint8_t fill = c->bytes[0];
        EXPECT_TRUE(c->Holds(fill)) << "size " << N;
    }
}

TEST(PackedMemoryTest, SlotsOfEachSizeNeverOverlap) {
    World world;
    Churn<1>(world);
    Churn<40>(world);
    Churn<1000>(world);  // beyond the slabs: the general heap
    Churn<5000>(world);
    auto* aligned = world.CreateObject("a")->AddComponent<OverAligned>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 64, 0u);
}

}  // namespace
