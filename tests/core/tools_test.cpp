// The tool table's own consistency: InfoOf finds each tool by its place in the table, and every
// tool has its own place in the progress record, so no saved field is written twice or lost.
#include <gtest/gtest.h>

#include <set>

#include "core/tools.h"

namespace {

TEST(ToolsTest, EachToolIsFoundByItselfAndHasItsOwnPlaceInTheRecord) {
    std::set<std::size_t> places;
    for (const ToolInfo& info : Tools()) {
        EXPECT_EQ(&InfoOf(info.tool), &info) << info.key;
        EXPECT_LT(info.recordPlace, kToolCount) << info.key;
        places.insert(info.recordPlace);
    }
    EXPECT_EQ(places.size(), Tools().size());
    EXPECT_EQ(Tools().size(), kToolCount);
}

}  // namespace
