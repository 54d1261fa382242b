// The progress record under "archiveSign", read by the game manager at start.
#include "record_round_trip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string archive = fuzz::Text(data, size);
    fuzz::CheckRoundTrip(&archive, nullptr);
    return 0;
}
