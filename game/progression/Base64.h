#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding).
#include <optional>
#include <string>
#include <string_view>

namespace tl {

std::string Base64Encode(std::string_view bytes);
// The decoded bytes; nullopt (and the reason in `error`) for text that is not Base64. ASCII
// white space is skipped, as line-wrapped Base64 has it.
std::optional<std::string> Base64Decode(std::string_view text, std::string* error);

// True when `bytes` are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

}  // namespace tl
