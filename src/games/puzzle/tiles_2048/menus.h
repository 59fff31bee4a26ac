#pragma once

#include <array>
#include <optional>

#include "engine/ui/input_field.h"
#include "tiles_game.h"

namespace orvanta::tiles_2048 {

/// The menu: five pages, of which one shows at a time.
class Menu_2048 : public Component {
public:
    const std::vector<Node>& pages() const { return listPage_; }
    void DisplayMenu();
    void HideMenu() { node().Hide(); }
    /// Pages count from 1; any other number changes nothing.
    void SetShowPage(int index);
    void ShowRule(int index) { SetShowPage(index); }
    /// For a page's control in the template: the pages keep taking presses whatever it is given.
    void SetPageRaycasState(bool) {}
    /// Hides the menu and starts the board afresh.
    void Restart();

private:
    void OnCreated() override;
    std::vector<Node> listPage_;
};

class PageNumberManager_2048;

/// Pages side by side that a drag slides, and that come to rest with one of them over the slider's parent.
class SilderPanel_2048 : public Component {
public:
    int currentIndex = 0;
    float dragSpeed = 40, moveSpeed = 10, offsetSpeed = 1;
    Ref<PageNumberManager_2048> pageManager;

    int panelCount() const { return std::ssize(childTfList_); }
    bool homing() const { return isHoming_; }
    void SetIndex(int index);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

private:
    void OnCreated() override;
    void OnFrame() override;

    std::vector<Node> childTfList_;
    Vec2 beginPoint_{}, touchOffset_{};
    /// The pointer's movement in x over the drag's last frame.
    float lastMoveX_ = 0;
    bool isHoming_ = false;
};

/// A dot per page, the current one highlighted.
class PageNumberManager_2048 : public Component {
public:
    Color normalColor{0, 0, 1, 1}, highlightedColor{1, 0, 0, 1};
    Ref<SilderPanel_2048> silderPanel;

    void ChangePageNumber();
    const std::vector<Ref<Image>>& dots() const { return imageArray_; }

private:
    void OnStarted() override;
    std::vector<Ref<Image>> imageArray_;
    int prevNumber_ = 0;
};

/// The nickname dialog: a name that is not blank is taken, without the blanks around it.
class UserHandler_2048 : public Component {
public:
    const std::string& userName() const { return userName_; }
    int score() const { return score_; }
    void DisplayLogin(std::string_view strScore);
    void Login();
    void HideLoginDialog() { panelLoginDialog_.Hide(); }

private:
    void OnCreated() override;
    Routine HideSoon();

    Ref<InputField> inputLoginId_;
    Ref<Text> txtMessage_;
    Node panelLoginDialog_;
    std::string userName_;
    int score_ = 0;
};

/// A handle that drags its dialog, which stays inside the dialog's parent.
class DialogDrag_2048 : public Component {
public:
    void OnPress(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);

private:
    void OnCreated() override;
    void Limit();

    Node parentRTF_, panelRTF_;
    Vec2 originalLocalPosition_{}, originalPointerPosition_{};
};

/// The game's own end panel, which offers the score for the ranking once.
class GameOverController_2048 : public Component {
public:
    Ref<UserHandler_2048> uhScript;

    bool saveOffered() const { return saveScoreButton_.Get<Button>().interactable; }
    void Display();
    void Hide();
    void Restart();
    void OnClick_SaveScore();

private:
    void OnStarted() override;

    Vec3 canvasVector_{}, oldPosition_{};
    Ref<Text> mainScore_, overScore_;
    Node saveScoreButton_;
};

struct RankMessage_2048 {
    std::string LoginId;
    int Score = 0;
};

/// The local ranking, which starts with ten names of its own.
class RankingManager_2048 : public Component {
public:
    static constexpr int kSlots = 100;
    /// One row of the list, with the texts "TextNumber", "TextLoginId" and "TextScore".
    Template row;

    static const std::array<std::optional<RankMessage_2048>, kSlots>& messages() { return messageArray_; }
    /// Highest first; equal scores keep their order of entry.
    static void Sort();
    static void LoadMessage();
    static void AddMessage(RankMessage_2048 msg);
    void DisplayRanking();
    void HideRanking();
    void DisplayMessage();
    void DeleteAllMessage();

private:
    void OnCreated() override;

    static inline std::array<std::optional<RankMessage_2048>, kSlots> messageArray_;
    static inline int index_ = 0;
    Node contentTF_;
    Vec3 rankingOldPosition_{};
};

/// One shown row of the ranking.
class RankingElement_2048 : public Component {
public:
    void Init(std::string_view number, std::string_view loginId, std::string_view score);

private:
    void OnCreated() override;
    Ref<Text> txtNumber_, txtLoginId_, txtScore_;
};

}  // namespace orvanta::tiles_2048
