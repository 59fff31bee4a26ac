/*
 * Walks from the object up to the root, multiplying the alphas of enabled groups, so 0.5 inside
 * 0.5 gives 0.25.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/enabled_on.h"

namespace orvanta {

GroupState GroupStateOf(Node node) {
    GroupState state;
    for (; node; node = node.parent()) {
        const auto* group = EnabledOn<CanvasGroup>(node);
        if (!group) continue;
        state.alpha *= group->alpha;
        state.interactable &= group->interactable;
        state.blocksRaycasts &= group->blocksRaycasts;
    }
    return state;
}

}  // namespace orvanta
