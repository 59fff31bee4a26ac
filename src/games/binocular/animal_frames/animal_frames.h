#pragma once

#include "games/kit/simultaneous.h"

namespace orvanta::tss_002 {

/// An animal that the right eye sees walks past; the patient catches it in a frame that the left eye sees.
class ktdw : public kit::SimultaneousGame {
public:
    static inline Ref<ktdw> Instance;

    /// Animals and their frames, in pairs. The last pair is never drawn.
    std::vector<Template> animalList, coopList;
    Node winImg, loseImg;
    /// The animal's, in units per second.
    float speed = 1.5f;

    /// The animal is inside the frame.
    bool isTrigger = false;
    /// The buttons on the screen.
    bool IsButtonDownClick = false, isBtnLeftPress = false, isBtnRightPress = false;

    Node animal() const { return animal_; }
    Node coop() const { return coop_; }

private:
    void OnCreated() override { Instance = this; }
    void OnStarted() override;
    void OnFrame() override;

    void NextPair();
    void InstantiateAnimalAndCoop(int index);
    void Win();
    void Loser();

    Node animal_, coop_;
    /// The score above which the animal speeds up next.
    int level_ = 10;
};

}  // namespace orvanta::tss_002
