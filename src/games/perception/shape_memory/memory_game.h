#pragma once

#include "engine/ui/canvas_group.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::shape_memory {

/// The 30-second count of the search: each number fades out over its second. At 0 the game is over.
class DaoJiSHi : public Component {
public:
    Ref<Text> text;
    Ref<CanvasGroup> group;
    /// When the count reaches 0.
    std::function<void()> onEnd;

    int index = 0;
    bool isStart = false;
    float timer = 1;

    /// Counts at least 3 seconds.
    void StartDaoJiShi(int seconds);
    void EndDaoJiShi();

private:
    void OnFrame() override;
};

/// Shows one to four shapes to remember, then scatters candidates among which the child taps each of them.
class UIManager : public Component {
public:
    /// The candidates' templates, each a picture that can be pressed, named after its shape.
    std::vector<Template> m_enemy;
    /// Where the shapes to remember show, in the order drawn; at least four.
    std::vector<Ref<Image>> currentImgs;
    Ref<Canvas> canvas;
    Ref<Text> levelText, score, hint;
    Ref<DaoJiSHi> countdown;
    Node uiParent;
    Ref<AudioSource> bgaudio;

    const Progress& progress() const { return progress_; }
    /// The names of the shapes still to find.
    const std::vector<std::string>& m_correct() const { return correct_; }
    /// The candidates on the field.
    std::vector<Node> candidates() const { return uiParent.children(); }
    bool searching() const { return countdown->isStart; }

    /// Judges a tapped candidate.
    void matching(Node obj);

private:
    void OnStarted() override;

    void StartLevel();
    void Remember();
    void Search();
    void DestroyCandidates();

    std::vector<std::string> correct_;
    std::vector<int> chosen_;
    int count_ = 5;
    Progress progress_;
    kit::Play play_;
};

}  // namespace orvanta::shape_memory
