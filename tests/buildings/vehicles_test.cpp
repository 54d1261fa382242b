// Cars and the garage: the trunk's coins and re-arming, taking a car, the delivery and the
// parking again (with the footprint people walk around); other cars mean nothing while one is
// driven.
#include <gtest/gtest.h>

#include "building_fixture.h"
#include "buildings/garage.h"
#include "buildings/vehicle.h"
#include "world/car_footprint.h"

namespace {

// Plays out car thefts and garage deliveries by message and checks the coins, the triggers and the
// parked state. A car takes "PlayerArrive" for its trunk and "PlayerDrive" for the wheel, each
// with the trigger that was touched, and acts once the circle is filled. The driven car is kept in
// the player's PlayerCtrl, which the garage empties on delivery. The trunk and the delivered car
// each come back on a ten-second timer, so the runs stop just before and just after it.
class VehiclesTest : public BuildingFixture {
protected:
    PlayerCtrl& Driver() { return *player->GetComponent<PlayerCtrl>(); }
    void SetUp() override {
        BuildingFixture::SetUp();
        carA = MakeCar("CarA", {-6, 0, -6});
        carB = MakeCar("CarB", {6, 0, 6});
        garage = world.CreateObject("Garage");
        garage->transform().SetPosition({20, 0, 0});
        AddDoor(*garage);
        Trigger(*garage, "CarEnter");
        Trigger(*garage, "CarEnterBox", {0, 0, 2});
        Trigger(*garage, "CarExcitrBox", {0, 0, 4});
        auto* building = garage->AddComponent<Garage>();
        building->interactivityTrans = {&Child(*garage, "Door"), &Child(*garage, "Coins")};
        ParkPlayer();
        world.Step(0.02f);
    }

    engine::GameObject* MakeCar(const std::string& name, engine::Vector3 at) {
        engine::GameObject* car = world.CreateObject(name);
        car->transform().SetPosition(at);
        engine::GameObject& body = Child(*car, "Car");
        // A turned body makes the later heading check mean something, since a reset to no rotation
        // would fail it.
        body.transform().SetLocalEulerAngles({0, 30, 0});
        AddDoor(Child(body, "che"));
        // The triggers and the footprint hang on the car's root and not on the body, so they stay
        // at the parking place when the body is moved away.
        Trigger(*car, "CarBehindBox", {0, 0, -2.5f});
        Trigger(*car, "CarDrive", {1.5f, 0, 0});
        Child(*car, "CarFootprint").AddComponent<CarFootprint>()->halfSize = {0.9f, 1.9f};
        car->AddComponent<Vehicle>();
        return car;
    }

    // Whether people keep out of a car standing at `at`.
    bool ParkedAt(engine::Vector3 at) {
        // A footprint of either car counts, so the point asked about must be clear of the other
        // one.
        return world.Service<CarFootprints>().Holding(at, 0) != nullptr;
    }

    static engine::GameObject& Of(engine::GameObject& car, std::string_view path) {
        return car.transform().Find(path)->gameObject();
    }

    void TakeCar(engine::GameObject& car) {
        car.SendMessage("PlayerDrive", engine::Ref<engine::GameObject>(&Of(car, "CarDrive")));
        FillCircle();
    }

