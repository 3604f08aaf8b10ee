// Lenient JSON reads over nlohmann::json: a missing field, or one of the wrong type, leaves
// the caller's default in place, so a partial or odd server answer degrades to defaults.
//
//     struct Answer { bool isValidUser = false; };
//     auto doc = engine::ParseJson(body, &error);
//     Answer a;
//     if (doc) engine::JsonRead(*doc, "isValidUser", a.isValidUser);
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Deeper documents are refused: code that walks a document recursively (dump, copies,
// readers) would run out of stack on a hostile one.
inline constexpr int kMaxJsonDepth = 256;

// The document, or nothing with the reason in `error`: the parser's message, or the depth
// limit when the document nests more than kMaxJsonDepth arrays and objects.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);

// Reads one value into `out` when its type fits; returns whether it did.
template <class T>
bool JsonReadValue(const nlohmann::json& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            return false;
        out = value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            const auto v = value.get<unsigned long long>();
            if (v > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(v);
        } else if (value.is_number_integer()) {
            const auto v = value.get<long long>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0)
                    return false;
                if (static_cast<unsigned long long>(v) > std::numeric_limits<T>::max()) {
                    return false;
                }
            } else {
                if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                    return false;
                }
            }
            out = static_cast<T>(v);
        } else {
            return false;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number())
            return false;
        out = value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            return false;
        out = value.get<std::string>();
    } else {
        // A record type: a `void ReadJson(const nlohmann::json&, T&)` beside it (found by
        // argument-dependent lookup) reads its fields with JsonRead.
        if (!value.is_object())
            return false;
        ReadJson(value, out);
    }
    return true;
}

template <class T>
bool JsonReadValue(const nlohmann::json& value, std::vector<T>& out) {
    if (!value.is_array())
        return false;
    std::vector<T> items;
    for (const nlohmann::json& element : value) {
        T item{};
        // Elements of the wrong type keep their default, as fields do.
        JsonReadValue(element, item);
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

// Reads the field `key` of `object` into `out`; anything missing or mistyped keeps `out`.
template <class T>
bool JsonRead(const nlohmann::json& object, std::string_view key, T& out) {
    if (!object.is_object())
        return false;
    const auto found = object.find(key);
    if (found == object.end())
        return false;
    return JsonReadValue(*found, out);
}

}  // namespace engine
