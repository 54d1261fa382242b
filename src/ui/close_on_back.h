// A screen that has no panel of its own but must close on the back action (Esc) like one: the
// tool tips card and the map overview. It joins the stack of open panels while shown, and the
// back action presses its close button, so it closes exactly as a tap there would, and not
// while that button cannot be pressed (the tips' OK before it has grown in).
#pragma once

#include "engine/scene/object.h"
#include "ui/modal_panel.h"

namespace engine {
class Button;
}

class CloseOnBack : public ModalPanel {
public:
    engine::Ref<engine::Button> closeBtn;

    void OnBack() override;
};