    engine::GameObject* carA = nullptr;
    engine::GameObject* carB = nullptr;
    engine::GameObject* garage = nullptr;
};

TEST_F(VehiclesTest, AForcedTrunkPaysFifteenCoinsOpensAndReArmsTenSecondsLater) {
    engine::GameObject& trunk = Of(*carA, "CarBehindBox");
    carA->SendMessage("PlayerArrive", engine::Ref<engine::GameObject>(&trunk));
    EXPECT_EQ(hud.circles, 1);
    FillCircle();
    EXPECT_EQ(CoinsOut(), 15);
    EXPECT_FALSE(trunk.ActiveSelf());
    EXPECT_TRUE(Open(Of(*carA, "Car/che")));
    EXPECT_TRUE(carA->GetComponent<Vehicle>()->TrunkOpen());
    // 9.8 and then 0.4 seconds put the checks on either side of the ten-second mark.
    Run(9.8f);
    EXPECT_FALSE(trunk.ActiveSelf());
    Run(0.4f);
    EXPECT_TRUE(trunk.ActiveSelf());
    EXPECT_FALSE(Open(Of(*carA, "Car/che")));
}

TEST_F(VehiclesTest, ADeliveredCarPaysThreeBurstsAndIsParkedAgainTenSecondsLater) {
    engine::GameObject& body = Of(*carA, "Car");
    // Position and heading are copied before the car is taken, as the body is moved and turned
    // further down.
    const engine::Vector3 parked = body.transform().Position();
    const engine::Quaternion heading = body.transform().Rotation();
    TakeCar(*carA);
    EXPECT_TRUE(Driver().Driving());
    EXPECT_EQ(Driver().DrivenCar(), &body);
    EXPECT_FALSE(Of(*carA, "CarBehindBox").ActiveSelf());
    EXPECT_FALSE(Of(*carA, "CarDrive").ActiveSelf());
    EXPECT_EQ(carA->GetComponent<Vehicle>()->StateName(), "driven");
    EXPECT_FALSE(ParkedAt(parked)) << "people do not walk around a driven car";
    // PlayerCtrl is disabled in the fixture, so the test moves the body itself. The spot is the
    // garage's CarEnterBox, (20, 0, 0) plus (0, 0, 2), and differs from the parking place in both
    // position and heading.
    body.transform().SetPosition({20, 0, 2});
    body.transform().SetEulerAngles({0, 90, 0});
    garage->SendMessage("PlayerArrive");
    EXPECT_FALSE(Driver().Driving());
    EXPECT_FALSE(Driver().DrivenCar());
    EXPECT_FALSE(body.ActiveSelf());
    EXPECT_EQ(CoinsOut(), 5);
    Run(0.7f);
    EXPECT_EQ(CoinsOut(), 15);
    // With the 0.7 seconds above this makes 9.9, just before the car returns; the next 0.4 lead to
    // 10.3.
    Run(9.2f);
    EXPECT_FALSE(body.ActiveSelf());
    Run(0.4f);
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_TRUE(body.transform().Position() == parked);
    // Compared as an angle with a small tolerance, since rounding can shift a rotation slightly.
    EXPECT_NEAR(engine::Quaternion::Angle(body.transform().Rotation(), heading), 0, 0.01f);
    EXPECT_TRUE(Of(*carA, "CarBehindBox").ActiveSelf());
    EXPECT_TRUE(Of(*carA, "CarDrive").ActiveSelf());
    EXPECT_TRUE(ParkedAt(parked));
}

TEST_F(VehiclesTest, TheGarageIgnoresAPlayerOnFootAndOpensItsDoorForOne) {
    garage->SendMessage("PlayerArrive");
    // No coins may appear, because there is no driven car to deliver.
    EXPECT_EQ(CoinsOut(), 0);
    garage->SendMessage("PlayerExcitDoor");
    EXPECT_FALSE(Open(*garage));
    garage->SendMessage("PlayerEnterDoor");
    EXPECT_TRUE(Open(*garage));
    garage->SendMessage("PlayerExcitDoor");
    EXPECT_FALSE(Open(*garage));
}

TEST_F(VehiclesTest, WhileACarIsDrivenOtherCarsCannotBeTakenOrForced) {
    TakeCar(*carA);
    carB->SendMessage("PlayerDrive", engine::Ref<engine::GameObject>(&Of(*carB, "CarDrive")));
    carB->SendMessage("PlayerArrive", engine::Ref<engine::GameObject>(&Of(*carB, "CarBehindBox")));
    // The one circle is from taking the first car; the second car's two messages must not ask for
    // another.
    EXPECT_EQ(hud.circles, 1);
    EXPECT_EQ(Driver().DrivenCar(), &Of(*carA, "Car"));
    EXPECT_TRUE(Of(*carB, "CarDrive").ActiveSelf());
}

TEST_F(VehiclesTest, ATrunkRobbedJustBeforeTheCarIsDrivenAwayReArmsAtTheParkingPlace) {
    engine::GameObject& trunk = Of(*carA, "CarBehindBox");
    carA->SendMessage("PlayerArrive", engine::Ref<engine::GameObject>(&trunk));
    FillCircle();
    TakeCar(*carA);
    // The trunk's timer runs on although taking the car switched the trigger off. After 10.2
    // seconds the trunk is armed again while the car is still out.
    Run(10.2f);
    EXPECT_TRUE(trunk.ActiveSelf());
    EXPECT_FALSE(Open(Of(*carA, "Car/che")));
}

}  // namespace
