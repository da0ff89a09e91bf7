#pragma once
// Parsing JSON that came from outside the program (saved values, content files) with a bound
// on nesting. nlohmann's parser itself does not recurse, but dumping, copying and comparing a
// value do, so a value 100,000 levels deep would overflow the stack the first time a message
// quoted it. Such text is refused as a whole here, before anything walks it.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/TextExcerpt.h"

namespace tl {

// Far deeper than any file or record of ours, far shallower than what blows a small stack.
inline constexpr int kMaxJsonDepth = 64;

// Parses `text` into `out` (nlohmann::json or ordered_json). False, with a short one-line
// reason in `error`, when the text is not JSON or nests arrays and objects deeper than
// maxDepth; `out` is changed only on success.
template <typename BasicJson>
bool ParseJsonBounded(std::string_view text, BasicJson& out, std::string* error, int maxDepth = kMaxJsonDepth) {
    bool tooDeep = false;
    // The callback sees the depth of each value (the outermost is 0); returning false drops it,
    // so past the limit nothing more is built while the parser runs to the end of the text.
    auto limit = [&](int depth, nlohmann::json::parse_event_t event, BasicJson&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= maxDepth) tooDeep = true;
        return !tooDeep;
    };
    BasicJson parsed;
    try {
        parsed = BasicJson::parse(text.begin(), text.end(), limit);
    } catch (const nlohmann::json::exception& e) {
        if (error) {
            std::string what = e.what();  // "[json.exception.parse_error.101] parse error at ..."
            const size_t tag = what.find("] ");
            if (what.rfind("[json.exception.", 0) == 0 && tag != std::string::npos) what.erase(0, tag + 2);
            *error = "not valid JSON: " + Excerpt(what, 2 * kExcerptBytes);
        }
        return false;
    }
    if (tooDeep) {
        if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    out = std::move(parsed);
    return true;
}

// The compact JSON text of `value`, cut to an excerpt for a message. Bytes that are not UTF-8
// are replaced, never thrown on.
template <typename BasicJson>
std::string JsonExcerpt(const BasicJson& value, size_t maxBytes = kExcerptBytes) {
    return Excerpt(value.dump(-1, ' ', false, BasicJson::error_handler_t::replace), maxBytes);
}

}  // namespace tl
