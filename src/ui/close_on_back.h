// A screen that has no panel component of its own but must close on the back action (Esc) like
// one, such as the map overview. It joins the stack of open panels while shown, and the back
// action presses its close button, so it closes exactly as a tap there would, and not while
// that button cannot be pressed.
#pragma once

#include "engine/scene/object.h"
#include "panels/modal_panel.h"

namespace engine {
class Button;
}

class CloseOnBack : public ModalPanel {
public:
    engine::Ref<engine::Button> closeBtn;

    void OnBack() override;
};
