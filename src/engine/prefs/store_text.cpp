// The reader of the store's text. It walks the text itself instead of handing it to a JSON
// parser whole, so that one bad value, a cut or a stray byte costs that value only, and an
// oversized value is never decoded.
#include "engine/prefs/store_text.h"

#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Pos = std::size_t;
constexpr Pos kNone = std::string_view::npos;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

Pos SkipSpace(std::string_view t, Pos at) {
    while (at < t.size() && IsSpace(t[at]))
        ++at;
    return at;
}

// A string token opening at `at`: `closed` when its closing quote was found, `end` just past that
// quote, else where the scan stopped (the text's end, or a control byte, never raw in JSON).
struct Token {
    bool closed = false;
    Pos end = 0;
};

Token ScanString(std::string_view t, Pos at) {
    for (Pos i = at + 1; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c == '"') return {true, i + 1};
        if (c < 0x20) return {false, i};
        if (c == '\\') ++i;
    }
    return {false, t.size()};
}

// The text of a string token (escapes and UTF-8 checked), or nullopt when it is no JSON string.
std::optional<std::string> Decode(std::string_view token) {
    if (token.size() > kMaxStoredValue) return std::nullopt;
    const nlohmann::json value = nlohmann::json::parse(token, nullptr, false);
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// The end of the value that is not a string opening at `at`, or kNone when its brackets do not
// close. Its inside need not be valid JSON: it is kept as damage, not read.
Pos OtherValueEnd(std::string_view t, Pos at) {
    if (t[at] != '{' && t[at] != '[') {
        Pos i = at;
        while (i < t.size() && !IsSpace(t[i]) && t[i] != ',' && t[i] != '}' && t[i] != ']')
            ++i;
        return i == at ? kNone : i;
    }
    int depth = 0;
    for (Pos i = at; i < t.size();) {
        if (t[i] == '"') {
            const Token s = ScanString(t, i);
            if (!s.closed) return kNone;
            i = s.end;
            continue;
        }
        if (t[i] == '{' || t[i] == '[') ++depth;
        if ((t[i] == '}' || t[i] == ']') && --depth == 0) return i + 1;
        ++i;
    }
    return kNone;
}

void KeepDamaged(StoreText& out, const std::string& key, std::string_view text) {
    if (text.size() > kMaxStoredValue) {
        out.oversize.push_back({key, std::string(text)});
    } else {
        out.damaged.push_back({key, ValidUtf8(text)});
    }
}

// Takes a string value read from a well-formed text: the first text of a key loads, anything
// else is damage.
void TakeValue(StoreText& out, const std::string& key, std::string_view token) {
    if (token.size() > kMaxStoredValue) {
        out.oversize.push_back({key, std::string(token)});
        return;
    }
    std::optional<std::string> value = Decode(token);
    if (value && !out.values.count(key)) {
        out.values.emplace(key, std::move(*value));
    } else {
        KeepDamaged(out, key, token);
    }
}

// One JSON object, `{ "key": value, ... }`, and nothing after it but space.
bool ReadObject(std::string_view t, StoreText& out) {
    Pos at = SkipSpace(t, t.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    if (at >= t.size() || t[at] != '{') return false;
    at = SkipSpace(t, at + 1);
    if (at < t.size() && t[at] == '}') return SkipSpace(t, at + 1) == t.size();
    for (;;) {
        if (at >= t.size() || t[at] != '"') return false;
        const Token keyToken = ScanString(t, at);
        std::optional<std::string> key =
            keyToken.closed ? Decode(t.substr(at, keyToken.end - at)) : std::nullopt;
        if (!key) return false;
        at = SkipSpace(t, keyToken.end);
        if (at >= t.size() || t[at] != ':') return false;
        at = SkipSpace(t, at + 1);
        if (at >= t.size()) return false;
        if (t[at] == '"') {
            const Token value = ScanString(t, at);
            if (!value.closed) return false;
            TakeValue(out, *key, t.substr(at, value.end - at));
            at = value.end;
        } else {
            const Pos end = OtherValueEnd(t, at);
            if (end == kNone) return false;
            KeepDamaged(out, *key, t.substr(at, end - at));
            at = end;
        }
        at = SkipSpace(t, at);
        if (at < t.size() && t[at] == ',') {
            at = SkipSpace(t, at + 1);
            continue;
        }
        return at < t.size() && t[at] == '}' && SkipSpace(t, at + 1) == t.size();
    }
}

// The pair `"key": "text"` whose key opens at `at`, taken when it is one. Returns where the search
// goes on: at the last closing quote read, which may open the next string (the closing quote of
// a value that swallowed its neighbour's opening one is that neighbour's).
Pos SalvagePair(std::string_view t, Pos at, StoreText& out) {
    const Token keyToken = ScanString(t, at);
    if (!keyToken.closed) return keyToken.end;
    const Pos resume = keyToken.end - 1;
    std::optional<std::string> key = Decode(t.substr(at, keyToken.end - at));
    Pos colon = SkipSpace(t, keyToken.end);
    if (!key || colon >= t.size() || t[colon] != ':') return resume;
    const Pos open = SkipSpace(t, colon + 1);
    if (open >= t.size() || t[open] != '"') return resume;
    const Token valueToken = ScanString(t, open);
    if (!valueToken.closed) return resume;
    const std::string_view token = t.substr(open, valueToken.end - open);
    if (token.size() > kMaxStoredValue) {
        out.oversize.push_back({*key, std::string(token)});
        return valueToken.end - 1;
    }
    std::optional<std::string> value = Decode(token);
    if (!value) return resume;
    out.values.emplace(*key, std::move(*value));  // a later record of a key is left in the text
    return valueToken.end - 1;
}

// Each search resumes at or after the last closing quote, so the walk stays linear in the text.
void Salvage(std::string_view t, StoreText& out) {
    for (Pos at = t.find('"'); at != kNone; at = t.find('"', SalvagePair(t, at, out))) {
    }
}

int SequenceLength(std::string_view t, Pos i) {
    const auto lead = static_cast<unsigned char>(t[i]);
    if (lead < 0x80) return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + static_cast<Pos>(length) > t.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(t[i + static_cast<Pos>(k)]);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

}  // namespace

StoreText ReadStoreText(std::string_view text) {
    StoreText out;
    out.wellFormed = ReadObject(text, out);
    if (!out.wellFormed) {
        out = StoreText{};
        Salvage(text, out);
    }
    return out;
}

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (Pos i = 0; i < text.size();) {
        const int length = SequenceLength(text, i);
        if (length > 0) {
            out.append(text.substr(i, static_cast<Pos>(length)));
            i += static_cast<Pos>(length);
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[i]));
        out += escaped;
        ++i;
    }
    return out;
}

}  // namespace engine
