#include "ui_controller.h"

#include "core/bundles/bundle_unit.h"
#include "number_picture.h"

namespace orvanta::number_order {

void UIController::OnStarted() {
    constexpr int kSeconds = 240;
    kit::BeginTraining(uiCanvas);
    AddScore(0);
    // The numbers were not all found in time: the round is lost.
    countdown->onEnd.Add([] {
        kit::PlayEffect("sfx/lose");
        FrameActions::OpenGameoverPanel(Outcome::Lost);
    });
    countdown->Run(kSeconds);
}

void UIController::ImageEvent(int num) {
    picImg.Hide();
    const Node copy = Node::Instantiate(BundleUnit::LoadTemplate(NumberPicture::TemplatePath(num)), easel);
    auto& picture = copy.Get<NumberPicture>();
    picture.onCorrect.Add([this] { AddScore(1); });
    picture.onDone.Add([this, num, copy] {
        oclImg[num].Hide();
        picImg.Show();
        copy.Destroy();
    });
}

void UIController::AddScore(int points) {
    score_.Add(points);
    // The frame's slot says "score"; the card on the board says what the child has done, so that it reads as no copy.
    userScoreText->text = Tr("点对{0}个", score_.points());
}

}  // namespace orvanta::number_order
