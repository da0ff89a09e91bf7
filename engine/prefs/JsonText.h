#pragma once
// Plain records as compact JSON text, read back strictly.
//
// Writing: integers as decimal digits, enumerations as their integer, strings with JSON escapes
// (bytes that are not UTF-8 are replaced, never thrown on), lists as arrays, records as objects
// whose members are the record's fields in declaration order. No spaces or line breaks.
// Reading: members that the record lacks are ignored and fields that the text lacks keep their
// default. Numbers are read where their meaning is plain: 56.0 is 56, a number written as text
// ("12") is that number, and a number beyond its field's range saturates at the limit (an
// amount of 99999999999 reads as 2147483647, like the currency sums). A value of another kind
// (1.5 or "abc" for an int, 5 for a string) makes the whole read fail with a reason, so a
// caller can fall back as a whole. Text nested deeper than kMaxJsonDepth is refused, and a
// reason quotes only an excerpt of the value.
//
// A record lists its fields once:
//   struct Entry { int32_t amount = 0; std::string name;
//     static constexpr auto JsonFields() { return std::tuple{tl::json::Field{"amount", &Entry::amount},
//                                                            tl::json::Field{"name", &Entry::name}}; } };
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"

namespace tl::json {

using Json = nlohmann::ordered_json;  // keeps members in the order they are written

template <typename Record, typename FieldType>
struct Field {
    const char* name;
    FieldType Record::*member;
};
// Spelled out for compilers without aggregate deduction (clang 14 builds the fuzzers).
template <typename Record, typename FieldType>
Field(const char*, FieldType Record::*) -> Field<Record, FieldType>;

template <typename T>
concept JsonRecord = requires { T::JsonFields(); };

template <typename T>
struct Codec;

template <typename T>
bool ReadValue(const Json& j, T& out, std::string& error) {
    return Codec<T>::Read(j, out, error);
}
template <typename T>
void WriteValue(Json& j, const T& v) {
    Codec<T>::Write(j, v);
}

// The number a value holds: the value itself, or text that is a JSON number ("12", "56.0").
inline std::optional<Json> NumberIn(const Json& j) {
    if (j.is_number()) return j;
    if (!j.is_string()) return std::nullopt;
    Json parsed;
    if (ParseJsonBounded(j.get_ref<const std::string&>(), parsed, nullptr, 0) && parsed.is_number()) return parsed;
    return std::nullopt;
}

template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> {
    static void Write(Json& j, T v) { j = v; }
    static bool Read(const Json& j, T& out, std::string& error) {
        using Limits = std::numeric_limits<T>;
        const std::optional<Json> n = NumberIn(j);
        if (n && n->is_number_unsigned()) {
            const uint64_t u = n->template get<uint64_t>();
            out = u > static_cast<uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(u);
            return true;
        }
        if (n && n->is_number_integer()) {
            const int64_t i = n->template get<int64_t>();
            if (i < 0) out = i < static_cast<int64_t>(Limits::min()) ? Limits::min() : static_cast<T>(i);
            else out = static_cast<uint64_t>(i) > static_cast<uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(i);
            return true;
        }
        if (n) {
            const double d = n->template get<double>();
            if (d == std::trunc(d)) {  // beyond 2^53 every double is whole
                if (d >= static_cast<double>(Limits::max())) out = Limits::max();
                else if (d <= static_cast<double>(Limits::min())) out = Limits::min();
                else out = static_cast<T>(d);
                return true;
            }
        }
        error = "expected an integer, found " + JsonExcerpt(j);
        return false;
    }
};

template <>
struct Codec<bool> {
    static void Write(Json& j, bool v) { j = v; }
    static bool Read(const Json& j, bool& out, std::string& error) {
        if (!j.is_boolean()) {
            error = "expected true or false, found " + JsonExcerpt(j);
            return false;
        }
        out = j.get<bool>();
        return true;
    }
};

template <typename T>
    requires std::is_floating_point_v<T>
struct Codec<T> {
    static void Write(Json& j, T v) { j = v; }  // a non-finite value is written as null
    static bool Read(const Json& j, T& out, std::string& error) {
        const std::optional<Json> n = NumberIn(j);
        if (!n) {
            error = "expected a number, found " + JsonExcerpt(j);
            return false;
        }
        const double d = n->template get<double>();  // JSON holds no NaN or infinity
        const double max = static_cast<double>(std::numeric_limits<T>::max());
        out = static_cast<T>(d > max ? max : d < -max ? -max : d);
        return true;
    }
};

template <>
struct Codec<std::string> {
    static void Write(Json& j, const std::string& v) { j = v; }
    static bool Read(const Json& j, std::string& out, std::string& error) {
        if (!j.is_string()) {
            error = "expected a string, found " + JsonExcerpt(j);
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
};

template <typename T>
    requires std::is_enum_v<T>
struct Codec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(Json& j, T v) { j = static_cast<Underlying>(v); }
    static bool Read(const Json& j, T& out, std::string& error) {
        Underlying u{};
        if (!Codec<Underlying>::Read(j, u, error)) return false;
        out = static_cast<T>(u);
        return true;
    }
};

template <typename T>
struct Codec<std::vector<T>> {
    static void Write(Json& j, const std::vector<T>& v) {
        j = Json::array();
        for (const T& e : v) {
            Json item;
            WriteValue(item, e);
            j.push_back(std::move(item));
        }
    }
    static bool Read(const Json& j, std::vector<T>& out, std::string& error) {
        if (!j.is_array()) {
            error = "expected a list, found " + JsonExcerpt(j);
            return false;
        }
        std::vector<T> result;
        result.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T e{};
            if (!ReadValue(j[i], e, error)) {
                error = "[" + std::to_string(i) + "]: " + error;
                return false;
            }
            result.push_back(std::move(e));
        }
        out = std::move(result);
        return true;
    }
};

// A list that may be none: written as null, read from null.
template <typename T>
struct Codec<std::optional<T>> {
    static void Write(Json& j, const std::optional<T>& v) {
        if (v) WriteValue(j, *v);
        else j = nullptr;
    }
    static bool Read(const Json& j, std::optional<T>& out, std::string& error) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!ReadValue(j, value, error)) return false;
        out = std::move(value);
        return true;
    }
};

