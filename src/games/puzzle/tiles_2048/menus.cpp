/*
 * Runs the menu pages, the rule slider with its dots, the nickname dialog, the end panel and the
 * ranking. The components find their parts by name when they are created or started, and reach the
 * board and shared panels through the one UIManager_2048. Saving a score leads from the end
 * panel's button to the dialog, which keeps the name and the score. The end panel, dialog and
 * ranking use unscaled tweens, so they also move while the game's time is held.
 */
#include "menus.h"

#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"

namespace orvanta::tiles_2048 {
namespace {

constexpr int kPages = 5;
constexpr float kSlideSeconds = 1, kRankingSpeed = 500, kHideAfterLogin = 0.5f, kGrowSeconds = 1;
/// Closer than this, a returning slider is put in place.
constexpr float kRestDistance = 1;

// The names must stay short enough for std::string to hold them without allocating, since a
// constexpr object may not keep heap memory.
constexpr RankMessage_2048 kBuiltIn[] = {{"Quorvi", 11500}, {"Tashlen", 1520}, {"Velsund", 1120}, {"Oskabri", 3200},
                                         {"Pendrol", 820},  {"Zuvaro", 2900},  {"Lintrey", 1000}, {"Harbokk", 2600},
                                         {"Nemquas", 1400}, {"Mirobek", 820}};

UIManager_2048& Screen() { return *UIManager_2048::Instance(); }

}  // namespace

// The menu.

void Menu_2048::OnCreated() {
    for (int page = 1; page <= kPages; ++page)
        listPage_.push_back(UIManager_2048::GetUIByName(node(), fmt::format("Pages/Page0{0}", page)));
}

void Menu_2048::DisplayMenu() {
    node().Show();
    SetShowPage(1);
}

void Menu_2048::SetShowPage(int index) {
    if (index < 1 || index > std::ssize(listPage_)) return;
    for (int page = 0; page < std::ssize(listPage_); ++page) listPage_[page].SetActive(page == index - 1);
}

void Menu_2048::Restart() {
    HideMenu();
    Screen().gameController->Restart();
}

// The page slider and its dots.

void SilderPanel_2048::OnCreated() { childTfList_ = node().children(); }

void SilderPanel_2048::OnBeginDrag(const PointerEvent& event) {
    beginPoint_ = event.position;
    // Cleared so that a drag that ends without moving cannot count as a flick left over from the
    // one before.
    lastMoveX_ = 0;
}

void SilderPanel_2048::OnDrag(const PointerEvent& event) {
    lastMoveX_ = event.delta.x;
    node().SetLocalPosition(node().localPosition() + Vec3{event.delta.x * Time::delta() * dragSpeed, 0, 0});
}

void SilderPanel_2048::OnEndDrag(const PointerEvent& event) {
    touchOffset_ = event.position - beginPoint_;
    const bool flick = std::abs(lastMoveX_) > offsetSpeed;
    if (flick || glm::length(touchOffset_) > static_cast<float>(Screen::width / 2)) {
        // A drag to the left leads to the next page. The clamp holds at the ends: with three
        // pages, going on from index 2 stays at 2.
        currentIndex = std::clamp(currentIndex + (touchOffset_.x < 0 ? 1 : -1), 0, panelCount() - 1);
        if (pageManager) pageManager->ChangePageNumber();
    }
    touchOffset_ = {};
    // Set even when no page was turned, so that a short drag slides back to the page it left.
    isHoming_ = true;
}

void SilderPanel_2048::SetIndex(int index) {
    currentIndex = std::clamp(index, 0, panelCount() - 1);
    if (pageManager) pageManager->ChangePageNumber();
    isHoming_ = true;
}

void SilderPanel_2048::OnFrame() {
    if (!isHoming_ || childTfList_.empty()) return;
    // Shifts the slider by what parts the current page from the slider's parent: with that page at
    // 860 and the parent at 0, the slider goes 860 to the left.
    const Vec3 target = node().position() + (node().parent().position() - childTfList_[currentIndex].position());
    if (glm::distance(node().position(), target) < kRestDistance) {
        node().SetPosition(target);
        isHoming_ = false;
        return;
    }
    // Covers a share of what is left, so the slider slows as it nears; at 60 frames a second that
    // is about a sixth. The cap at 1 keeps a frame longer than 0.1 s from overshooting.
    const float share = std::clamp(Time::delta() * moveSpeed, 0.f, 1.f);
    node().SetPosition(node().position() + (target - node().position()) * share);
}

void PageNumberManager_2048::OnStarted() {
    for (int page = 0; page < silderPanel->panelCount(); ++page) {
        const Node dot = node().Child(std::to_string(page)).Size(28, 28);
        auto& image = dot.Add<Image>("ui/circle");
        image.color = normalColor;
        image.raycastTarget = false;
        imageArray_.push_back(image);
    }
    RebuildLayout(node());
    prevNumber_ = silderPanel->currentIndex;
    imageArray_[prevNumber_]->color = highlightedColor;
}

void PageNumberManager_2048::ChangePageNumber() {
    // SetIndex may come before the dots exist; OnStarted then picks up the current index itself.
    if (imageArray_.empty()) return;
    // The old dot goes first: at either end the index may not change, and the other order would
    // leave that dot in the normal colour.
    imageArray_[prevNumber_]->color = normalColor;
    prevNumber_ = silderPanel->currentIndex;
    imageArray_[prevNumber_]->color = highlightedColor;
}

// The nickname dialog.

void UserHandler_2048::OnCreated() {
    inputLoginId_ = UIManager_2048::GetUIByName(node(), "InputName").Get<InputField>();
    txtMessage_ = UIManager_2048::GetUIByName(node(), "TextMessage").Get<Text>();
    panelLoginDialog_ = Screen().GetPanel("PanelLogin");
    panelLoginDialog_.Hide();
}

void UserHandler_2048::DisplayLogin(std::string_view strScore) {
    score_ = ParseInt(strScore).value_or(0);
    panelLoginDialog_.Show().SetScale(0);
    // Unscaled: the dialog opens while the game-over panel holds the time.
    Tween(panelLoginDialog_).Scale(1, kGrowSeconds).With(Ease::OutExpo).Unscaled();
}

void UserHandler_2048::Login() {
    const std::string_view name = Trim(inputLoginId_->text);
    if (name.empty()) {
        txtMessage_->text = Tr("请输入昵称");
        txtMessage_->color = Color{1, 0, 0, 1};
        return;
    }
    // Takes a copy, as name only views the input field's own text.
    userName_ = name;
    txtMessage_->text = Tr("登陆成功");
    txtMessage_->color = Color{0, 0, 1, 1};
    Start(HideSoon());
}

Routine UserHandler_2048::HideSoon() {
    co_await RealSeconds(kHideAfterLogin);
    HideLoginDialog();
}

void DialogDrag_2048::OnCreated() {
    parentRTF_ = node().parent();
    panelRTF_ = parentRTF_.parent();
}

void DialogDrag_2048::OnPress(const PointerEvent& event) {
    originalLocalPosition_ = parentRTF_.anchoredPosition();
    originalPointerPosition_ = ScreenToLocal(panelRTF_, event.position);
}

void DialogDrag_2048::OnDrag(const PointerEvent& event) {
    const Vec2 local = ScreenToLocal(panelRTF_, event.position);
    // Measured from the press, not from the last event, so no error adds up and the dialog rejoins
    // the finger after being held at an edge. Pressed at x 10 and now at 35, it stands 25 right of
    // its start.
    parentRTF_.At(originalLocalPosition_ + (local - originalPointerPosition_));
    Limit();
}

void DialogDrag_2048::Limit() {
    const Rect panel = panelRTF_.rect(), dialog = parentRTF_.rect();
    // How far the dialog may move each way. If the panel runs from -960 to 960 and the dialog from
    // -380 to 380, x stays between -580 and 580.
    const Vec2 leftSpace = panel.min - dialog.min, rightSpace = panel.max() - dialog.max();
    Vec2 at = parentRTF_.anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (at[axis] < leftSpace[axis])
            at[axis] = leftSpace[axis];
        else if (at[axis] > rightSpace[axis])
            at[axis] = rightSpace[axis];
    }
    parentRTF_.At(at);
}

