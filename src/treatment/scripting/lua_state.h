#pragma once

#include "treatment/scripting/script_value.h"

struct lua_State;

namespace orvanta::script {

/// A Lua interpreter that knows `Classes` and cannot reach files or other programs. It lives for the whole run.
class LuaState {
public:
    /// The globals of one script. What it lacks, it reads from the interpreter's.
    class Environment {
    public:
        /// Throws when the script fails.
        void Run(const std::string& code, const std::string& chunkName) const;
        void Set(const std::string& name, const Value& value) const;
        /// Empty when the script has no such function.
        Function Find(const char* name) const;

    private:
        friend class LuaState;
        lua_State* lua_;
        std::shared_ptr<int> table_;
    };

    LuaState();
    Environment NewEnvironment();
    /// Lets go of what scripts no longer hold, at most once in a second of game time.
    void Maintain();

private:
    lua_State* lua_;
    float lastGCTime_ = 0;
};

}  // namespace orvanta::script
