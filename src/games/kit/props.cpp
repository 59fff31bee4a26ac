/*
 * Does the work of small components that each act on the object carrying them and never call one
 * another. Movement and fading advance in the frame hook by the time the frame took, so their pace
 * does not hang on the frame rate. The fade idles until one of its flags is raised, and lowers
 * both when it is through.
 */
#include "games/kit/props.h"

#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"
#include "games/kit/game.h"
#include "treatment/scene_manager.h"

namespace orvanta::kit {

void SoundPlayer::SoundPlay(int Sound_Number) {
    auto& source = node().GetOrAdd<AudioSource>();
    source.volume = Edata::GetFloat("Sound_Sound", 0);
    source.Play(Sound.at(Sound_Number));
}

void SceneChanger::OnPointerDown(const PointerEvent&) { SceneManager::LoadScene(SceneName); }

void MouseChange::OnFrame() {
    if (Input().KeyDown(Key::A)) ShowCursor(cursorTexture1);
    if (Input().KeyDown(Key::S)) ShowCursor(cursorTexture2);
    node().At(ScreenToLocal(node().parent(), Input().pointer()));
}

void MouseChange::ShowCursor(const Asset<Sprite>& picture) {
    auto& image = node().GetOrAdd<Image>();
    image.sprite = picture;
    image.raycastTarget = false;
    const Vec2 size = picture->rect.size;
    // The hot spot counts down from the top, the pivot up from the bottom: {10, 5} in a 40 x 20
    // picture gives {0.25, 0.75}.
    node().Size(size).SetPivot({hotSpot.x / size.x, 1 - hotSpot.y / size.y});
    Screen::cursorVisible = false;
}

void Fade::OnFrame() {
    if (!FadeIn_ing && !FadeOut_ing) return;
    time_ += Time::delta() * (FadeIn_ing + FadeOut_ing);
    // Capped at 1, so the opacity ends exactly on 0 or `Fade_Max`; a `Fade_Time` of 0 gives 1
    // without a division.
    const float progress = time_ < Fade_Time ? time_ / Fade_Time : 1;
    node().Get<Image>().color.a = Fade_Max * (FadeOut_ing ? progress : 1 - progress);
    if (progress < 1) return;
    FadeIn_ing = FadeOut_ing = false;
    time_ = 0;
}

void Gui_Layout::PositionSetting() {
    // Relies on the enum's order, three to a row from the top: BottomLeft is 6, so column 0, row 2
    // and anchor {0, 0}.
    const int column = static_cast<int>(_positionType) % 3, row = static_cast<int>(_positionType) / 3;
    node().Anchor({column / 2.f, 1 - row / 2.f}).At(margin_x, margin_y);
}

void Enemy_frog::OnStarted() {
    if (Random().Range(0, 2) == 0) move_right = false;
    speed = Random().Range(100, 180);
    node().At(node().anchoredPosition() + Vec2{0, Random().Range(-50, 50)});
}

void Enemy_frog::OnFrame() {
    node().SetEuler({0, move_right ? 0 : 180, 0}).MoveBy(Vec2{(move_right ? speed : -speed) * Time::delta(), 0});
}

void Enemy_frog::OnTriggerEnter(const Contact& contact) {
    if (contact.name.find("LeftSideCollider") != std::string::npos) move_right = true;
    if (contact.name.find("RightSideCollider") != std::string::npos) move_right = false;
}

}  // namespace orvanta::kit
