/*
 * Runs a memory game in rounds: StartLevel draws shapes and shows them, Remember counts down by
 * the second, Search hides them and scatters candidates to tap, and matching judges a tap. Finding
 * the last shape leads back to StartLevel; a wrong tap or a spent search clock ends the game. The
 * shape's name links the steps, since sprites, candidates and correct_ all carry it. The clock
 * must be stopped when a search ends early, or it would still report a loss.
 */
#include "memory_game.h"

#include "games/kit/feedback.h"

namespace orvanta::shape_memory {
namespace {

/// The longer side of a shape to remember.
constexpr float kShownSide = 400, kShownPitch = 440;
constexpr int kFewestCountdown = 3;

}  // namespace

void DaoJiSHi::StartDaoJiShi(int seconds) {
    index = seconds < kFewestCountdown + 1 ? kFewestCountdown : seconds;
    isStart = true;
    timer = 1;
    text->text = std::to_string(index);
}

void DaoJiSHi::EndDaoJiShi() {
    isStart = false;
    timer = 1;
    text->text.clear();
    group->alpha = 1;
}

// The timer runs from 1 to 0 and doubles as the opacity. Started at 30, the count calls onEnd when
// its thirtieth step takes index from 1 to 0. EndDaoJiShi runs first, so isStart is already false
// and onEnd comes once per count.
void DaoJiSHi::OnFrame() {
    if (!isStart) return;
    text->text = std::to_string(index);
    timer -= Time::delta();
    group->alpha = Clamp01(timer);
    if (timer > 0) return;
    timer = 1;
    if (index > 0) text->text = std::to_string(--index);
    if (index > 0) return;
    EndDaoJiShi();
    if (onEnd) onEnd();
}

void UIManager::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgaudio->Stop(); });
    countdown->onEnd = [this] { play_.GameOver(kit::Outcome::Lost, "游戏结束"); };
    play_.SetLevel(progress_.level);
    StartLevel();
}

void UIManager::StartLevel() {
    levelText->text = Tr("第{}关", progress_.level);
    chosen_ = ChooseShapes(progress_.difficulty(), static_cast<int>(m_enemy.size()), Random());
    correct_.clear();
    // Centres the row on x = 0: four shapes start at -(4 - 1) * 440 / 2 = -660 and stand at -660,
    // -220, 220 and 660.
    const float firstX = -(std::ssize(chosen_) - 1) * kShownPitch / 2;
    // Each shape goes to the slot of its place in the drawn order.
    for (int slot = 0; slot < std::ssize(currentImgs); ++slot) {
        Image& image = *currentImgs[slot];
        const bool shown = slot < std::ssize(chosen_);
        image.node().SetActive(shown);
        if (!shown) continue;
        const Template& shape = m_enemy[chosen_[slot]];
        correct_.push_back(shape.name());
        image.sprite = shape.name();
        image.SetNativeSize();
        const Vec2 native = image.node().sizeDelta();
        image.node().Size(native * (kShownSide / std::max(native.x, native.y))).At(firstX + slot * kShownPitch, 0);
    }
    count_ = progress_.rememberSeconds();
    Remember();
}

// Comes back through After once a second until count_ reaches 0, so a count of 5 shows five texts
// before Search.
void UIManager::Remember() {
    if (count_ <= 0) return Search();
    hint->text =
        Tr("请记住下面的图形，然后从候选图片找出该图形并点击,图片 <color=#FF0000><size=40>{}</size></color> 秒后出现",
           count_);
    After(1, [this] {
        --count_;
        Remember();
    });
}

void UIManager::Search() {
    for (const Ref<Image>& image : currentImgs) image->node().Hide();
    const float scale = progress_.candidateScale();
    for (const Candidate& candidate :
         Scatter::Of(chosen_, static_cast<int>(m_enemy.size()), progress_.instantiateCount, Random())) {
        const Template& shape = m_enemy[candidate.shape];
        const Node made = Node::Instantiate(shape, uiParent).SetName(shape.name()).At(candidate.at).SetScale(scale);
        made.Get<Button>().onClick.Add([this, made] { matching(made); });
    }
    hint->text = Tr("找到并点击与上一张相同的图片");
    countdown->StartDaoJiShi(Progress::kSearchSeconds);
}

void UIManager::DestroyCandidates() {
    for (const Node& candidate : uiParent.children()) candidate.Destroy();
}

void UIManager::matching(Node obj) {
    if (play_.over()) return;
    if (std::erase(correct_, obj.name()) > 0) {
        if (!correct_.empty()) {
            kit::PlayEffect("sfx/ding");
            // Hidden, it takes no second tap, which would count as wrong now that its name has
            // left correct_.
            obj.Hide();
            return;
        }
        kit::PlayEffect("sfx/correct");
        hint->text = Tr("恭喜你，找到啦！");
        count_ = 5;
        progress_.Passed();
        score->text = Tr("得分 {}", progress_.scoreCount);
        play_.SetScore(progress_.scoreCount);
        play_.SetLevel(progress_.level);
        DestroyCandidates();
        countdown->EndDaoJiShi();
        return StartLevel();
    }
    // The wrong sound plays at the user's effects volume, as every other.
    kit::PlayEffect("sfx/wrong");
    DestroyCandidates();
    count_ = 5;
    correct_.clear();
    hint->text = Tr("很遗憾，没找到，请重新寻找！");
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
    // Without this the clock would run on and call GameOver again.
    countdown->EndDaoJiShi();
}

}  // namespace orvanta::shape_memory
