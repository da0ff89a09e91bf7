#pragma once
// Messages that quote text from outside the program (saved values, content files) quote a short
// excerpt only: such text can be megabytes long or binary, and a warning must stay one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace tl {

inline constexpr size_t kExcerptBytes = 80;

// `text` as it is when it fits in maxBytes; otherwise its first bytes (never a split UTF-8
// sequence) followed by "... (N bytes)". Control characters (line breaks, NUL) and bytes that
// are not UTF-8 show as '?', so binary junk quotes as one readable line.
std::string Excerpt(std::string_view text, size_t maxBytes = kExcerptBytes);

}  // namespace tl
