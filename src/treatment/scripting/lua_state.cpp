/*
 * Carries values and calls between C++ and Lua. Push and Read convert in each direction: C++
 * objects travel as userdata that hold a shared pointer, and Lua functions become Functions that
 * keep a registry reference. Reading or setting a member of an object goes through the shared
 * metatable to Serve, then to GetMember or SetMember, which look the name up in Classes(). Inside
 * this code C++ exceptions and Lua errors are turned into each other at the border: CallTop throws
 * what a script raised, and Serve raises what C++ threw. Scripts share one interpreter's globals
 * but write to their own Environment.
 */
#include "treatment/scripting/lua_state.h"

#include <lua.hpp>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "treatment/scripting/binding.h"

namespace orvanta::script {
namespace {

constexpr const char* kObjectTable = "orvanta.object";
constexpr float kGCInterval = 1;
// Lists nested deeper than this are read as empty, which also ends the reading of a table that
// contains itself.
constexpr int kDeepestList = 8;

// StartRoutine runs the body up to its first wait at once. WaitForSeconds(2) yields 2, so step
// asks owner:After to call it again in 2 seconds; a body that ends without returning a value ends
// the chain. The owner must therefore have After, as Component does.
constexpr const char* kPrelude = R"(
    dofile, loadfile, load = nil, nil, nil
    print = function(text) Log.Info(tostring(text)) end
    function WaitForSeconds(seconds) coroutine.yield(seconds) end
    function StartRoutine(owner, body)
        local routine = coroutine.wrap(body)
        local function step()
            local seconds = routine()
            if seconds then owner:After(seconds, step) end
        end
        step()
    end
)";

void Push(lua_State* lua, const Value& value);
Value Read(lua_State* lua, int index, int depth = 0);

// A coroutine has a lua_State of its own that may be collected. Whatever outlives the current call
// must use the main thread instead.
lua_State* MainThread(lua_State* lua) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
    lua_State* main = lua_tothread(lua, -1);
    lua_pop(lua, 1);
    return main;
}

/// Takes the value off the top of the stack, and keeps it alive.
std::shared_ptr<int> Keep(lua_State* lua) {
    // The registry slot is freed when the last copy of the pointer goes, which may be long after
    // the calling coroutine has ended.
    return {new int(luaL_ref(lua, LUA_REGISTRYINDEX)), [main = MainThread(lua)](const int* reference) {
                luaL_unref(main, LUA_REGISTRYINDEX, *reference);
                delete reference;
            }};
}

[[noreturn]] void ThrowTop(lua_State* lua) {
    // Copied before the pop, since Lua may free the string once it is off the stack. An error
    // value such as a table gets the general text.
    const std::string message = lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "a script failed";
    lua_pop(lua, 1);
    throw std::runtime_error(message);
}

/// Calls the function on top of the stack.
Value CallTop(lua_State* lua, Arguments arguments) {
    // The arguments go above the function, in order, as lua_pcall expects. It removes them all and
    // leaves exactly one value: the first result, or nil.
    for (const Value& argument : arguments) Push(lua, argument);
    if (lua_pcall(lua, static_cast<int>(arguments.size()), 1, 0) != LUA_OK) ThrowTop(lua);
    Value result = Read(lua, -1);
    lua_pop(lua, 1);
    return result;
}

// Leaves the stack as it found it, so a relative index such as -1 stays right through the
// recursion. Types without a counterpart, such as coroutines, become an empty value.
Value Read(lua_State* lua, int index, int depth) {
    if (!lua_checkstack(lua, 4)) return {};
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER:
            // Keeps Lua's two number kinds apart: 3 arrives as int64_t, 3.0 as double.
            return lua_isinteger(lua, index) ? Value(int64_t{lua_tointeger(lua, index)})
                                             : Value(lua_tonumber(lua, index));
        // The length is passed along because a Lua string may contain zero bytes.
        case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
        // Relies on all userdata being made by Push. A library that brings its own userdata would
        // break this cast.
        case LUA_TUSERDATA: return *static_cast<Object*>(lua_touserdata(lua, index));
        case LUA_TFUNCTION:
            lua_pushvalue(lua, index);
            // The call runs on the main thread, even if the function was handed over inside a
            // coroutine.
            return Function([function = Keep(lua), main = MainThread(lua)](Arguments arguments) {
                if (!lua_checkstack(main, static_cast<int>(arguments.size()) + 4))
                    throw std::runtime_error("stack overflow");
                lua_rawgeti(main, LUA_REGISTRYINDEX, *function);
                return CallTop(main, arguments);
            });
        case LUA_TTABLE: {
            List list;
            // Only the items from 1 up to the length are read; named fields are dropped, so {10,
            // 20, x = 5} becomes a list of 10 and 20.
            for (size_t i = 1; depth < kDeepestList && i <= lua_rawlen(lua, index); ++i) {
                lua_rawgeti(lua, index, static_cast<lua_Integer>(i));
                list.push_back(Read(lua, -1, depth + 1));
                lua_pop(lua, 1);
            }
            return list;
        }
        default: return {};
    }
}

