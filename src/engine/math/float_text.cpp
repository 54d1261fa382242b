// Float text through std::to_chars/from_chars where the C++ library has them for floats, and
// through the C library (which the web's lacks nothing of) everywhere else.
#include "engine/math/float_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace engine {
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

template <class T>
std::optional<T> ParseWithC(std::string_view text, T (*parse)(const char*, char**)) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // strtod also takes leading blanks, a second sign and hexadecimal, which from_chars refuses.
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text[0])) ||
        text.find_first_of("xX") != std::string_view::npos)
        return std::nullopt;
    const std::string whole(text);
    char* end = nullptr;
    errno = 0;
    T value = parse(whole.c_str(), &end);
    if (end != whole.c_str() + whole.size()) return std::nullopt;
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}

// libstdc++ announces floating-point to_chars/from_chars; clang 14's libc++ has neither.
template <class T>
std::optional<T> ParseFloating(std::string_view text) {
#ifdef __cpp_lib_to_chars
    return ParseWhole<T>(text);
#else
    if constexpr (std::is_same_v<T, float>) return ParseFloatWithC(text);
    return ParseDoubleWithC(text);
#endif
}

// "-1.2345e+03" (digits, then the exponent) written without the exponent: "-1234.5".
std::string FixedFromScientific(const char* text) {
    std::string sign, digits;
    const char* p = text;
    if (*p == '-') sign = *p++;
    for (; *p && *p != 'e'; ++p) {
        if (*p != '.') digits += *p;
    }
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    std::string whole, fraction;
    if (exponent < 0) {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        auto point = static_cast<std::size_t>(exponent) + 1;
        whole = digits.substr(0, point);
        fraction = digits.substr(point);
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace

std::string FormatFloat(float value) {
    if (value == 0.0f || !std::isfinite(value)) return "0";
#ifdef __cpp_lib_to_chars
    // Without a precision, to_chars prints the fewest digits that read back to the same float.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, res.ptr);
#else
    return FormatFloatWithPrintf(value);
#endif
}

std::string FormatFloatWithPrintf(float value) {
    if (value == 0.0f || !std::isfinite(value)) return "0";
    // The fewest significant digits that read back to the same float; nine always do.
    char buf[64];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    // A shortest form that is a whole number is written exactly, as std::to_chars does.
    if (std::trunc(value) == value) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
        return buf;
    }
    return FixedFromScientific(buf);
}

std::optional<float> ParseFloatWithC(std::string_view text) {
    return ParseWithC<float>(text, std::strtof);
}

std::optional<double> ParseDoubleWithC(std::string_view text) {
    return ParseWithC<double>(text, std::strtod);
}

std::optional<float> ParseFloat(std::string_view text) {
    auto value = ParseFloating<float>(text);
    // Adding zero reads "-0" as 0, the form FormatFloat writes.
    if (value) *value += 0.0f;
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

}  // namespace engine