// The game's own end panel.

void GameOverController_2048::OnStarted() {
    canvasVector_ = node().parent().position();
    oldPosition_ = node().position();
    mainScore_ = Screen().GetUIByName("PanelMain", "TextScore").Get<Text>();
    overScore_ = Screen().GetUIByName("PanelOver", "TextScore").Get<Text>();
    saveScoreButton_ = UIManager_2048::GetUIByName(node(), "ButtonSave");
    saveScoreButton_.Get<Button>().onClick.Add([this] { OnClick_SaveScore(); });
}

void GameOverController_2048::Display() {
    Screen().play().GameOver(kit::Outcome::Ended, "游戏结束");
    // Each display offers saving anew; OnClick_SaveScore takes the offer back after one press.
    saveScoreButton_.Get<Button>().interactable = true;
    overScore_->text = mainScore_->text;
    // It comes to rest on its parent, which may have moved since: beside the frame's card.
    canvasVector_ = node().parent().position();
    Tween::KillAll(node());
    Tween(node()).Move(canvasVector_, kSlideSeconds).With(Ease::InOutBounce).Unscaled();
}

void GameOverController_2048::Hide() {
    Tween::KillAll(node());
    Tween(node()).Move(oldPosition_, kSlideSeconds).With(Ease::InOutBounce).Unscaled();
}

