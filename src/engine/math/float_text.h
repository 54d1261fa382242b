// Locale-independent float text for save records: the shortest form that reads back to the same
// float, never with an exponent ("20", "-40", "0.5", and "0" for negative zero).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string FormatFloat(float value);
// Parses the whole text as a float ("." decimal point only); nullopt if anything is left over.
std::optional<float> ParseFloat(std::string_view text);
// The same for a double (command-line values).
std::optional<double> ParseDouble(std::string_view text);
// Parses the whole text as a 32-bit integer; nullopt for "12x", "", overflow.
std::optional<int> ParseInt(std::string_view text);

// The forms above built on the C library, for C++ libraries without floating-point
// std::to_chars/from_chars (the web build's); they give the same texts and values.
std::string FormatFloatWithPrintf(float value);
std::optional<float> ParseFloatWithC(std::string_view text);
std::optional<double> ParseDoubleWithC(std::string_view text);

}  // namespace engine
