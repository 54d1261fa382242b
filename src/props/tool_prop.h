// The pickups that unlock a tool: each reveals itself with a camera flight and, when the player
// touches it, announces the tool, gives it to the player (saved at once), shows its model on
// the tool desk and, for the crowbar and the boxing glove, points the arrow at the first place
// the tool opens.
#pragma once

#include "core/tools.h"
#include "props/base_prop.h"

struct ToolPropInfo {
    float flight;
    PropText revealTip;
    PropText unlockLine;
    Tool tool;  // its icon and owned flag
    const char* deskModel;
    const char* guidePath;  // below the pickup's tile; nullptr for none
    bool showsInHand;       // the bat is held from the moment it is taken
};

class ToolProp : public BaseProp {
public:
    explicit ToolProp(const ToolPropInfo& info) : info_(info) {}
    void Start() override;

protected:
    void Pickup() override;

private:
    void GuideToTarget() const;
    void ShowDeskModel() const;
    const ToolPropInfo& info_;
};

class Crowbar : public ToolProp {
public:
    Crowbar();
};

class BoxingGlove : public ToolProp {
public:
    BoxingGlove();
};

// The bat.
class BatProp : public ToolProp {
public:
    BatProp();
};

class CarKey : public ToolProp {
public:
    CarKey();
};

// The pistol.
class PistolProp : public ToolProp {
public:
    PistolProp();
};