void GameOverController_2048::Restart() {
    Screen().play().Replay();
    Hide();
    Screen().gameController->Restart();
}

void GameOverController_2048::OnClick_SaveScore() {
    uhScript->DisplayLogin(mainScore_->text);
    saveScoreButton_.Get<Button>().interactable = false;
}

// The ranking.

void RankingManager_2048::OnCreated() {
    contentTF_ = UIManager_2048::GetUIByName(node(), "PanelContent");
    rankingOldPosition_ = node().localPosition();
    // The entries are static and outlive the node, so they are emptied first; otherwise a second
    // scene would add the ten built-in ones again.
    messageArray_ = {};
    index_ = 0;
    LoadMessage();
}

void RankingManager_2048::LoadMessage() {
    for (const RankMessage_2048& message : kBuiltIn) AddMessage(message);
}

void RankingManager_2048::AddMessage(RankMessage_2048 msg) {
    // Once all 100 slots are used, a further entry is dropped without notice.
    if (index_ < kSlots) messageArray_[index_++] = std::move(msg);
}

void RankingManager_2048::Sort() {
    for (int pass = 0; pass < kSlots - 1; ++pass)
        for (int i = 0; i < kSlots - 1; ++i) {
            auto &earlier = messageArray_[i], &later = messageArray_[i + 1];
            if (!later) continue;
            // Only a strictly higher score moves up, so the two built-in entries of 820 stay in
            // their order. A filled slot also passes an empty one, which gathers the empty slots
            // at the end.
            if (!earlier || later->Score > earlier->Score) std::swap(earlier, later);
        }
}

void RankingManager_2048::DeleteAllMessage() {
    for (const Node child : contentTF_.children()) child.Destroy();
}

void RankingManager_2048::DisplayMessage() {
    DeleteAllMessage();
    Sort();
    // The first empty slot ends the list, which is right only because Sort has moved the filled
    // ones to the front.
    for (int slot = 0; slot < kSlots && messageArray_[slot]; ++slot) {
        const Node shown = Node::Instantiate(row, contentTF_);
        shown.SetLocalPosition(Vec3{0}).SetScale(1);
        shown.Get<RankingElement_2048>().Init(std::to_string(slot + 1), messageArray_[slot]->LoginId,
                                              std::to_string(messageArray_[slot]->Score));
    }
    RebuildLayout(contentTF_);
}

void RankingManager_2048::DisplayRanking() {
    DisplayMessage();
    Tween::KillAll(node());
    // The time follows the distance: from 1600 below it takes 3.2 s, and a ranking caught halfway
    // takes less.
    const float distance = glm::length(node().localPosition());
    Tween(node()).MoveLocal(Vec3{0}, distance / kRankingSpeed).With(Ease::OutExpo).Unscaled();
}

void RankingManager_2048::HideRanking() {
    Tween::KillAll(node());
    Tween(node()).MoveLocal(rankingOldPosition_, kSlideSeconds).With(Ease::OutExpo).Unscaled();
}

void RankingElement_2048::OnCreated() {
    txtNumber_ = node().Find("TextNumber").Get<Text>();
    txtLoginId_ = node().Find("TextLoginId").Get<Text>();
    txtScore_ = node().Find("TextScore").Get<Text>();
}

void RankingElement_2048::Init(std::string_view number, std::string_view loginId, std::string_view score) {
    txtNumber_->text = number;
    txtLoginId_->text = loginId;
    txtScore_->text = score;
}

}  // namespace orvanta::tiles_2048
