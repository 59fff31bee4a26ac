#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "games/kit/level_file.h"
#include "games/kit/play.h"
#include "notes.h"

namespace orvanta::fingertip_piano {

/// A row of the tune: a phrase of digits, "1 3 5 6 5 3 2 3 1", of at most 16 notes.
std::string ReadPhrase(kit::LevelRow& row);

/// A falling tile: tapped, it plays the melody's next note and fades.
class Block : public Component, public PressHandler {
public:
    /// Fades a second after 0.2 s: alpha a second.
    static constexpr float kFadePerSecond = 5;

    explicit Block(E_Block kind) : e_block(kind) {}

    E_Block e_block;
    bool isClicked = false;
    /// It has made its successor.
    bool isInstanObj = false;
    float cvgValue = 1;

private:
    void OnStarted() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    void OnPointerClick(const PointerEvent&) override;

    Ref<CanvasGroup> canvasGroup;
};

/// Tiles fall one after another down six lanes, each tap on one playing the next note of a tune. A plain tile
/// scores 1 and a star 5, and each of those makes the fall a little faster; a red tile tapped, or a plain or star
/// tile let through, ends the game.
class MainAction : public Component {
public:
    /// A tile makes the next when its top has come down to this height in "Block".
    static constexpr float kSpawnHeight = 300;
    /// Canvas units to a world unit, in which the speed is counted.
    static constexpr float kUnitsPerWorldUnit = 100;

    Ref<Canvas> canvas;
    /// The lanes' spawn points, above the screen, and the parent of every tile.
    Node initPoint, blocks;
    /// Hidden in visual stimulation, so that the gratings show.
    Node gameBg;
    /// One template a kind, in the order of `E_Block`.
    std::array<Template, 3> templates;
    Ref<AudioSource> bg;

    static MainAction* instance;

    /// A tile in a random lane: `index` 1 makes a plain one, 0 draws the kind.
    Node InstantiaBlock(int index);
    void PlayYinJie();
    void ScoreAdd(int points);
    void GameOver();

    const Run& run() const { return run_; }
    /// The lowest height that a tile's top reaches on the screen, in "Block".
    float bottom() const { return -blocks.size().y / 2; }

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnDestroyed() override;

    friend class Block;
    Run run_;
    std::optional<Melody> melody_;
    kit::Play play_;
};

}  // namespace orvanta::fingertip_piano
