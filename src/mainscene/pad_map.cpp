/*
 * Makes the stops that the gamepad's focus can rest on in the main screen and links them into
 * rows. `InitJoyStickMap` runs first and once, and builds the lasting stops; those of the game
 * tiles are made anew whenever the game list is linked. At a change of state the main scene calls
 * `ResetStick` to claim the action slots, and `LinekJoyStickMap` once the panels are filled. Both
 * go by `MainScene::toState`, so the pair must be written before either is called.
 */
#include "mainscene/pad_map.h"

#include "core/gamepad/joystick_watcher.h"
#include "core/look/widgets.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/input.h"
#include "mainscene/game_list/game_list.h"
#include "mainscene/game_list/game_tile.h"
#include "mainscene/lobby/train_type.h"
#include "mainscene/lobby/training_lobby.h"
#include "mainscene/login/login_form.h"
#include "mainscene/top_bar/top_bar.h"

namespace orvanta {
namespace {

using Action = JoystickMapAction::Action;
using Stop = JoystickMapAction::Ptr;
enum class Ends { Open, Joined };

/// A box keeps the gamepad from the screen behind it, as it does a finger. A game entered from behind the sync box
/// would cut the last one's upload short.
Action Unobstructed(Action action) {
    // The test is made at the press, not when the stop is built, so stops need no relinking when a
    // box opens or closes.
    return [action = std::move(action)] {
        if (!Modal::AnyShown()) action();
    };
}

/// A stop whose A presses the object's button.
Stop ButtonStop(Node button) {
    return JoystickMapAction::Init({}, {}, Unobstructed([button] { button.Get<Button>().onClick(); }), button);
}

// In a joined row of A, B and C, left of A is C and right of C is A; an open row has null there. A
// joined row of one leads to itself, and an empty row links nothing.
void LinkRow(const std::vector<Stop>& row, Ends ends, const Stop& above, const Stop& below) {
    const bool ring = ends == Ends::Joined;
    for (size_t i = 0; i < row.size(); ++i) {
        row[i]->left = i > 0 ? row[i - 1] : ring ? row.back() : nullptr;
        row[i]->right = i + 1 < row.size() ? row[i + 1] : ring ? row.front() : nullptr;
        row[i]->up = above;
        row[i]->down = below;
    }
}

/// Unlike a move, this selects nothing: the chosen training type stays as it is.
void PlaceFocus(const Stop& stop) {
    // `stop` must not be null, so callers fall back on the top bar when their row is empty. As no
    // selection runs, the A slot is filled by hand.
    JoystickMapAction::currNode = stop;
    JoystickMapAction::prevNode = nullptr;
    JoystickWatcher::OnADown = stop->OnADown;
}

}  // namespace

void MainPadMap::InitJoyStickMap() {
    const Top& top = *scene_->top;
    // The order must match `BarButton`, whose values `LinkBar` uses as indices into `bar_`.
    for (Node button : {top.btnLogout, top.btnNotice, top.btnWeb, top.btnHelp, top.btnSetting, top.btnClose})
        bar_.push_back(ButtonStop(button));

    goTrain_ = ButtonStop(scene_->lobby1->btnGoTrain);
    // One stop for each child, hidden or not, so that `types_[i]` belongs to child i in
    // `LinkLobby`. The choice is made by moving onto the stop, not by pressing A.
    for (Node button : scene_->lobby1->trainTypeButton.children()) {
        const Action choose = Unobstructed([button] { button.Get<TrainType>().TrainTypeChange(); });
        types_.push_back(JoystickMapAction::Init(choose, {}, {}));
    }

    signIn_ = JoystickMapAction::Init({}, {}, Unobstructed([form = scene_->login] { form->OnLoginClick(); }));

    const Ref<Lobby2> list = scene_->lobby2;
    arrows_ = {JoystickMapAction::Init({}, {}, Unobstructed([list] { list->BtnLeftDown(); }), list->btnLeft),
               JoystickMapAction::Init({}, {}, Unobstructed([list] { list->BtnRightDown(); }), list->btnRight)};
    // A release is passed on even behind a box; otherwise an arrow held while one opens would stay
    // pressed.
    arrows_[0]->OnAUp = [list] { list->BtnLeftUp(); };
    arrows_[1]->OnAUp = [list] { list->BtnRightUp(); };
}

void MainPadMap::ResetStick() {
    JoystickWatcher::RemovAllAction();
    JoystickMapAction::BindMoves();
    const Action askToQuit = [top = scene_->top] { top->btnQuitClick(); };
    // On the login form X quits at once, even with a box open. Elsewhere it goes through the top
    // bar's quit button and does nothing behind a box.
    JoystickWatcher::OnXDown =
        MainScene::toState == MainScene::kLogin ? MainScene::OnQuitClick : Unobstructed(askToQuit);
}

void MainPadMap::LinekJoyStickMap() {
    Log::Info(fmt::format("LinekJoyStickMap_{}", static_cast<int>(MainScene::toState)));
    // The old focus goes first, so a state without stops of its own ends up with none.
    JoystickMapAction::LoseFocus();
    if (MainScene::toState == MainScene::kLogin) PlaceFocus(signIn_);
    if (MainScene::toState == MainScene::kLobby) LinkLobby();
    if (MainScene::toState == MainScene::kGameList) LinkGameList();
}

void MainPadMap::LinkLobby() {
    Stops types;
    for (int i = 0; i < std::ssize(types_); ++i)
        if (scene_->lobby1->trainTypeButton.ChildAt(i).activeSelf()) types.push_back(types_[i]);
    const Stop firstType = types.empty() ? nullptr : types.front();
    const Stop bar = LinkBar(goTrain_);

    LinkRow({goTrain_}, Ends::Open, bar, firstType);
    LinkRow(types, Ends::Open, goTrain_, nullptr);
    // The focus starts on the first visible type, or on the top bar when all are hidden.
    PlaceFocus(firstType ? firstType : bar);
}

void MainPadMap::LinkGameList() {
    tiles_.clear();
    for (Node tile : scene_->lobby2->CurrentGameList())
        if (tile.activeSelf()) tiles_.push_back(TileStop(tile));
    const Stop firstTile = tiles_.empty() ? nullptr : tiles_.front();
    const Stop bar = LinkBar(firstTile);

    // The check-only edition hides the arrows, so its tiles have nothing below them.
    LinkRow(tiles_, Ends::Joined, bar, Loading::softWareType == SoftwareType::CheckOnly ? nullptr : arrows_.front());
    LinkRow(arrows_, Ends::Joined, firstTile, nullptr);
    PlaceFocus(firstTile ? firstTile : bar);
    // Unlike in the lobby, selecting has no lasting effect here: it marks the tile and scrolls to
    // it, which only a gamepad user needs.
    if (JoystickWatcher::IsUseJoySticks) JoystickMapAction::currNode->OnSelect();
}

// The row runs from the edition's first button to the end of `bar_`: four stops offline (from
// `kWeb`), two for check-only (from `kSettings`), otherwise all six. Only the full row is open at
// its ends.
Stop MainPadMap::LinkBar(const Stop& below) {
    const BarButton first = Loading::softWareType == SoftwareType::Offline     ? kWeb
                            : Loading::softWareType == SoftwareType::CheckOnly ? kSettings
                                                                               : kLogout;
    LinkRow(Stops(bar_.begin() + first, bar_.end()), first == kLogout ? Ends::Open : Ends::Joined, nullptr, below);
    return bar_[first];
}

Stop MainPadMap::TileStop(Node tile) {
    const Action enter = Unobstructed([tile] { tile.Get<GameUnit>().btnEnterGameClick(); });
    Stop stop = JoystickMapAction::Init({}, {}, enter, tile);
    Node box = SelectBoxOf(tile).Size(450, 450).At(24, -18);
    // Wraps the handler that `Init` gave the stop. The capture copies it before the assignment
    // replaces it, so selecting still does its usual work and then scrolls the frame into view.
    stop->OnSelect = [select = stop->OnSelect, box, view = scene_->lobby2->ScrollRect] {
        select();
        view->Reveal(box);
    };
    return stop;
}

}  // namespace orvanta
