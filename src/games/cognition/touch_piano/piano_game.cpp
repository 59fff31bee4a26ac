/*
 * Turns key presses into notes and keeps the scrolling view of the keyboard. Every call that plays
 * or stops a note goes through Voices(), which first hands over the current settings, so a change
 * of sustain or volume counts from the next call. Every change of view goes through ShowFrom,
 * which clamps it and moves strip and map window together.
 */
#include "piano_game.h"

#include "engine/base/math.h"
#include "engine/scene/input.h"

namespace orvanta::touch_piano {
namespace {

constexpr Color kPressedWhite = Color::Hex(0xBFE3FF), kPressedBlack = Color::Hex(0x5B6BB5);
constexpr float kScrollSeconds = 0.3f, kPressDepth = 10;

}  // namespace

void PianoTouchScript1::OnStarted() {
    // The frame shows with no slot, and training time counts while the child plays.
    play_.Begin(node(), canvas);
    voices_ = node().Child("Voices").Add<kit::PianoVoices>();
    voices_->instrument = Instrument1;
    voices_->Build();
    playedSound.fill(false);
    CurrentVol = Vol1;
    OctaveOffset = Inst1Offset;
    TransposeOffset = 0;
}

kit::PianoVoices& PianoTouchScript1::Voices() {
    voices_->sustain = sustain;
    voices_->offset = OctaveOffset + TransposeOffset;
    voices_->currentVol = CurrentVol;
    voices_->noteOffVol = NoteOffVol;
    return *voices_;
}

void PianoTouchScript1::OnPointDown(int index) {
    if (index < 0 || index >= kit::kPianoKeys || !voices_) return;
    Voices().Press(index);
}

void PianoTouchScript1::OnPointUp() { MouseUpMethod(); }

void PianoTouchScript1::MouseUpMethod() {
    playedSound.fill(false);
    Voices().Release();
}

void PianoTouchScript1::OnFrame() {
    // With nothing on the screen no key is held, and without sustain nothing rings.
    if (!voices_ || Input().PointerHeld() || !Input().touches().empty()) return;
    playedSound.fill(false);
    if (!sustain) Voices().SilenceAll();
}

void PianoKeyboard::OnStarted() {
    // Counts whole keys only, and before ShowFrom, which needs the count to clamp: 1440 units hold
    // 11 keys, 1920 hold 15.
    shown_ = std::max(1, static_cast<int>(viewWidth() / kWhiteWidth));
    ShowFrom(kFirstShown);
    strip.At(-first_ * kWhiteWidth + (viewWidth() - shown_ * kWhiteWidth) / 2, strip.anchoredPosition().y);
}

float PianoKeyboard::viewWidth() const { return node().size().x; }

void PianoKeyboard::Scroll(int octaves) { ShowFrom(first_ + octaves * kOctave); }

void PianoKeyboard::ShowFrom(int firstWhite) {
    // The view's first key changes at once while the strip takes 0.3 seconds to get there, so
    // InView can be true of a key still sliding in.
    first_ = ClampView(firstWhite, shown_);
    // What the whole keys leave over is split between both sides: 1440 - 11 * 128 = 32 gives a
    // margin of 16.
    const float margin = (viewWidth() - shown_ * kWhiteWidth) / 2;
    Tween(strip).MoveX(margin - first_ * kWhiteWidth, kScrollSeconds).With(Ease::OutCubic);
    const float mapKey = map.size().x / kit::kWhitePianoKeys;
    Tween(mapWindow).MoveX(first_ * mapKey, kScrollSeconds).With(Ease::OutCubic);
    mapWindow.Size({shown_ * mapKey, mapWindow.sizeDelta().y});
}

void PianoKeyboard::ShowAround(float fraction) { ShowFrom(RoundToInt(fraction * kit::kWhitePianoKeys) - shown_ / 2); }

bool PianoKeyboard::InView(int key) const {
    const float centre = KeyCentre(key);
    // Both bounds are strict, so a black key whose centre lies on the view's edge, half cut off,
    // does not count.
    return centre > first_ && centre < first_ + shown_;
}

void PianoKeyboard::Light(int key, bool pressed) {
    const bool white = key < kit::kWhitePianoKeys;
    auto& image = keys[key].Get<Image>();
    image.color = pressed ? (white ? kPressedWhite : kPressedBlack) : palette::kWhite;
    const Node face = keys[key];
    Tween(face).MoveY(pressed ? -kPressDepth : 0, 0.06f).With(Ease::OutCubic);
}

}  // namespace orvanta::touch_piano
