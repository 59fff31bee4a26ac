/*
 * Deals shuffled numbers to a picture's labels and checks each press against the next number due.
 * The list is indexed by a label's place among its siblings, so labels must not be added, removed
 * or reordered during play.
 */
#include "number_picture.h"

#include <numeric>

#include "games/kit/feedback.h"

namespace orvanta::number_order {

std::string NumberPicture::TemplatePath(int picture) {
    return "Assets/Res/Prefabs/Other/sjjx_caibilainshuzi/main" + std::to_string(picture) + ".prefab";
}

void NumberPicture::OnStarted() {
    const int count = numsParent.childCount();
    numList_.resize(count);
    std::iota(numList_.begin(), numList_.end(), 0);
    // Swaps keep each number from 0 to count - 1 in the list exactly once, so the sequence can be
    // finished.
    for (int& number : numList_) std::swap(number, numList_[Random().Range(0, count - 1)]);
    for (int i = 0; i < count; ++i) numsParent.ChildAt(i).ChildAt(0).Get<Text>().text = std::to_string(numList_[i]);
}

void NumberPicture::Press(Node label) {
    // A number found earlier is below next_ and counts as wrong. After the last one next_ equals
    // the count, which no label carries, so Reveal can't start twice.
    if (numList_.at(label.siblingIndex()) != next_) {
        kit::Wag(label);
        return kit::PlayEffect("sfx/wrong");
    }
    kit::PlayEffect("sfx/correct");
    label.SetScale(1).Get<Image>().color = palette::kWhite;
    auto& text = label.ChildAt(0).Get<Text>();
    text.color = colors::kBlack;
    text.outlineWidth = 0;
    onCorrect();
    if (++next_ == numsParent.childCount()) Start(Reveal());
}

Routine NumberPicture::Reveal() {
    kit::PlayEffect("sfx/sparkle");
    Tween(bgImg.Show()).Fade(1, 1);
    co_await Seconds(2.5f);
    numsParent.Hide();
    co_await Seconds(2.5f);
    kit::PlayEffect("sfx/win");
    // Must come last: UIController's handler destroys the copy that this routine belongs to.
    onDone();
}

}  // namespace orvanta::number_order
