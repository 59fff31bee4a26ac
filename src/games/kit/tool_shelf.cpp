/*
 * Lays out cards by counting those already on the shelf, and marks choices through a reference
 * shared by a group's buttons.
 */
#include "tool_shelf.h"

namespace orvanta::kit {

void ToolShelf::Choose(const Group& group, Image& card) {
    // Clearing the old card first also keeps a card chosen twice in a row yellow.
    if (*group) (*group)->color = palette::kPaper;
    *group = card;
    card.color = palette::kYellow;
}

ToolShelf::ToolShelf(Node parent, std::string name, Vec2 at, int columns, float pitch, float side)
    : node_(parent.Child(std::move(name)).At(at)), columns_(columns), pitch_(pitch), side_(side) {}

Button& ToolShelf::Add(std::string name, Asset<Sprite> icon, float iconSize, Color iconColor, Group group,
                       widgets::Action action) {
    // Read before the card is added. With 2 columns and a pitch of 100, index 2 lands at (-50,
    // -100).
    const int index = node_.childCount();
    const widgets::Place place{(index % columns_ - (columns_ - 1) * 0.5f) * pitch_, -(index / columns_) * pitch_, side_,
                               side_};
    Image& card = widgets::Box(node_, std::move(name), place, palette::kPaper);
    widgets::Picture(card.node(), "Icon", std::move(icon), {0, 0, iconSize, iconSize}, iconColor);
    return widgets::Pressable(card.node(), [&card, group, action] {
        // The mark moves before the action runs.
        if (group) Choose(group, card);
        if (action) action();
    });
}

}  // namespace orvanta::kit
