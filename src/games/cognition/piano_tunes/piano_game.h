#pragma once

#include "games/kit/game.h"
#include "games/kit/piano_voices.h"
#include "games/kit/play.h"
#include "tune.h"

namespace orvanta::piano_tunes {

/// A piano of twelve keys. In the challenge mode it plays a tune, lighting each key as it sounds, and the child
/// presses the same keys in the same order; a trial without a wrong key raises the level, and each level adds a
/// note. In the free mode the keys just play.
class PianoTouchScript : public Component {
public:
    Ref<Canvas> canvas;
    /// The mode button's label: the name of the mode in play.
    Ref<Text> startBtnText;
    Node modeButton;
    /// "Your turn", shown for a second when the demonstration ends.
    Node hintGameObj;
    /// A to G, and A+ to E+.
    std::vector<Node> whiteKeys, blackKeys;
    Asset<AudioClip> Instrument1;
    int OctaveOffset = 0, TransposeOffset = 0;
    float Vol1 = 0.4f;
    bool sustain = true;

    void OnPointWhiteDown(const std::string& key);
    void OnPointDownBlack(const std::string& key);
    void OnPointUp();
    void ChangeModelGame();
    void StartGame();

    int hardLevel() const { return hardLevel_; }
    bool isStartOnClick() const { return isStartOnClick_; }
    bool isLianXiModel() const { return isLianXiModel_; }
    const Trial& trial() const { return trial_; }
    int randomKey() const { return randomKey_; }
    /// The two voices of an 88-key piano's slot.
    AudioSource& Voice(int slot, int which) const { return voices_->voice(slot, which); }
    /// The colour that a white key lights with.
    Color LitColor(int key) const { return colors_.at(key); }

private:
    void OnStarted() override;

    void AutoplayMusic(int next);
    void WhiteKey(const std::string& key);
    void BlackKey(const std::string& key);
    void Light(Node key, Color color);
    void OnPointDown(int index, const std::string& keyYinFu);
    void ShowScore();
    void GameOver();
    kit::PianoVoices& Voices();

    Ref<kit::PianoVoices> voices_;
    std::array<Color, 7> colors_{};
    float CurrentVol = 0, NoteOffVol = 0;
    int randomKey_ = 0;
    int hardLevel_ = 1;
    bool isStartOnClick_ = false, isLianXiModel_ = false;
    Trial trial_;
    kit::Play play_;
};

}  // namespace orvanta::piano_tunes
