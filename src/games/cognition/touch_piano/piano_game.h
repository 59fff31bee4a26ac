#pragma once

#include <array>

#include "games/kit/game.h"
#include "games/kit/piano_voices.h"
#include "games/kit/play.h"
#include "keyboard.h"

namespace orvanta::touch_piano {

/// The free piano's sound: every key press sounds the key's note from one sample, shifted in pitch. There is no score,
/// no end and nothing kept.
class PianoTouchScript1 : public Component {
public:
    bool sustain = true;
    Asset<AudioClip> Instrument1;
    /// Semitones that bring the sample to the key's note; copied into `OctaveOffset` at start.
    int Inst1Offset = -22;
    float Vol1 = 0.4f;
    int OctaveOffset = 0, TransposeOffset = 0;
    float CurrentVol = 0, NoteOffVol = 0;
    /// The key is held by a finger or the pointer.
    std::array<bool, kit::kPianoKeys> playedSound{};
    Ref<Canvas> canvas;

    /// The key (0 to 87) is pressed.
    void OnPointDown(int index);
    /// A key is let go.
    void OnPointUp();
    void MouseUpMethod();

    const kit::PianoVoices& voices() const { return *voices_; }

private:
    void OnStarted() override;
    void OnFrame() override;
    /// The voices take the settings as they stand.
    kit::PianoVoices& Voices();

    Ref<kit::PianoVoices> voices_;
    kit::Play play_;
};

/// The 88 keys on a strip that scrolls an octave at a time, with a map of the whole keyboard that shows where the view
/// lies and takes the view where it is tapped.
class PianoKeyboard : public Component {
public:
    Node strip, map, mapWindow;
    std::array<Node, kit::kPianoKeys> keys;

    void Scroll(int octaves);
    void ShowFrom(int firstWhite);
    /// Centres the view on the map's point, 0 to 1 from its left.
    void ShowAround(float fraction);
    void Light(int key, bool pressed);

    int first() const { return first_; }
    int shown() const { return shown_; }
    /// Whether a key lies wholly in the view.
    bool InView(int key) const;

private:
    void OnStarted() override;
    float viewWidth() const;

    int first_ = 0, shown_ = 0;
};

}  // namespace orvanta::touch_piano
