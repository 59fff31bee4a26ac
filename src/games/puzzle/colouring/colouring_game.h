#pragma once

#include "engine/ui/image.h"
#include "games/kit/game.h"
#include "games/kit/paint_sheet.h"
#include "games/kit/play.h"
#include "pictures.h"
#include "rules.h"

namespace orvanta::colouring {

/// Picks a picture from the level panel, colours its parts with the kit's tools and checks it: a picture with no
/// white part left scores, opens the next one and brings the panel back. Each picture has a minute.
class ColouringGame : public Component {
public:
    enum class Tool { Fill, Brush, Stamp };

    struct Sheet {
        Picture picture;
        /// Holds one image per part, in the picture's order.
        Node node;
    };

    std::vector<Sheet> pictures;
    /// The pictures' canvas, which the stage takes, and the brush layer's over it.
    Ref<Canvas> canvas, drawingCanvas;
    Ref<kit::PaintSheet> drawing;
    /// Holds the pictures; zooming scales it and the drawing layer together.
    Node stage;
    Node levelImg, currentNext, noNextImg, trashDialog;
    /// The level buttons, named by their position from 0.
    std::vector<Node> levelButtons;
    Ref<Text> timeText, scoreText;

    Tool tool = Tool::Fill;
    Color fillColor = Color::Hex(0xF2545B);

    // The game's state.
    bool currentFinal = false;
    int timeCount = kPictureSeconds;
    bool istime = false;
    int scoreCount = 0;
    /// The 1-based number of the picture being coloured.
    int currentLevel = 0;
    CheckButton checkButton;

    bool celebrating() const { return celebrating_; }
    const Sheet* shown() const { return shown_ < 0 ? nullptr : &pictures[shown_]; }
    Image& PartImage(int part) const { return pictures[shown_].node.ChildAt(part).Get<Image>(); }
    /// In screen points.
    Vec2 ScreenPoint(Vec2 pictureUnits) const;

    void OnClickLevel(int index);
    void ClickLockBtn();
    void NextButtonClickEvent();
    void ButtonFUN();
    /// A press on the paper: a fill of the part under it, or a brush line or stamp that lasts until it is let go.
    void BeginStroke();
    void Undo();
    void Redo();
    /// Every part white again and the brush layer wiped.
    void ClearPicture();
    void Zoom(float step);
    void ResetZoom();
    void ShowLevelPanel();

private:
    void OnStarted() override;
    void OnFrame() override;
    Routine Timer();
    Routine Celebrate();
    void LoadShapoe(int index);
    void Fill(int part, Color to, bool fade);
    void ShowTime();

    kit::Play play_;
    History history_;
    int shown_ = -1;
    bool celebrating_ = false;
    float zoom_ = 1;
    std::optional<Vec2> last_;
};

}  // namespace orvanta::colouring
