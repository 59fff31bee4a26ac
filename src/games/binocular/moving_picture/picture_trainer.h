#pragma once

#include "games/kit/game.h"

namespace orvanta::moving_picture {

/// The vergence trainer parts a picture's two copies and joins them again; the patient tells when one has become two.
/// How the pair is drawn is up to the derived class.
class PictureTrainer : public Component {
public:
    explicit PictureTrainer(float size);

    std::vector<Asset<Sprite>> bgs, fronts;
    Ref<Toggle> toggleStart;
    /// The pickers of the background and of the picture.
    Node bgImg, qgImg;
    /// The picture's size, which changes while a size button is held.
    float scaler;
    bool isDoingBigger = false, isDoingSmaller = false;

    virtual MoveManager& move() const = 0;

    /// Starts the automatic cycle afresh.
    void BtnSanKaiJiHeClick();
    /// The offset reached becomes the new limit.
    void SmalieClick();
    void ToogleStartValueChanged(bool on) const;

    /// Open or close a picker; opening one closes the other.
    void BgBtn() const;
    void QgBtn() const;
    void GetBg(int index);
    void GetSprite(int index);

protected:
    static void ShowFrame();
    /// By -1, 0 or 1 times the usual rate.
    void Resize(int direction);

private:
    virtual void ShowBackground(const Asset<Sprite>& sprite) = 0;
    virtual void ShowPicture(const Asset<Sprite>& sprite) = 0;
    void OnLateFrame() override;

    /// Seconds of training between two spoken tips, and since the last.
    float tips_time_ = 30, tips_time_curr_ = 0;
};

/// Draws through the stereo rig, and drives the stage's vergence trainer.
class TuXiang3DYDManager : public PictureTrainer {
public:
    TuXiang3DYDManager() : PictureTrainer(0.8f) {}

    Ref<Image> icon, bg;

    MoveManager& move() const override { return *QZController::Instance->move; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void ShowBackground(const Asset<Sprite>& sprite) override { bg->sprite = sprite; }
    void ShowPicture(const Asset<Sprite>& sprite) override { icon->sprite = sprite; }
};

}  // namespace orvanta::moving_picture
