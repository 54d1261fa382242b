#include "engine/math/float_text.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string FormatFloat(float value) {
    if (value == 0.0f || !std::isfinite(value)) return "0";
    // Without a precision, to_chars prints the fewest digits that read back to the same float.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

namespace {

// The whole text as a T, with an optional leading '+'; nullopt if anything is left over.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    if (*first == '+') ++first;
    T value = 0;
    auto res = std::from_chars(first, text.data() + text.size(), value);
    if (res.ec != std::errc{} || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
    auto value = ParseWhole<float>(text);
    // Adding zero reads "-0" as 0, the form FormatFloat writes.
    if (value) *value += 0.0f;
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

}  // namespace engine
