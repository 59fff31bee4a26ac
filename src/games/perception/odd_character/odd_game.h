#pragma once

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::odd_character {

/// Scatters buttons that all show one character but one, which shows its look-alike, and takes the click on it.
class UIManager : public Component {
public:
    /// Where a button's text lies in it, which the scatter counts as a rectangle of its own.
    static constexpr Vec2 kTextPlace{0, 2};

    Ref<Canvas> canvas;
    Ref<Text> upleftTitle, levelDesign, scoreText, countDownText, hint;
    Node btnParent;
    /// The failure popup, and its button.
    Node popup;
    Ref<Button> confirm;
    /// The buttons' looks, one drawn at random for each.
    std::vector<Template> enemyTow;
    Ref<AudioSource> bgAudio;

    /// The buttons of the present level.
    const std::vector<Node>& btns() const { return btns_; }
    /// The character to find.
    const std::string& correct() const { return correct_; }
    const Progress& progress() const { return progress_; }

private:
    void OnStarted() override;

    void init();
    void RandomInstantiateEnemy0(int spawnCount);
    void randomText(std::string_view answer, std::string_view error);
    void onClickBtn(const std::string& str);
    void successAndFailure();
    void startIECountDown();
    void ShowCountDown(int seconds);

    std::vector<Node> btns_;
    std::string correct_;
    Progress progress_;
    bool run_ = false;
    kit::Play play_;
};

}  // namespace orvanta::odd_character
