// The back action of a screen without a panel component: its close button's own click.
#include "ui/close_on_back.h"

#include "engine/ui/button.h"

void CloseOnBack::OnBack() {
    if (closeBtn) closeBtn->Click();
}
