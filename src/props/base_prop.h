// The base of the tool pickups: the endless spin, the camera flight that shows a pickup when it
// first appears (holding the game), and the hand-back of the camera ("Inter") that ends the hold.
// A pickup reacts to the player's collider only.
#pragma once

#include <functional>
#include <optional>

#include "core/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/holds.h"

// A text shown to the player, in both languages; the language is chosen when it is written.
struct PropText {
    const char* english;
    const char* chinese;
    const char* Now(const engine::World& world) const;
};

class BaseProp : public engine::Component {
public:
    ThingSpace::PropType propType = ThingSpace::PropType::NONE;
    engine::Ref<engine::GameObject> cameraPosTrans;

    static void DeclareMessages(engine::MessageTable& t);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The follow camera takes over again and the flight's hold ends.
    void Inter();

    // The pickup showed itself at least once; the player took it.
    bool Revealed() const { return revealed_; }
    bool Taken() const { return taken_; }

    static constexpr PropText kUnlockTitle{"NEW TOOL!", "获得了新的工具！"};
    static constexpr float kTipHold = 2;

protected:
    virtual void Pickup() {}
    // Pauses the game, turns the follow camera off and flies the camera to the child "Sphere";
    // `landed` runs on arrival, at once when there is no camera or no "Sphere". Should the pickup
    // be gone by then, the camera is handed back instead.
    void FlyCamera(float seconds, std::function<void()> landed);
    // As FlyCamera, holding the camera where it is for `seconds`.
    void HoldCamera(float seconds, std::function<void()> landed);
    // Shows the tip and hands the camera back after the tip has been read.
    void TipThenInter(const PropText& tip);
    void MarkTaken() { taken_ = true; }

private:
    void FlyCameraTo(std::optional<engine::Vector3> to, float seconds,
                     std::function<void()> landed);

    HoldId flightHold_ = 0;
    engine::Ref<engine::Component> flightOwner_;
    bool revealed_ = false;
    bool taken_ = false;
};

// Hands the camera back to its follow component.
void ResumeFollowCamera();
