#pragma once

#include "cell.h"
#include "games/kit/play.h"

namespace orvanta::picture_memory {

/// Shows the pictures, covers them, and then asks for them one by one.
class MemoryTrainingGameManager : public Component {
public:
    Ref<Canvas> canvas;
    Node grid;
    /// The fills of the two time bars. The track of each is its parent.
    Node memoryScheduleObj, gameScheduleObj;
    /// What the hint board shows while the pictures are being learnt.
    Node memoriseSign;
    Ref<Image> hintImage;
    Ref<Text> hintText2, keyHintText;
    Node keyHintBtn;

    /// Spends keys to open a right cell.
    void UseHint();

private:
    void OnStarted() override;

    const LevelInfoData& level() const { return levels_[currentLevel_]; }
    Asset<Sprite> PictureOf(int key) const;
    /// The first covered cell that holds the picture asked for; null when all are found.
    CharacterItem* NextToFind() const;

    void InitLevel();
    void MakeCells();
    void ShowKeys();
    void ShowPhase(bool finding);
    Routine StartGame();
    void SelectCharacter(CharacterItem& cell);
    void EndLevel(bool won);
    Routine ShowResult(bool won, int best);

    std::vector<const char*> pictures_{std::begin(kPictures), std::end(kPictures)};
    std::vector<Ref<CharacterItem>> cells_;
    RoutineHandle phases_;
    bool finding_ = false;
    int selectKey_ = 0;
    size_t currentLevel_ = 0;
    kit::Play play_;
    std::vector<LevelInfoData> levels_;
    int hintKeyCount_ = 3;
};

}  // namespace orvanta::picture_memory
