#pragma once
// One stored preference value and the conversions between its types (see PrefsStore.h).
#include <cstdint>
#include <string>
#include <variant>

namespace tl {

// monostate: a key that exists but holds no usable value (NULL in the database).
using PrefValue = std::variant<std::monostate, int64_t, double, std::string>;

int32_t PrefValueAsInt(const PrefValue& v, int32_t defaultValue);
float PrefValueAsFloat(const PrefValue& v, float defaultValue);
std::string PrefValueAsString(const PrefValue& v, std::string_view defaultValue);
// Whether text reads as a number as an int or float (PrefsStore.h): "12", "56.0", "1e3".
bool IsNumberText(std::string_view text);

}  // namespace tl
