// The log's levels: debug lines exist only for a verbose run, the others always.
#include <gtest/gtest.h>

#include "engine/log/log.h"

using namespace engine;

namespace {

TEST(LogTest, DebugLinesAreDroppedUnlessVerbose) {
    Log::SetEcho(false);
    Log::Clear();
    Log::Debug("quiet detail");
    Log::Info("for people");
    EXPECT_FALSE(Log::Contains(LogLevel::Debug, "quiet detail"));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "for people"));
    Log::SetVerbose(true);
    Log::Debug("loud detail");
    Log::SetVerbose(false);
    EXPECT_TRUE(Log::Contains(LogLevel::Debug, "loud detail"));
}

}  // namespace
