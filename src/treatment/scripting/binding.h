/*
 * Builds the members that scripts call, read and write. Call, Property and Field each wrap a C++
 * function or variable into a Function, which takes its arguments through FromValue and returns
 * its result through ToValue. Wrong types and missing arguments throw std::runtime_error. Objects
 * travel in a std::any, and Inside gets them out again.
 */
#pragma once

// Turns fields and functions into members for scripts, converting their values by type.

#include <optional>
#include <stdexcept>

#include "engine/scene/component.h"
#include "treatment/scripting/script_value.h"

namespace orvanta::script {

template <class T>
concept IsComponent = std::derived_from<T, Component>;

// A component is stored as a Ref<Component> whatever its class, so it is found by a dynamic cast,
// which also accepts derived classes and gives null once it is gone. Other objects must match T
// exactly.
template <class T>
T* Inside(std::any& object) {
    if constexpr (IsComponent<T>) {
        const auto* handle = std::any_cast<Ref<Component>>(&object);
        return handle ? dynamic_cast<T*>(handle->get()) : nullptr;
    } else {
        return std::any_cast<T>(&object);
    }
}

template <class T>
bool Holds(const std::any& object) {
    // The cast is only there to call Inside; the object is tested, not changed.
    return Inside<T>(const_cast<std::any&>(object)) != nullptr;
}

template <class T>
const T& Expect(const Value& value, const char* kind) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw std::runtime_error(std::string("expected ") + kind);
}

template <class T>
Value ToValue(const T& value) {
    // bool is caught before the integral branch, which would turn true into 1.
    if constexpr (std::same_as<T, Value> || std::same_as<T, bool>) {
        return value;
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        // Must come before the branch for containers, since a std::string has data() too and would
        // become a list of numbers.
        return std::string(value);
    } else if constexpr (IsComponent<T>) {
        return std::make_shared<std::any>(Ref<Component>(const_cast<T&>(value)));
    } else if constexpr (
        std::is_pointer_v<T> || requires { value.has_value(); } || requires { Ref<Component>(value); }) {
        // A null pointer, an empty optional or a dead reference becomes an empty value; otherwise
        // what it points to is converted.
        return value ? ToValue(*value) : Value{};
    } else if constexpr (requires { value.data(); }) {
        List list;
        for (const auto& item : value) list.push_back(ToValue(item));
        return list;
    } else {
        if constexpr (std::constructible_from<bool, T>)
            if (!value) return {};
        // The script gets its own copy of the object.
        return std::make_shared<std::any>(value);
    }
}

// Numbers and booleans come back by value, but texts, functions and objects as references into
// `value`, so a method acts on the script's object itself and `value` must outlive the result.
template <class T>
decltype(auto) FromValue(const Value& value) {
    if constexpr (std::same_as<T, Value>) {
        return (value);
    } else if constexpr (std::same_as<T, bool>) {
        return bool{Expect<bool>(value, "a boolean")};
    } else if constexpr (std::floating_point<T>) {
        // A whole number passes for a floating one, so 3 is accepted as 3.0; the reverse throws
        // below.
        return static_cast<T>(std::holds_alternative<int64_t>(value) ? std::get<int64_t>(value)
                                                                     : Expect<double>(value, "a number"));
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return static_cast<T>(Expect<int64_t>(value, "a whole number"));
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
        return Expect<std::string>(value, "a text");
    } else if constexpr (std::same_as<T, Function>) {
        return Expect<Function>(value, "a function");
    } else {
        T* object = Inside<T>(*Expect<Object>(value, "an object"));
        if (!object) throw std::runtime_error("the object is of another kind, or is gone");
        return (*object);
    }
}

template <class Result, class... Parameters>
Function Wrap(std::function<Result(Parameters...)> function) {
    return [function](Arguments arguments) -> Value {
        // Surplus arguments are ignored.
        if (arguments.size() < sizeof...(Parameters)) throw std::runtime_error("too few arguments");
        return [&]<size_t... index>(std::index_sequence<index...>)->Value {
            if constexpr (std::is_void_v<Result>) {
                // Each parameter is converted from the argument at its own position, with const
                // and references stripped to choose the type.
                function(FromValue<std::remove_cvref_t<Parameters>>(arguments[index])...);
                return {};
            } else {
                return ToValue(function(FromValue<std::remove_cvref_t<Parameters>>(arguments[index])...));
            }
        }
        (std::index_sequence_for<Parameters...>{});
    };
}

template <class Callable>
Function Wrap(Callable callable) {
    // std::function deduces the signature, so a lambda with auto parameters cannot be wrapped.
    return Wrap(std::function(callable));
}
template <class T, class Result, class... Parameters>
Function Wrap(Result (T::*method)(Parameters...)) {
    // The object becomes the first argument, ahead of the method's own.
    return Wrap(std::function<Result(T&, Parameters...)>(method));
}
template <class T, class Result, class... Parameters>
Function Wrap(Result (T::*method)(Parameters...) const) {
    return Wrap(std::function<Result(const T&, Parameters...)>(method));
}

Member Call(std::string_view name, auto function) { return {.name = name, .call = Wrap(function)}; }
Member Property(std::string_view name, auto get) { return {name, Wrap(get)}; }
Member Property(std::string_view name, auto get, auto set) { return {name, Wrap(get), Wrap(set)}; }

template <class T>
Member Field(std::string_view name, T* variable) {
    // Only the address is kept, so the variable must outlive the member, as a static one does.
    return Property(
        name, [variable]() -> const T& { return *variable; }, [variable](const T& value) { *variable = value; });
}
// Owner is named apart from Base because a pointer to an inherited field has the base's type,
// while the script's object is to be checked as an Owner.
template <class Owner, class T, class Base>
Member Field(std::string_view name, T Base::*field) {
    return Property(
        name, [field](Owner& owner) -> const T& { return owner.*field; },
        [field](Owner& owner, const T& value) { owner.*field = value; });
}

/// A listener that calls a script. An error in it is logged, and goes no further.
std::function<void()> Harmless(Function function, List arguments = {});

}  // namespace orvanta::script

// Members that keep their own names.
#define SCRIPT_CALL(Owner, name) ::orvanta::script::Call(#name, &Owner::name)
#define SCRIPT_FIELD(Owner, name) ::orvanta::script::Field<Owner>(#name, &Owner::name)
#define SCRIPT_STATIC(Owner, name) ::orvanta::script::Field(#name, &Owner::name)
