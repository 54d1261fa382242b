// Sets a test's starting progress as a save read back would: the state announces it restored.
#pragma once

#include "game/game_state.h"

template <class Edit>
void EditProgress(GameState& state, Edit edit) {
    Progress progress = state.Current();
    edit(progress);
    state.Restore(progress);
}
