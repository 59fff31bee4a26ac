#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "treatment/scene_info.h"

namespace orvanta {

class Dropdown;
class ScrollView;

/// Cycles of divergence to cycles of convergence, as the offline edition offers them.
struct VergenceRatio {
    int divergence, convergence;
};
inline constexpr VergenceRatio kVergenceRatios[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 3}, {1, 2}, {1, 0}};

/// The game list: one tile for each game of the present stage, scrolled sideways.
class Lobby2 : public Component {
public:
    Ref<ScrollView> ScrollRect;
    /// A ribbon with the child "Text".
    Node heading;
    /// Holds the two arrow buttons.
    Node arrows;
    Node btnLeft, btnRight;
    /// The offline edition's choices, each on a card of its own.
    Ref<Dropdown> dropdownEyeValue, dropdownBLValue;
    Template unitProto;

    /// The tiles of the present stage, and those of the check-only mode. Each list is built at its first showing.
    void ShowScences();
    void ShowScencesCheck();
    std::vector<Node> CurrentGameList() const;
    void ScrollToStart() const;

    /// An arrow scrolls while it is held; a press that is let go before the list has moved a page still turns one.
    void BtnLeftDown() { Press(isScrollLeft_); }
    void BtnLeftUp() { Release(isScrollLeft_, +1); }
    void BtnRightDown() { Press(isScrollRight_); }
    void BtnRightUp() { Release(isScrollRight_, -1); }

    void ShowChoicesOfStage() const;
    void OnEyeValueChange() const;
    void OnBLValueChange() const;

    /// Announces the glasses to wear or the eye to cover, when that is due.
    static void TipsEyeRule2();
    static void PlayTipAudio();

private:
    static constexpr int kCheckList = kStageCount;

    void OnEnabled() override { ShowArrows(); }
    void OnFrame() override;
    void OnDisabled() override {
        isScrollLeft_ = isScrollRight_ = false;
        glideTo_.reset();
    }

    void Press(bool& held);
    /// `sign` is the direction in which the content moves: +1 for the left arrow.
    void Release(bool& held, float sign);
    /// A screen of tiles, less one, so that the last tile of a page is the first of the next.
    float Page() const;

    void ShowSceneList(int list, const std::vector<SceneInfo>& scenes);
    std::vector<Node> BuildTiles(const std::vector<SceneInfo>& scenes) const;
    void ShowArrows();
    /// Fades out the tiles that the viewport's edges or the time card would cut, until they are scrolled clear; a step
    /// of 1 completes the fade at once.
    void FadeCutTiles(float step) const;
    /// How far the content can move to the left.
    float Travel() const;

    /// By stage, and then the check list.
    std::array<std::optional<std::vector<Node>>, kStageCount + 1> tiles_;
    bool isScrollLeft_ = false, isScrollRight_ = false;
    /// Where the content stood when an arrow was pressed, and where a short press carries it.
    float pressedAt_ = 0;
    std::optional<float> glideTo_;
};

Lobby2& BuildGameList(Node root);

}  // namespace orvanta
