#pragma once

#include "games/kit/game.h"
#include "games/kit/level_file.h"

namespace orvanta::Games_tss_008 {

/// An outline is the picture's name and its dots, "x,y" in the picture's pixels from the top left.
struct Outline {
    std::string name;
    std::vector<Vec2> dots;
};

/// "name x,y x,y ...": three dots at least, and at most as many as an outline holds star by star.
Outline ReadOutline(kit::LevelRow& row);

/// The picture that an outline reveals.
inline std::string PictureOf(const Outline& outline) { return "picture_" + outline.name; }

inline std::vector<std::string> PicturesOf(const Outline& outline) { return {PictureOf(outline)}; }

/// Makes its object's image twinkle. A dot waits for its click for as long as this is live.
class Twinkle : public Component {
    void OnFrame() override;
};

/// Shows a picture's dots one by one; when all are clicked, the picture appears and joins the finished ones.
class MainAction : public Component {
public:
    /// The pictures not yet played. Each has the children "PointGroup", "BgImage" and "MovePoint", and "Lines", where
    /// the outline is drawn between lit neighbours.
    std::vector<Node> gameSceneGroup;
    Node helpTips;

    /// `star` is the clickable child of a dot.
    void PointClick(Node star);

private:
    static constexpr float kFullScore = 1800;

    void OnStarted() override;
    void OnFrame() override;

    void SelectGameScene();
    void DisplayPoint();
    /// Joins `dot` to those of its neighbours on the outline that are lit.
    void JoinLitNeighbours(Node dot) const;
    void PutPictureAway() const;
    Routine EndPicture();

    Node pointGroup_, bgImage_, movePoint_, lines_;
    std::vector<Node> unclicked_;
    /// What the current picture can still bring; it falls by one a second.
    float score_max_ = kFullScore;
};

}  // namespace orvanta::Games_tss_008
