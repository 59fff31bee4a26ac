#pragma once

#include <functional>
#include <string>

#include "games/kit/level_file.h"

namespace orvanta {

/// Whether `read` takes a level text without a `kit::LevelError`; where it refuses it, `error` is its message.
inline bool LevelReads(const std::function<void()>& read, std::string* error = nullptr) {
    try {
        read();
        return true;
    } catch (const kit::LevelError& refused) {
        if (error) *error = refused.what();
        return false;
    }
}

}  // namespace orvanta
