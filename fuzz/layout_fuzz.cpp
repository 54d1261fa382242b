// The layout record under "mapInfo", from which the map root rebuilds the bought tiles at start.
#include "record_round_trip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string layout = fuzz::Text(data, size);
    fuzz::CheckRoundTrip(nullptr, &layout);
    return 0;
}
