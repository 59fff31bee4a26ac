#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace orvanta {

/// The names of China's provinces, cities and districts. A question that the table cannot answer is logged and gives
/// nothing.
struct PlaceName {
    using Names = std::optional<std::vector<std::string>>;

    /// Objects from code to name: "0" holds the provinces, "0,<province>" its cities, "0,<province>,<city>" districts.
    static inline Json Region;

    static void LoadJsonFile();
    static Names GetProvinceArray();
    static Names GetCityList(std::string_view province);
    static Names Getdistrict(std::string_view province, std::string_view city);
};

}  // namespace orvanta
