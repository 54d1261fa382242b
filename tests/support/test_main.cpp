// The main of every test executable: GoogleTest with the watch on logged errors.
#include <gtest/gtest.h>

#include "support/log_watch.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    test_log::Watch();
    return RUN_ALL_TESTS();
}
