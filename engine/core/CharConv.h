#pragma once
// std::from_chars / std::to_chars for every number type, also where the C++ library has them
// for integers only (the browser build's libc++). There the floating-point forms are done here
// with the same contract: no leading spaces or plus sign, no hex, "inf"/"nan" accepted, the
// shortest text that reads back as the same value (fixed or scientific, whichever is shorter).
#include <charconv>
#include <system_error>
#include <type_traits>

namespace tl {

#if defined(__cpp_lib_to_chars)
template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& out) {
    return std::from_chars(first, last, out);
}
inline std::to_chars_result ToChars(char* first, char* last, float v) { return std::to_chars(first, last, v); }
#else
std::from_chars_result FromCharsFloating(const char* first, const char* last, double& out, bool asFloat);
std::to_chars_result ToChars(char* first, char* last, float v);

template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        auto r = FromCharsFloating(first, last, d, std::is_same_v<T, float>);
        if (r.ec == std::errc()) out = static_cast<T>(d);
        return r;
    } else {
        return std::from_chars(first, last, out);
    }
}
#endif

}  // namespace tl
