#pragma once
// The name of a type as the compiler spells it ("tl::GameManager"), and its last piece.
#include <string>
#include <string_view>

namespace tl_type_name {
// Outside namespace tl, so the compiler spells T with its full namespace.
template <typename T>
constexpr std::string_view Of() {
    std::string_view f = __PRETTY_FUNCTION__;  // "... [with T = tl::GameManager; ...]"
    const auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}
}  // namespace tl_type_name

namespace tl {

template <typename T>
constexpr std::string_view FullTypeName() { return tl_type_name::Of<T>(); }

// The full name split at the namespace separator, last piece.
template <typename T>
std::string ClassNameWithoutNamespace() {
    const std::string_view full = FullTypeName<T>();
    const auto pos = full.rfind("::");
    return std::string(pos == std::string_view::npos ? full : full.substr(pos + 2));
}

template <typename T>
std::string FullTypeNameString() { return std::string(FullTypeName<T>()); }

}  // namespace tl
