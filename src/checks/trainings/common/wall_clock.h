#pragma once

#include "engine/base/date_time.h"

namespace orvanta::trainings {

/// How often the wall clock's second has changed between two moments.
inline int WholeSecondsBetween(DateTime earlier, DateTime later) {
    return static_cast<int>(later.milliseconds / 1000 - earlier.milliseconds / 1000);
}

}  // namespace orvanta::trainings