template <JsonRecord T>
struct Codec<T> {
    static void Write(Json& j, const T& v) {
        j = Json::object();
        std::apply([&](const auto&... f) { (WriteValue(j[f.name], v.*(f.member)), ...); }, T::JsonFields());
    }
    static bool Read(const Json& j, T& out, std::string& error) {
        if (!j.is_object()) {
            error = "expected an object, found " + JsonExcerpt(j);
            return false;
        }
        bool ok = true;
        std::apply(
            [&](const auto&... f) {
                auto one = [&](const auto& field) {
                    if (!ok) return;
                    auto it = j.find(field.name);
                    if (it == j.end()) return;
                    if (!ReadValue(*it, out.*(field.member), error)) {
                        error = std::string(field.name) + ": " + error;
                        ok = false;
                    }
                };
                (one(f), ...);
            },
            T::JsonFields());
        return ok;
    }
};

template <typename T>
Json ToJson(const T& v) {
    Json j;
    WriteValue(j, v);
    return j;
}

template <typename T>
std::string ToJsonText(const T& v) {
    return ToJson(v).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses `text` into a fresh value; false (with the reason in `error`) when it does not parse.
// `out` is only changed on success.
template <typename T>
bool FromJsonText(std::string_view text, T& out, std::string* error) {
    std::string reason;
    Json j;
    if (ParseJsonBounded(text, j, &reason)) {
        T value{};
        if (ReadValue(j, value, reason)) {
            out = std::move(value);
            return true;
        }
    }
    if (error) *error = std::move(reason);
    return false;
}

}  // namespace tl::json
