// The game's sound clips, synthesized from code and found by name; the sound table of the
// configuration names them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

// nullptr for a name no clip has.
engine::AudioClipPtr FindSound(std::string_view name);
std::vector<std::string_view> SoundNames();
