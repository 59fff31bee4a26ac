#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvanta {

/// A JSON value that can be read without care: whatever is missing or of another kind reads as null, as an empty list
/// or as the fallback. Nothing throws, so `reply["content"]["data"][0]["version"].Text()` is safe on any reply.
/// Members keep their order.
class Json {
public:
    struct Member;
    using List = std::vector<Json>;
    using Members = std::vector<Member>;

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(int value) : value_(int64_t{value}) {}
    Json(int64_t value) : value_(value) {}
    Json(float value);
    Json(double value) : value_(value) {}
    Json(std::string text) : value_(std::move(text)) {}
    Json(std::string_view text) : value_(std::string(text)) {}
    Json(const char* text) : value_(std::string(text)) {}

    /// `Json::Object({{"userId", 7}, {"page", "1"}})`
    static Json Object(Members members);
    static Json Object();
    static Json Array(List items = {});
    /// Null when the text is not JSON.
    static Json Parse(std::string_view text);
    /// On one line, or indented by that many blanks a level.
    std::string Dump(int indent = -1) const;

    /// Anything but null.
    explicit operator bool() const { return !std::holds_alternative<std::monostate>(value_); }
    bool isObject() const { return std::holds_alternative<Members>(value_); }
    bool isList() const { return std::holds_alternative<List>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }

    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;
    const List& items() const;
    const Members& members() const;

    /// A text as it is, any other value but null as JSON: 10000 reads "10000".
    std::string Text(std::string_view fallback = {}) const;
    /// A number, or a text that holds one, within the range of the type. An integer loses its fraction.
    std::optional<int> TryInt() const;
    std::optional<float> TryFloat() const;
    /// A number written whole, within the range of int: not a text, nor one with a point or an exponent. For what
    /// this application writes itself, such as an id, and reads back from a file that may have been edited.
    std::optional<int> TryWhole() const;
    int Int(int fallback = 0) const { return TryInt().value_or(fallback); }
    float Float(float fallback = 0) const { return TryFloat().value_or(fallback); }
    /// A boolean, a number (all but 0 are true), or "true" or "false" in any case.
    bool Bool(bool fallback = false) const;

    /// Adds or replaces a member. A value of another kind first becomes an empty object.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    /// A value of another kind first becomes an empty list.
    Json& Append(Json item);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Members> value_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace orvanta
