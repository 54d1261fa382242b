// Text forms shared by the save records.
#include "core/record_text.h"

#include <algorithm>
#include <cctype>

namespace {

// Turns booleans into fixed words and back, and cuts text into pieces that are views into the
// caller's string, so they must not outlive it.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

std::optional<bool> ParseBoolText(std::string_view text) {
    if (EqualsIgnoringCase(text, "True")) return true;
    if (EqualsIgnoringCase(text, "False")) return false;
    return std::nullopt;
}

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // The rest is a piece even when empty: after a trailing separator start equals the
            // size, which substr accepts, so "a_" split at '_' gives "a" and "", and empty text
            // gives one empty piece.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}
