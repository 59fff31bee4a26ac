#pragma once

#include "engine/ui/toggle.h"
#include "games/kit/game.h"
#include "games/kit/level_file.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::figure_parts {

/// A row of the figures' file; one that allows not exactly one right choice does not read.
Figure ReadFigure(kit::LevelRow& row);
/// The figures in play order, each with its candidates.
extern const kit::LevelFile<Figure> kFigures;

/// A candidate shape: a card that the child switches on and off.
class TuXingFenJieImage : public Component {
public:
    Ref<Toggle> tglT;
    /// The card's picture of the shape.
    Ref<Image> imgC;
    int sprite = 0;
    bool IsSelect = false;

    void SetShape(int shape);
    void ResetToggleIsOnToFalse() { tglT->SetOn(false); }

private:
    void OnStarted() override;
    void OnEnabled() override;
};

/// Shows a figure beside candidate shapes; the check button tests the shapes switched on.
class LevelManager : public Component {
public:
    Ref<Canvas> canvas;
    /// Where the figure is drawn, and the candidates' cards.
    Node figure;
    std::vector<TuXingFenJieImage*> candidates;
    Ref<Text> m_HudTimeText, m_HudLevelText;
    Ref<AudioSource> bgmPlayer;

    int level() const { return m_Level; }
    int Score() const { return score_; }
    const std::vector<Figure>& figures() const { return figures_; }
    const Figure& current() const { return figures_.at(m_Level); }
    const AnswerClock& clock() const { return clock_; }

    void OnCheck();
    /// For buttons of the scene that only click.
    void AppReset() { kit::PlayEffect("sfx/click"); }
    void AppQuit() { kit::PlayEffect("sfx/click"); }

private:
    void OnStarted() override;
    void OnFixedStep() override;
    void Show(int level);
    void GameNext();
    void GameReset();

    std::vector<Figure> figures_;
    int m_Level = 0, score_ = 0;
    AnswerClock clock_;
    kit::Play play_;
};

}  // namespace orvanta::figure_parts
