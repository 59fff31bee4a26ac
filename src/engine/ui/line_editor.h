#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace orvanta {

/// A line of characters with a caret and a selection. Places lie between characters, from 0 to the length.
class LineEditor {
public:
    const std::u32string& characters() const { return characters_; }
    size_t caret() const { return caret_; }
    size_t selectionBegin() const { return std::min(caret_, anchor_); }
    size_t selectionEnd() const { return std::max(caret_, anchor_); }
    bool hasSelection() const { return caret_ != anchor_; }
    std::u32string selection() const { return characters_.substr(selectionBegin(), selectionEnd() - selectionBegin()); }

    /// Other characters put the caret at their end; the same ones change nothing.
    void Adopt(std::u32string characters) {
        if (characters == characters_) return;
        characters_ = std::move(characters);
        MoveTo(characters_.size());
    }

    void MoveTo(size_t place, bool selecting = false) {
        caret_ = std::min(place, characters_.size());
        if (!selecting) anchor_ = caret_;
    }
    void StepLeft(bool selecting) {
        MoveTo(hasSelection() && !selecting ? selectionBegin() : caret_ - (caret_ > 0), selecting);
    }
    void StepRight(bool selecting) { MoveTo(hasSelection() && !selecting ? selectionEnd() : caret_ + 1, selecting); }
    void SelectAll() {
        anchor_ = 0;
        caret_ = characters_.size();
    }

    /// In place of the selection.
    void Insert(std::u32string_view characters) {
        characters_.replace(selectionBegin(), selectionEnd() - selectionBegin(), characters);
        MoveTo(selectionBegin() + characters.size());
    }
    /// The selection, or else the character before or after the caret.
    void Erase(bool backwards) {
        if (!hasSelection()) backwards ? StepLeft(true) : StepRight(true);
        Insert({});
    }

private:
    std::u32string characters_;
    size_t caret_ = 0;
    /// The other end of the selection.
    size_t anchor_ = 0;
};

}  // namespace orvanta
