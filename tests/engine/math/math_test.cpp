// The game's math conventions: Euler order, look rotation, approximate equality, float text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "engine/math/float_text.h"
#include "engine/math/quaternion.h"

using namespace engine;

// Pins down the conventions that rotations, vector keys and number text rely on. Rotations are
// checked by where they send Forward and by the angles read back, vectors by approximate and exact
// comparison, and text by writing a float and parsing it again. The last test runs the C library
// versions against the native ones and expects the same answers, refusals included.
TEST(Quaternion, EulerAppliesZThenXThenYAndReadsBackInZeroTo360) {
    struct Case {
        Vector3 euler;
        Vector3 forwardTo;
    };
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}},
        {{0, -90, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}},
        {{0, 180, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quaternion::Euler(c.euler) * Vector3::Forward(), c.forwardTo) << c.euler.y;
    }
    // Angles come back within 0 to 360: -30 reads as 330 and 400 as 40.
    Vector3 back = Quaternion::Euler(-30, 400, 10).EulerAngles();
    EXPECT_NEAR(back.x, 330, 1e-3);
    EXPECT_NEAR(back.y, 40, 1e-3);
    EXPECT_NEAR(back.z, 10, 1e-3);
    // z before x: rolling then pitching differs from the other order.
    Quaternion zx = Quaternion::Euler(45, 0, 45);
    // The right-hand factor acts first, so this product rolls about z before it pitches about x.
    EXPECT_EQ(zx, Quaternion::AngleAxis(45, Vector3::Right()) *
                      Quaternion::AngleAxis(45, Vector3::Forward()));
}

// A zero forward has no direction and gives the identity; straight up is parallel to the usual up
// vector and must still work. The last forward is not of unit length, yet gives a clean yaw of 45
// degrees.
TEST(Quaternion, LookRotationHandlesZeroAndVerticalForward) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::LookRotation({0, 1, 0}) * Vector3::Forward(), Vector3(0, 1, 0));
    Quaternion q = Quaternion::LookRotation({1, 0, 1});
    EXPECT_EQ(q * Vector3::Up(), Vector3::Up());
    EXPECT_NEAR(q.EulerAngles().y, 45, 1e-3);
}

TEST(Vector3, EqualityIsApproximateButDictionaryKeysAreExact) {
    Vector3 a{20, 0, -20};
    // The next float above 20, so the two vectors differ by the smallest possible step: equal for
    // ==, different as keys.
    Vector3 b{20.000001f, 0, -20};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.ExactlyEqual(b));
    std::unordered_map<Vector3, int, Vector3Hash, Vector3ExactEqual> map;
    map[a] = 1;
    EXPECT_EQ(map.count(b), 0u);
    // 0 and -0 compare equal, so the hash must also agree on them or this lookup would miss.
    EXPECT_EQ(map.count(Vector3{20, -0.0f, -20}), 1u);
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
}

TEST(FloatText, WritesShortestFixedFormAndReadsItBack) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{20, "20"},
                          {-40, "-40"},
                          {0.5f, "0.5"},
                          {-0.0f, "0"},
                          {0.1f, "0.1"},
                          {1e-7f, "0.0000001"},
                          {123456.78f, "123456.78"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFloat(c.value), c.text);
        EXPECT_EQ(ParseFloat(c.text), c.value + 0.0f);
    }
    // Very large and very small values have long fixed forms, but must still come back exactly.
    for (float v : {0.3f, -19.99f, 3.4e20f, std::numeric_limits<float>::min()}) {
        EXPECT_EQ(ParseFloat(FormatFloat(v)), v);
    }
}

TEST(FloatText, RejectsTextThatIsNotWhollyANumber) {
    for (const char* bad : {"", "12x", "1,5", " 1", "1e", "--1"}) {
        EXPECT_FALSE(ParseFloat(bad).has_value()) << bad;
    }
    // 2147483648 is one more than an int can hold and is refused, not wrapped; the lowest int
    // below is accepted.
    for (const char* bad : {"", "12x", "2147483648", "1.0", "True"}) {
        EXPECT_FALSE(ParseInt(bad).has_value()) << bad;
    }
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(ParseInt("+7"), 7);
}

// The web build writes and reads save floats with the C library: it must agree with the native
// shortest form on every float a save can hold, and refuse what from_chars refuses.
TEST(FloatText, TheCLibraryFormsMatchTheNativeOnes) {
    // A fixed start makes every run test the same floats. The unsigned product wraps, and each
    // result is taken as a float's bit pattern, which spreads the values over signs and exponents.
    std::uint32_t bits = 12345;
    for (int i = 0; i < 200000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // Infinities and NaN are skipped; a NaN would not even equal itself in the comparison.
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(engine::FormatFloatWithPrintf(v), FormatFloat(v)) << v;
        ASSERT_EQ(engine::ParseFloatWithC(FormatFloat(v)), ParseFloat(FormatFloat(v))) << v;
    }
    for (float v : {20.0f, -40.0f, 0.5f, 0.1f, 1e-7f, 123456.78f, 3.4e20f, 16777216.0f, 1e10f}) {
        EXPECT_EQ(engine::FormatFloatWithPrintf(v), FormatFloat(v));
    }
    // Only agreement is asked for, whether a text is taken or refused. Plain strtof would skip the
    // leading space and read "0x10" as hexadecimal, and "1e40" is too large for a float but not
    // for a double.
    for (const char* text : {"", "12x", "1,5", " 1", "1e", "--1", "+-1", "++1", "0x10", "1e40", "-",
                             ".5", "5.", "+7"}) {
        EXPECT_EQ(engine::ParseFloatWithC(text), ParseFloat(text)) << text;
        EXPECT_EQ(engine::ParseDoubleWithC(text), ParseDouble(text)) << text;
    }
}
