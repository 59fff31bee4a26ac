#pragma once

#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace orvanta {

/// Rows that the main scene's panels have made, and the patterns of their forms.
struct MainScenceStatics {
    static constexpr const char* reg_mobile = R"(^[1]+[3,5,8]+\d{9})";
    static constexpr const char* reg_num6 = R"(^\d{6}$)";

    static inline std::vector<Node> linesAndDots, loginLogs, checkRecords;

    /// Each destroys the objects of its list.
    static void ClearLinesAndDots() { Clear(linesAndDots); }
    static void ClearLoginLogs() { Clear(loginLogs); }
    static void ClearCheckRecords() { Clear(checkRecords); }

private:
    static void Clear(std::vector<Node>& rows) {
        for (Node row : std::exchange(rows, {})) row.Destroy();
    }
};

}  // namespace orvanta
