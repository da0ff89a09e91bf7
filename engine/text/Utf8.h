#pragma once
// UTF-8 decoding for the text engine. Invalid input never stops decoding: each maximal invalid
// subsequence becomes one U+FFFD, so broken bytes show as a visible replacement mark.
#include <string>
#include <string_view>

namespace tl {

constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes one code point starting at `pos` and advances `pos` past it (at least one byte).
// Returns U+FFFD for an invalid or truncated sequence, overlong forms, surrogates and values
// above U+10FFFF.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

std::u32string DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of `cp`; anything that isn't a scalar value is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace tl
