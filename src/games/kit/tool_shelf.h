#pragma once

#include <memory>
#include <string>

#include "core/look/widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace orvanta::kit {

/// Square buttons with icons in rows, filled row by row around the shelf's place, as for the tools of a drawing game.
/// The buttons of a group mark the one pressed last as chosen.
class ToolShelf {
public:
    /// The chosen button of a group.
    using Group = std::shared_ptr<Ref<Image>>;

    static Group NewGroup() { return std::make_shared<Ref<Image>>(); }
    /// Marks a button of a group as chosen, as a press would, without pressing it.
    static void Choose(const Group& group, Image& card);

    ToolShelf(Node parent, std::string name, Vec2 at, int columns, float pitch, float side);

    Node node() const { return node_; }
    /// A button without a group is never marked; `action` may be empty.
    Button& Add(std::string name, Asset<Sprite> icon, float iconSize, Color iconColor, Group group,
                widgets::Action action);

private:
    Node node_;
    int columns_;
    float pitch_, side_;
};

}  // namespace orvanta::kit
