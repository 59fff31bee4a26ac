/*
 * Parsing feeds the library's events to Builder, which assembles the value on a stack of open
 * containers; Dump goes the other way, through an ordered library document. Lookups go through
 * members() and items(), which answer with an empty container for other kinds, and a miss yields
 * the shared kNull, so lookups can be chained unchecked. The typed readers return an empty
 * optional or the fallback instead of converting out of range.
 */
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
constexpr size_t kMaxDepth = 64;

const Json kNull;

// Merges several lambdas into one overload set, so that std::visit picks one by the type held.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

/// Builds a value from the parser's events, in time that is linear in the text. The parser dictates the methods' names.
class Builder {
public:
    Json result;

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(int64_t value) { return Add(value); }
    bool number_unsigned(uint64_t value) {
        // Values above INT64_MAX do not fit the integer alternative and are kept as a double, with
        // rounding: 18446744073709551615 becomes about 1.8e19.
        return value > uint64_t{INT64_MAX} ? Add(static_cast<double>(value)) : Add(static_cast<int64_t>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(Document::binary_t&) { return false; }
    bool start_object(size_t) { return Open(); }
    bool start_array(size_t) { return Open(); }
    // Close runs before Add, so the finished object is already off the stack and lands in its
    // parent, or in `result` if it was the outermost.
    bool end_object() { return Add(Json::Object(Close().members)); }
    bool end_array() { return Add(Json::Array(Close().items)); }
    bool parse_error(size_t, const std::string&, const Document::exception&) { return false; }

    bool key(std::string& name) {
        // The value stays null until the next Add fills it in.
        open_.back().members.push_back({std::move(name), {}});
        return true;
    }

private:
    struct Container {
        Json::Members members;
        Json::List items;
    };

    bool Open() {
        open_.emplace_back();
        // False makes the parser stop, so a 65th nested container fails the whole text.
        return open_.size() <= kMaxDepth;
    }

    Container Close() {
        Container closed = std::move(open_.back());
        open_.pop_back();
        return closed;
    }

    // Where a value goes depends on the innermost open container. A key always precedes a value in
    // an object, so an empty member list means a JSON list. In {"a":[1]}, the key adds member a, 1
    // goes to the items of the inner container, and closing that stores the list as the value of
    // a.
    bool Add(Json value) {
        if (open_.empty())
            result = std::move(value);
        else if (open_.back().members.empty())
            open_.back().items.push_back(std::move(value));
        else
            open_.back().members.back().value = std::move(value);
        return true;
    }

    std::vector<Container> open_;
};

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
    Builder builder;
    // The return value must decide, not `result`: for "1 2" the 1 is already stored when the
    // trailing 2 fails the parse.
    return Document::sax_parse(text, &builder) ? std::move(builder.result) : Json();
}

std::string Json::Dump(int indent) const {
    // A lambda cannot name itself, so it receives itself as `self` in order to recurse.
    const auto toDocument = [](const auto& self, const Json& json) -> Document {
        // The last, generic lambda takes booleans, numbers and strings; for the other kinds the
        // exact overloads win over it.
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
    // Bytes that are not valid UTF-8 are written as U+FFFD; the library's default handler would
    // throw.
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
    // The test is for null, not truth: false reads "false" and 0 reads "0", not the fallback.
    return *this ? Dump() : std::string(fallback);
}

std::optional<int> Json::TryInt() const {
    if (isText()) {
        // The integer reading comes first because a float would round large values: "16777217"
        // would turn into 16777216. Text such as "7.5" goes on through the float, and the nested
        // call checks the range and drops the fraction.
        if (const auto whole = ParseInt(Text())) return whole;
        const auto number = TryFloat();
        return number ? Json(double{*number}).TryInt() : std::nullopt;
    }
    // Infinity fails the range check below, so null, booleans and containers end as nullopt. The
    // check must precede the cast, which is undefined for a double outside int.
    double number = std::numeric_limits<double>::infinity();
    if (const auto* whole = std::get_if<int64_t>(&value_)) number = static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value_)) number = *real;
    if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
    return std::nullopt;
}

std::optional<int> Json::TryWhole() const {
    // Parsing stores 7.0 and 7e0 as doubles, so the alternative held tells how the number was
    // written.
    const auto* whole = std::get_if<int64_t>(&value_);
    if (whole && *whole >= INT32_MIN && *whole <= INT32_MAX) return static_cast<int>(*whole);
    return std::nullopt;
}

std::optional<float> Json::TryFloat() const {
    if (isText()) return ParseFloat(Text());
    if (const auto* whole = std::get_if<int64_t>(&value_)) return static_cast<float>(*whole);
    const auto* real = std::get_if<double>(&value_);
    // NaN and infinity fail this comparison too.
    if (real && std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
    return std::nullopt;
}

bool Json::Bool(bool fallback) const {
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
    if (isText()) {
        const std::string word = ToLower(Trim(Text()));
        // An unknown word gives the fallback, and so does "0", since text is not read as a number
        // here.
        return word == "true" || (word != "false" && fallback);
    }
    const auto number = TryFloat();
    return number ? *number != 0 : fallback;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!isObject()) value_ = Members{};
    Members& all = std::get<Members>(value_);
    // Replacing in place keeps the member's position in the output.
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

// The kind counts as well as the value, so Json(1) differs from Json(1.0); members must also be in
// the same order.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace orvanta
