// The nightclub: once started it fills a store of coins up to its capacity, the player empties
// it on the collection spot, and its upgrade panel raises the capacity and the earning speed.
// The two levels are kept per nightclub across restarts (up to 10 each).
#pragma once

#include <functional>

#include "buildings/base_building.h"

class NightclubPanel;

class Nightclub : public BaseBuilding {
public:
    static constexpr std::int32_t kMaxLevel = 10;

    engine::Ref<NightclubPanel> clubPanel;
    std::int32_t moneyAdd = 0;
    std::int32_t getSpeedLv = 1;
    std::int32_t getMoneyLv = 1;
    float getMoneyTime = 0;

    static void DeclareMessages(engine::MessageTable& t);

    void Start() override;
    void StartNightclub();
    void ShowUpgradePanel();
    void GetMoneyStay();
    engine::Routine AddMoney();

    // The panel's row actions: one level more, never past 10, saved at once.
    void RaiseCapacity();
    void RaiseSpeed();

    std::int32_t Capacity() const { return getMoneyLv * 100; }
    int Streams() const { return streams; }
    // The tile number the saved levels are filed under; 0 off a tile.
    std::int32_t IslandID() const;
    std::string_view StateName() const override { return streams > 0 ? "open" : "idle"; }

private:
    void ShowStore() const;
    void SendCoin();
    // The coin in flight has arrived: it pays what it took from the store.
    void SettleCoin();
    void SaveLevels() const;

    int streams = 0;
    // Collection coins leave at least 0.2 s apart and fly 0.1 s, so one is in flight at most.
    std::int32_t pendingAmount = 0;
};
