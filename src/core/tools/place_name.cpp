#include "core/tools/place_name.h"

#include "engine/assets/text_asset.h"
#include "engine/base/log.h"

namespace orvanta {
namespace {

constexpr int kProvinceOrder[] = {210000, 110000, 310000, 120000, 500000, 350000, 440000, 450000, 520000,
                                  620000, 410000, 420000, 430000, 230000, 130000, 460000, 340000, 220000,
                                  320000, 360000, 150000, 640000, 630000, 140000, 610000, 370000, 510000,
                                  530000, 330000, 650000, 540000, 810000, 820000, 710000, 990000};
const std::string kCountry = "0";

PlaceName::Names Missing(const std::string& key) {
    Log::Error("The region table has no \"" + key + "\"");
    return std::nullopt;
}

/// The key of the last place of that name within another.
std::string KeyOf(const std::string& parent, std::string_view name) {
    std::string code;
    for (const Json::Member& place : PlaceName::Region[parent].members())
        if (place.value.Text() == name) code = place.key;
    return parent + "," + code;
}

PlaceName::Names NamesWithin(const std::string& key) {
    if (!PlaceName::Region[key].isObject()) return Missing(key);
    std::vector<std::string> names;
    for (const Json::Member& place : PlaceName::Region[key].members()) names.push_back(place.value.Text());
    return names;
}

}  // namespace

void PlaceName::LoadJsonFile() {
    const auto table = FindAsset<TextAsset>("省市区配置表");
    if (!table) return;
    Region = Json::Parse(table->text);
    if (!Region[kCountry].isObject()) Missing(kCountry);
}

PlaceName::Names PlaceName::GetProvinceArray() {
    std::vector<std::string> names;
    for (const int code : kProvinceOrder) {
        const Json& name = Region[kCountry][std::to_string(code)];
        if (!name) return Missing(std::to_string(code));
        names.push_back(name.Text());
    }
    return names;
}

PlaceName::Names PlaceName::GetCityList(std::string_view province) { return NamesWithin(KeyOf(kCountry, province)); }

PlaceName::Names PlaceName::Getdistrict(std::string_view province, std::string_view city) {
    return NamesWithin(KeyOf(KeyOf(kCountry, province), city));
}

}  // namespace orvanta
