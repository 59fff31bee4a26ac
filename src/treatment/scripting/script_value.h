#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace orvanta::script {

struct Value;
using Arguments = std::span<const Value>;
/// A script's function, or one of ours. Calling it throws when it fails.
using Function = std::function<Value(Arguments)>;
/// Something of ours that a script holds.
using Object = std::shared_ptr<std::any>;
using List = std::vector<Value>;

/// What passes between the program and a script.
struct Value : std::variant<std::monostate, bool, int64_t, double, std::string, Object, Function, List> {
    using variant::variant;
};

/// A field or an operation that scripts may use. Both are given the object first, unless they are static.
struct Member {
    std::string_view name;
    Function get, set, call;
};

struct Class {
    std::string_view name;
    /// Whether an object is one of this class; null for a class of statics alone.
    bool (*holds)(const std::any&);
    std::vector<Member> members, statics;
};

/// Everything that scripts are given.
const std::vector<Class>& Classes();

}  // namespace orvanta::script
