// The script commands and state fields of every layer, registered once at start-up.
#pragma once

namespace app {

// Calls each layer's registration function (see registrations.cpp).
void RegisterAll();

}  // namespace app
