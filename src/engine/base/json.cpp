#include "engine/base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace orvanta {
namespace {

using Document = nlohmann::ordered_json;

/// Copying and destroying a value recurse, so outside input may not nest without limit.
constexpr int kMaxDepth = 64;

const Json kNull;

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

Json FromDocument(const Document& document) {
    if (document.is_object()) {
        Json::Members members;
        for (const auto& [key, value] : document.items()) members.push_back({key, FromDocument(value)});
        return Json::Object(std::move(members));
    }
    if (document.is_array()) {
        Json::List items;
        for (const Document& item : document) items.push_back(FromDocument(item));
        return Json::Array(std::move(items));
    }
    if (document.is_string()) return document.get<std::string>();
    if (document.is_boolean()) return document.get<bool>();
    const bool beyondInteger = document.is_number_unsigned() && document.get<uint64_t>() > uint64_t{INT64_MAX};
    if (document.is_number_float() || beyondInteger) return document.get<double>();
    if (document.is_number()) return document.get<int64_t>();
    return {};
}

}  // namespace

// Through its shortest text, so that 0.1f is written 0.1 and not 0.10000000149.
Json::Json(float value) : Json(Parse(fmt::format("{}", value))) {}

Json Json::Object(Members members) {
    Json object;
    object.value_ = std::move(members);
    return object;
}

Json Json::Object() { return Object(Members{}); }

Json Json::Array(List items) {
    Json list;
    list.value_ = std::move(items);
    return list;
}

Json Json::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    const Document document = Document::parse(text, limitDepth, false);
    return tooDeep ? Json() : FromDocument(document);
}

std::string Json::Dump(int indent) const {
    const auto toDocument = [](const auto& self, const Json& json) -> Document {
        const Overloaded convert{
            [](std::monostate) { return Document(); },
            [&self](const List& items) {
                Document list = Document::array();
                for (const Json& item : items) list.push_back(self(self, item));
                return list;
            },
            [&self](const Members& members) {
                Document object = Document::object();
                for (const Member& member : members) object[member.key] = self(self, member.value);
                return object;
            },
            [](const auto& plain) { return Document(plain); },
        };
        return std::visit(convert, json.value_);
    };
    return toDocument(toDocument, *this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(members(), key, &Member::key);
    return found == members().end() ? kNull : found->value;
}

const Json& Json::operator[](int index) const {
    return index >= 0 && index < std::ssize(items()) ? items()[index] : kNull;
}

const Json::List& Json::items() const {
    static const List kNone;
    return isList() ? std::get<List>(value_) : kNone;
}

const Json::Members& Json::members() const {
    static const Members kNone;
    return isObject() ? std::get<Members>(value_) : kNone;
}

std::string Json::Text(std::string_view fallback) const {
    if (isText()) return std::get<std::string>(value_);
    return *this ? Dump() : std::string(fallback);
}

std::optional<int> Json::TryInt() const {
    if (isText()) {
        if (const auto whole = ParseInt(Text())) return whole;
        const auto number = TryFloat();
        return number ? Json(double{*number}).TryInt() : std::nullopt;
    }
    double number = std::numeric_limits<double>::infinity();
    if (const auto* whole = std::get_if<int64_t>(&value_)) number = static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value_)) number = *real;
    if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
    return std::nullopt;
}

std::optional<float> Json::TryFloat() const {
    if (isText()) return ParseFloat(Text());
    if (const auto* whole = std::get_if<int64_t>(&value_)) return static_cast<float>(*whole);
    const auto* real = std::get_if<double>(&value_);
    if (real && std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
    return std::nullopt;
}

bool Json::Bool(bool fallback) const {
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
    if (isText()) {
        const std::string word = ToLower(Trim(Text()));
        return word == "true" || (word != "false" && fallback);
    }
    const auto number = TryFloat();
    return number ? *number != 0 : fallback;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!isObject()) value_ = Members{};
    Members& all = std::get<Members>(value_);
    if (const auto found = std::ranges::find(all, key, &Member::key); found != all.end())
        found->value = std::move(value);
    else
        all.push_back({std::string(key), std::move(value)});
    return *this;
}

void Json::Erase(std::string_view key) {
    if (auto* all = std::get_if<Members>(&value_))
        std::erase_if(*all, [key](const Member& member) { return member.key == key; });
}

Json& Json::Append(Json item) {
    if (!isList()) value_ = List{};
    std::get<List>(value_).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace orvanta
