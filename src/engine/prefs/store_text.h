// Reading the text of the store's file: a JSON object of texts, read as far as it can be. Every
// value that is a text of reasonable size is taken (the first one of each key), a value that is
// not a text is handed back as damage, an oversized one apart; text that is not a JSON object
// is salvaged pair by pair.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A value whose text in the file is longer than this is no save of ours (a whole game is a few
// kilobytes): it is kept apart, never loaded.
inline constexpr std::size_t kMaxStoredValue = 64 * 1024;

struct StoreKeyText {
    std::string key;
    std::string text;  // as the file holds it (a JSON value), made valid UTF-8
};

struct StoreText {
    std::map<std::string, std::string, std::less<>> values;
    // Values that cannot be used, in file order: not a text, or a later record of a key.
    std::vector<StoreKeyText> damaged;
    // Values above kMaxStoredValue, in file order, as the file holds them.
    std::vector<StoreKeyText> oversize;
    // The text is one JSON object; false when it was salvaged from something else (a cut, a
    // flipped byte, trailing text), which keeps only the pairs "key": "text" found in it.
    bool wellFormed = false;
};

StoreText ReadStoreText(std::string_view text);

// `text` with every byte that is not part of valid UTF-8 written as the text \xNN, so it can be
// stored and written again.
std::string ValidUtf8(std::string_view text);

}  // namespace engine