/// Runs a function of ours on the stack's values. Lua raises errors by jumping, so the error is raised only after every
/// destructor has run.
int Serve(lua_State* lua, Value (*serve)(lua_State*, Arguments)) {
    try {
        List arguments;
        for (int i = 1; i <= lua_gettop(lua); ++i) arguments.push_back(Read(lua, i));
        Push(lua, serve(lua, arguments));
        return 1;
    } catch (const std::exception& error) {
        // Adds the script's name and line in front of the message; lua_concat joins the two
        // strings below.
        luaL_where(lua, 1);
        lua_pushstring(lua, error.what());
    }
    lua_concat(lua, 2);
    return lua_error(lua);
}

// The function sits in the closure's first upvalue, boxed by Push as a Value inside an Object.
Value CallOurs(lua_State* lua, Arguments arguments) {
    return FromValue<Function>(std::any_cast<Value&>(**static_cast<Object*>(lua_touserdata(lua, lua_upvalueindex(1)))))(
        arguments);
}

// Adds exactly one value to the stack, nil when no case matches.
void Push(lua_State* lua, const Value& value) {
    lua_checkstack(lua, 4);
    if (const auto* flag = std::get_if<bool>(&value)) {
        lua_pushboolean(lua, *flag);
    } else if (const auto* whole = std::get_if<int64_t>(&value)) {
        lua_pushinteger(lua, *whole);
    } else if (const auto* number = std::get_if<double>(&value)) {
        lua_pushnumber(lua, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        lua_pushlstring(lua, text->data(), text->size());
    } else if (const auto* object = std::get_if<Object>(&value)) {
        // Lua only supplies the memory, so the shared pointer is constructed in place. Release
        // lets go of it when the userdata is collected.
        new (lua_newuserdata(lua, sizeof(Object))) Object(*object);
        luaL_setmetatable(lua, kObjectTable);
    } else if (std::holds_alternative<Function>(value)) {
        // Boxed as an object so that the metatable's __gc also releases the function.
        Push(lua, std::make_shared<std::any>(value));
        lua_pushcclosure(
            lua, [](lua_State* caller) { return Serve(caller, CallOurs); }, 1);
    } else if (const auto* list = std::get_if<List>(&value)) {
        lua_newtable(lua);
        for (lua_Integer i = 0; const Value& item : *list) {
            Push(lua, item);
            // Lua lists start at 1, hence the increment before use.
            lua_rawseti(lua, -2, ++i);
        }
    } else {
        lua_pushnil(lua);
    }
}

/// The global that carries a class's statics.
struct Statics {
    const Class* of;
};

// Call it only after MemberOf, which has already taken the value as an object; std::get would
// throw otherwise.
bool IsStatics(const Value& value) { return Holds<Statics>(*std::get<Object>(value)); }

// Goes through the classes in order, and the first that accepts the object and has the name wins.
// A class without the name is passed over, so an object can draw on several entries. For a Statics
// object only that one class's statics count.
const Member& MemberOf(Arguments objectAndName) {
    std::any& object = *Expect<Object>(objectAndName[0], "an object");
    const std::string& name = Expect<std::string>(objectAndName[1], "a name");
    const auto* statics = Inside<Statics>(object);
    for (const Class& each : Classes()) {
        if (statics ? statics->of != &each : !each.holds || !each.holds(object)) continue;
        const auto& members = statics ? each.statics : each.members;
        if (const auto found = std::ranges::find(members, name, &Member::name); found != members.end()) return *found;
    }
    throw std::runtime_error("the object is gone, or has no \"" + name + "\"");
}

Value GetMember(lua_State*, Arguments arguments) {
    const Member& member = MemberOf(arguments);
    // A method is returned as a function for the script to call. A property is read at once, with
    // the object as its argument, or with none for a static.
    return member.call ? Value(member.call) : member.get(arguments.first(IsStatics(arguments[0]) ? 0 : 1));
}

Value SetMember(lua_State*, Arguments arguments) {
    const Member& member = MemberOf(arguments);
    if (!member.set) throw std::runtime_error(std::string(member.name) + " cannot be set");
    // The arguments are object, name and value; the setter gets them without the name, and a
    // static setter gets the value alone.
    return member.set(IsStatics(arguments[0]) ? List{arguments[2]} : List{arguments[0], arguments[2]});
}

// Dropping the pointer gives up this userdata's share of the C++ object. Later use finds an empty
// one, which MemberOf reports as gone.
int Release(lua_State* lua) {
    // A finalised object can still be reached by another finaliser, so it is emptied rather than destroyed.
    static const Object& kNothing = *new Object(std::make_shared<std::any>());
    *static_cast<Object*>(lua_touserdata(lua, 1)) = kNothing;
    return 0;
}

void OpenLibraries(lua_State* lua) {
    constexpr luaL_Reg kLibraries[] = {{"_G", luaopen_base},     {"string", luaopen_string},
                                       {"table", luaopen_table}, {"math", luaopen_math},
                                       {"utf8", luaopen_utf8},   {"coroutine", luaopen_coroutine}};
    // Each call also leaves the library on the stack, which lua_settop clears at the end.
    // Libraries for files, the system and debugging are left out.
    for (const auto& [name, open] : kLibraries) luaL_requiref(lua, name, open, 1);

    constexpr luaL_Reg kObjectOperations[] = {
        {"__index", [](lua_State* caller) { return Serve(caller, GetMember); }},
        {"__newindex", [](lua_State* caller) { return Serve(caller, SetMember); }},
        {"__gc", Release},
        {}};
    luaL_newmetatable(lua, kObjectTable);
    luaL_setfuncs(lua, kObjectOperations, 0);
    // With this field set, getmetatable gives scripts false and setmetatable fails, so they cannot
    // reach or replace the operations.
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
    lua_settop(lua, 0);
}

}  // namespace

