// Everything an editor would have made for the game: templates, scenes and the configuration.
#pragma once

namespace content {

// Registers every template and scene and reads the configuration asset. Throws
// std::runtime_error naming the file and the problem when the asset is missing or malformed.
void RegisterContent();

}  // namespace content
