#pragma once

#include "core/dialogs/message_box.h"
#include "core/server/bll.h"
#include "core/startup/api_default_json.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"
#include "engine/ui/text.h"
#include "mainscene/main_scene.h"
#include "tests/support/app_test.h"
#include "treatment/scene_manager.h"

namespace orvanta {

inline const RegisterScene kBlankScene("blank", [](Node) {});

/// The main screen with a scene table of its own, so that its tests do not depend on the games.
class MainScreenTest : public AppTest {
protected:
    enum PadButton { kA, kB, kX };

    /// Boots with "game1" to "game<count>" and "fusioncheck" in every list. Each opens an empty scene.
    void BootWithGames(int count) {
        const auto bundles = UseCopyOfBundles();
        std::filesystem::copy_file(bundles / "txt_apidef.bundle", bundles / "prefabs_scenes_blank.bundle");
        Boot();
        Settle();

        Json games = Json::Array();
        for (int i = 1; i <= count; ++i) games.Append(Entry("game" + ToText(i), "开始训练", SceneType::Train));
        games.Append(Entry("fusioncheck", "视功能检查", SceneType::Check));
        ApiDefaultJson::scene = Json::Object({{"scene_head", games}, {"sceneCheck", games}});
        SceneManager::reload_main();
        Settle();
    }

    /// The text of the newest box, once it stands still; empty without one.
    std::string BoxText() {
        Step(0.3f);
        const auto& boxes = MessageBox::BoxUnitList;
        return boxes.empty() ? "" : boxes.back().Get<MessageBoxUnit>().textMsg->plainText();
    }

    /// One step of the direction pad; up is positive.
    void Steer(int x, int y) {
        const PadAxis axis = x != 0 ? PadAxis::Fifth : PadAxis::Sixth;
        PadAxisTo(axis, x != 0 ? x : -y);
        PadAxisTo(axis, 0);
    }

private:
    static Json Entry(const std::string& name, const char* title, SceneType type) {
        return Json::Object({{"sceneName", name},
                             {"sceneSCName", title},
                             {"sceneType", static_cast<int>(type)},
                             {"prefabName", "blank"},
                             {"iconName", ""},
                             {"IsSupportJoySticks", true},
                             {"treatmentType", Json::Array({0, 1, 2, 3, 4})}});
    }
};

}  // namespace orvanta