// Holds copies of the function and its arguments, so the result can be called much later and more
// than once. An empty function is skipped.
std::function<void()> Harmless(Function function, List arguments) {
    return [function, arguments] {
        try {
            if (function) function(arguments);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    };
}

LuaState::LuaState() : lua_(luaL_newstate()) {
    // Must come first, as Push needs the metatable that it registers.
    OpenLibraries(lua_);
    for (const Class& each : Classes()) {
        Push(lua_, std::make_shared<std::any>(Statics{&each}));
        lua_setglobal(lua_, std::string(each.name).c_str());
    }
    if (luaL_dostring(lua_, kPrelude)) ThrowTop(lua_);
}

// Two tables are made: the environment and its metatable, whose __index is the interpreter's
// globals. Reads fall through to those, while writes stay in the environment, so scripts do not
// overwrite each other's globals.
LuaState::Environment LuaState::NewEnvironment() {
    lua_newtable(lua_);
    lua_newtable(lua_);
    lua_pushglobaltable(lua_);
    lua_setfield(lua_, -2, "__index");
    lua_setmetatable(lua_, -2);
    Environment environment;
    environment.lua_ = lua_;
    environment.table_ = Keep(lua_);
    return environment;
}

void LuaState::Maintain() {
    if (Time::elapsed() - lastGCTime_ <= kGCInterval) return;
    lastGCTime_ = Time::elapsed();
    luaL_loadstring(lua_, "collectgarbage()");  // protected, because a script's finaliser may fail
    Harmless([this](Arguments) { return CallTop(lua_, {}); })();
}

void LuaState::Environment::Run(const std::string& code, const std::string& chunkName) const {
    // "t" accepts source text only and refuses precompiled chunks. The "=" makes Lua show the name
    // as it stands in error messages.
    if (luaL_loadbufferx(lua_, code.data(), code.size(), ("=" + chunkName).c_str(), "t") != LUA_OK) ThrowTop(lua_);
    lua_rawgeti(lua_, LUA_REGISTRYINDEX, *table_);
    // The first upvalue of a loaded chunk is its _ENV, so this makes the table the script's
    // globals.
    lua_setupvalue(lua_, -2, 1);
    CallTop(lua_, {});
}

void LuaState::Environment::Set(const std::string& name, const Value& value) const {
    lua_rawgeti(lua_, LUA_REGISTRYINDEX, *table_);
    Push(lua_, name);
    Push(lua_, value);
    // An empty value is stored as nil, which removes the global; a read then falls through to the
    // interpreter's.
    lua_rawset(lua_, -3);
    lua_pop(lua_, 1);
}

Function LuaState::Environment::Find(const char* name) const {
    lua_rawgeti(lua_, LUA_REGISTRYINDEX, *table_);
    lua_pushstring(lua_, name);
    // A raw read looks only at what the script itself defined, so an interpreter global of the
    // same name is never taken for a hook.
    lua_rawget(lua_, -2);
    const Value found = Read(lua_, -1);
    lua_pop(lua_, 2);
    return std::holds_alternative<Function>(found) ? std::get<Function>(found) : Function{};
}

}  // namespace orvanta::script
