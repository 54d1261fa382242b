// The stack of open panels.
#include "panels/modal_panel.h"

#include <algorithm>

namespace {

std::vector<ModalPanel*>& Stack() {
    static std::vector<ModalPanel*> stack;
    return stack;
}

}  // namespace

void ModalPanel::OnEnable() {
    std::erase(Stack(), this);
    Stack().push_back(this);
}

void ModalPanel::OnDisable() {
    std::erase(Stack(), this);
}

const std::vector<ModalPanel*>& ModalPanel::Open() {
    return Stack();
}

ModalPanel* ModalPanel::Top() {
    return Stack().empty() ? nullptr : Stack().back();
}

bool ModalPanel::CloseTop() {
    ModalPanel* top = Top();
    if (!top) return false;
    top->OnBack();
    return true;
}
