/*
 * Fills the viewing-distance dropdown from a table and puts the chosen distance into Edata; only
 * OnDistanceOptionChanged also passes the option's code to SetData.
 */
#include "checks/common/distance_option.h"

#include "core/localisation/tips_controller.h"
#include "core/settings/edata.h"
#include "engine/ui/dropdown.h"

namespace orvanta {
namespace {

struct DistanceOption {
    const char* text;
    float centimetres;
    const char* storedCode;
};
constexpr DistanceOption kOptions[] = {{"检测距离40CM", 40, "2"}};

}  // namespace

float FusionCheck::BuildDistanceOption(Dropdown& dropdown) {
    dropdown.options.clear();
    for (const DistanceOption& option : kOptions) dropdown.options.push_back(Tr(option.text));
    dropdown.value = 0;
    return Edata::checkDistance_cm = kOptions[0].centimetres;
}

float FusionCheck::OnDistanceOptionChanged(const Dropdown& dropdown) {
    // The clamp keeps an index outside the table from reading past it; with one row, every value
    // becomes 0.
    const DistanceOption& option = kOptions[std::clamp<int>(dropdown.value, 0, std::ssize(kOptions) - 1)];
    Edata::SetData("CheckDistance", option.storedCode);
    return Edata::checkDistance_cm = option.centimetres;
}

}  // namespace orvanta
