// The main of every test executable: GoogleTest with the watch on logged errors, and broken
// invariants fatal in release builds too, so the death tests run in every build.
#include <gtest/gtest.h>

#include "engine/log/check.h"
#include "support/log_watch.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::SetChecksFatal(true);
    test_log::Watch();
    return RUN_ALL_TESTS();
}
