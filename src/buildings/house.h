// A house with furniture: the boxing glove breaks it open for 15 coins and one piece of its set,
// shown in turn; leaving locks it and readies the next piece.
#pragma once

#include "buildings/base_building.h"

class House : public BaseBuilding {
public:
    std::int32_t pieceIndex = 0;
    bool isEnter = false;
    std::int32_t furnitureCount = 0;
    engine::Ref<engine::GameObject> go;
    bool moneyCost = false;

    static void DeclareMessages(engine::MessageTable& t);

    void PlayerArrive(engine::Ref<engine::GameObject> col);
    void PlayerExitDoor();
    // The break-in action the click circle runs.
    void BreakIn();
    engine::Routine MoneyCostAction();

    std::string_view StateName() const override;

protected:
    void BeforeLock() override;
    void AfterLock() override;

private:
    engine::GameObject* Piece(std::int32_t index) const;

    engine::Ref<engine::GameObject> entry;
};
