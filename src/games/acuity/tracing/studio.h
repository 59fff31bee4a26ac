#pragma once

#include "drawing_canvas.h"
#include "games/kit/dot_line.h"
#include "games/kit/figure_trace.h"
#include "games/kit/game.h"
#include "outline.h"

namespace orvanta::tracing {

/// Shows the chosen picture, and gives each stroke to the tool in hand.
class Studio : public Component {
public:
    enum class Tool { Trace, Line, Paint };
    /// The difficult one has no coloured pens.
    enum class Model { Easy, Difficulty };

    struct Picture {
        Outline outline;
        Node dots;
        /// Holds its tracings.
        Node strokes;
        kit::FigureTrace judge;
    };

    std::vector<Picture> pictures;
    Ref<Canvas> pictureCanvas, paintCanvas;
    Ref<DrawingCanvas> drawingCanvas;
    /// Holds the coloured lines.
    Node lineLayer;
    Node chosePictureImg, pens, winImg, loseImg;
    Ref<Button> traceButton;
    /// Stands in for the pointer while that is over the paper.
    Ref<Image> cursor;

    Model model = Model::Easy;
    Tool tool = Tool::Trace;
    /// Of the next coloured line; the width is in world units.
    Color paintColor = colors::kRed;
    float paintSize = 0.1f;

    void OnClickPicture(int index);
    /// The paper is pressed. The stroke lasts until the pointer is lifted.
    void BeginStroke();
    void ShowCursor(bool shown);
    /// Wipes the paint and the coloured lines.
    void Clear();

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void BeginLine(Node parent, Color color, float width, float step);
    void ContinueStroke(Vec2 to);
    void ShowVerdict();
    Picture& picture() { return pictures[index_]; }

    int index_ = 0;
    /// Where the pointer last was, during a stroke.
    std::optional<Vec2> last_;
    Ref<kit::DotLine> line_;
};

}  // namespace orvanta::tracing
