#pragma once

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::animal_hideouts {

/// Lets the animals peek out of their hiding places one after another, then takes as many taps as animals showed and
/// scores each tap that names the next place of the order. There is no clock: turns follow each other until the
/// patient leaves.
class JYZXMGameManager : public Component {
public:
    /// Anchored heights of an animal in its place: hidden, and how far a pop moves it up.
    static constexpr float kHiddenY = -160, kPopRise = 140;
    static constexpr const char* kBestKey = "JiYiZhaoXiaoMaoHighScore";

    Ref<Canvas> canvas;
    /// The hiding places, and the animal of each, in the same order.
    std::vector<Node> maoParentBtnList, maoTransList;
    Ref<Text> scoreText;
    /// A bubble for the hints, shown only while one is to be read.
    Node hintObj;
    Ref<Text> hintText;
    Ref<AudioSource> bgmSource;
    Asset<AudioClip> music, onClickSound, cuoWuSound;
    /// Set by the template: shortens the animals' stay from level 6 on.
    int curTime = 0;
    /// The level that the scene starts at.
    int curLevel = 0;

    void OnClickFindMao(int place);

    bool isStartFind() const { return isStartFind_; }
    const Recall& recall() const { return recall_; }
    const Progress& progress() const { return progress_; }

private:
    void OnStarted() override;

    void StartGame();
    Routine StartShowMao();
    Routine Pop(Node animal, bool isUp, bool isAutoDown);
    Routine HideHintAfter(float seconds);
    Routine GameOver();
    void ShowHint(std::string_view text);

    Progress progress_;
    Recall recall_;
    bool isStartFind_ = false;
    kit::Play play_{kit::Play::Floor::Zero};
};

}  // namespace orvanta::animal_hideouts
