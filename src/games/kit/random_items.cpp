/*
 * Gathers distinct random indices around the chosen one, then switches each object on or off by
 * them.
 */
#include "games/kit/random_items.h"

#include <algorithm>

#include "engine/base/random.h"

namespace orvanta::kit {

void RandomItemShow::RePlayShowItem(int index) {
    constexpr size_t kShown = 8;
    list_showIndex = {index - 1};
    while (list_showIndex.size() < std::min(kShown, list_gos.size())) {
        const int drawn = Random().Index(list_gos);
        // A repeated draw is dropped and the loop draws again.
        if (std::ranges::count(list_showIndex, drawn) == 0) list_showIndex.push_back(drawn);
    }
    // The binary search below needs ascending order.
    std::ranges::sort(list_showIndex);
    for (int i = 0; i < std::ssize(list_gos); ++i) list_gos[i].SetActive(std::ranges::binary_search(list_showIndex, i));
}

}  // namespace orvanta::kit
