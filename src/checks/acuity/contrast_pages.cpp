/*
 * Writes one eye's answers for the graph, pairing each sensitivity with its page's frequency by
 * their shared index.
 */
#include "contrast_pages.h"

#include "engine/base/strings.h"

namespace orvanta::acuity {

std::string GaborCheck::Remark() const {
    std::vector<std::string> pairs;
    for (size_t page = 0; page < sensitivities.size(); ++page)
        pairs.push_back(ToText(sensitivities[page]) + "|" + ToText(CPDValues[page]));
    return fmt::format("{}", fmt::join(pairs, ","));
}

}  // namespace orvanta::acuity
