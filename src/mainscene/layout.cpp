/*
 * Assembles the main scene and registers the recipe under the scene's path. The login, lobby, game
 * list and top bar are built on one canvas, each in a group of its own that starts hidden. The
 * settings screen follows because it needs the top bar's node and the music, and the pad map is
 * added last, when the scene's other members are set.
 */
#include "core/look/widgets.h"
#include "core/settings/edata.h"
#include "core/settings/setting.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "mainscene/game_list/game_list.h"
#include "mainscene/lobby/training_lobby.h"
#include "mainscene/login/login_form.h"
#include "mainscene/main_scene.h"
#include "mainscene/pad_map.h"
#include "mainscene/settings/settings_screen.h"
#include "mainscene/top_bar/top_bar.h"

namespace orvanta {
namespace {

void Scene(Node root) {
    auto& scene = root.Add<MainScene>();
    Node canvas = widgets::ScreenCanvas(root, "MainCanvas");
    scene.canvas = canvas.Get<Canvas>();
    scene.login = BuildLogin(widgets::Group(canvas, "Login").Hide(), scene);
    scene.lobby1 = BuildTrainingLobby(widgets::Group(canvas, "Lobby").Hide(), scene);
    scene.lobby2 = BuildGameList(widgets::Group(canvas, "GameList").Hide());
    scene.top = BuildTopBar(widgets::Group(canvas, "Top").Hide(), scene);

    auto& music = root.Add<AudioSource>().PlayLoop("music/lobby");
    music.volume = Edata::GetFloat("Real_Sound_BG", 0);
    scene.top->setting = BuildSettings(scene.top->node(), music);
    scene.padMap = root.Add<MainPadMap>(scene);
}

// Being a constant at namespace scope, it registers the scene through its constructor, without a
// call from elsewhere.
const RegisterTemplate kScene(Setting::pathMainScene, Scene);

}  // namespace
}  // namespace orvanta
