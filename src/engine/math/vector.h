// Vectors in the game's world: left-handed, y up, +z forward, +x right.
// operator== is the approximate "squared distance below 1e-10" test the game relies on;
// ExactlyEqual and Vector3Hash are for dictionaries keyed by positions.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>

namespace engine {

// A plain value type: the operators return new vectors, and only += and -= change the one they are
// called on.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Divides without a check, so Normalized tests the length first.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }

    // Needs no square root, so prefer it when only comparing lengths, against a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const;
    // Matches points less than 0.00001 apart. It is not transitive: with x at 0, 0.000008 and
    // 0.000016, neighbours match but the ends do not.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
};

// Defaults to the zero vector, which Normalized returns for input too short to have a direction.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A zero vector normalises to zero, never to NaN.
    Vector3 Normalized() const;
    // The same tolerance as Vector2. Do not pair it with Vector3Hash: two vectors may match here
    // and still hash differently.
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    // A vector with a NaN component does not equal even itself, so as a dictionary key it could
    // not be found again.
    bool ExactlyEqual(Vector3 o) const { return x == o.x && y == o.y && z == o.z; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Right cross Up gives Forward, (1, 0, 0) x (0, 1, 0) = (0, 0, 1); swapping the arguments
    // flips the sign. Parallel inputs give zero, which the quaternion code uses to detect a
    // missing axis.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component: (2, 3, 4) by (1, 0, 2) is (2, 0, 8).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // A t outside 0..1 carries on past the ends: from x = 0 to 10, t = 1.5 gives 15. Lerp clamps t
    // and then calls this.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // Works per component, so the result may be neither input: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0). Min and Max together give the corners of a box around two points.
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    // Angle between two directions in degrees, 0..180.
    static float Angle(Vector3 a, Vector3 b);
};

// Lets the scalar stand on the left as well.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// Exact equality for dictionary keys: positions must match bit for bit (but 0 == -0).
struct Vector3ExactEqual {
    // Use together with Vector3Hash, since a hashed container needs equal keys to have equal
    // hashes.
    bool operator()(Vector3 a, Vector3 b) const { return a.ExactlyEqual(b); }
};
// Hashes the exact component values, so a position recomputed with slightly different rounding is
// a different key.
struct Vector3Hash {
    std::size_t operator()(Vector3 v) const;
};

}  // namespace engine
