// Parameter values convert to their declared type; unknown names warn once and change nothing.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

#include "engine/anim/parameter_values.h"
#include "engine/log/log.h"

using namespace engine;

namespace {

using Type = AnimatorParameterType;

TEST(ParameterValues, ValuesConvertToTheDeclaredType) {
    struct Case {
        Type type;
        double written;
        double read;
    };
    // Int rounds to the nearest whole number with halves away from zero, so -2.5 reads as -3;
    // values out of range stop at the int limits and NaN becomes 0. Bool and Trigger read 1 for
    // anything but zero, negatives and fractions included. A Float is stored in single precision,
    // so 0.1 comes back as the nearest float, not as the double written.
    const Case cases[] = {
        {Type::Float, 3, 3},
        {Type::Float, 0.1, static_cast<float>(0.1)},
        {Type::Int, 2.6, 3},
        {Type::Int, -2.5, -3},
        {Type::Int, 1e20, INT_MAX},
        {Type::Int, -1e20, INT_MIN},
        {Type::Int, std::numeric_limits<double>::quiet_NaN(), 0},
        {Type::Bool, 2, 1},
        {Type::Bool, -0.5, 1},
        {Type::Bool, 0, 0},
        {Type::Trigger, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "type " << static_cast<int>(c.type) << " written " << c.written);
        const std::vector<AnimatorParameter> definitions = {{.name = "p", .type = c.type}};
        ParameterValues values(definitions);
        values.Set(0, c.written);
        EXPECT_EQ(values.Get(0), c.read);
    }
}

TEST(ParameterValues, DefaultsConvertAndResetRestoresThem) {
    const std::vector<AnimatorParameter> definitions = {
        {.name = "count", .type = Type::Int, .defaultValue = 2.7f},
        {.name = "armed", .type = Type::Bool, .defaultValue = 1},
        {.name = "fire", .type = Type::Trigger}};
    ParameterValues values(definitions);
    // Defaults go through the same conversion as Set, so 2.7 counts as 3.
    EXPECT_EQ(values.Get(0), 3);
    EXPECT_EQ(values.Get(1), 1);
    values.Set(0, 9);
    values.Set(2, 1);
    values.Reset();
    EXPECT_EQ(values.Get(0), 3);
    // A trigger declared without a default goes back to unset.
    EXPECT_EQ(values.Get(2), 0);
}

TEST(ParameterValues, UnknownNameWarnsOnceAndIsIgnored) {
    Log::SetEcho(false);
    Log::Clear();
    const std::vector<AnimatorParameter> definitions = {{.name = "speed"}};
    ParameterValues values(definitions);
    // Looked up twice on purpose: both calls answer -1, but the count below allows a single
    // warning.
    EXPECT_EQ(values.Find("sped"), -1);
    EXPECT_EQ(values.Find("sped"), -1);
    // -1 is what Find returns for an unknown name, so Set and Get must take it, and indices past
    // the end, without touching the one real parameter.
    values.Set(-1, 5);
    values.Set(4, 5);
    EXPECT_EQ(values.Get(-1), 0);
    EXPECT_EQ(values.Get(0), 0);
    int warnings = 0;
    // Each warning that names the misspelled parameter adds 1, since a true condition counts as 1.
    for (const LogLine& line : Log::Lines())
        warnings += line.level == LogLevel::Warning && line.text.find("sped") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
