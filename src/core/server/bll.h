#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "treatment/scene_info.h"

namespace orvanta {

class Text;

/// One step of a timed plan. Times are seconds.
struct TreatNode {
    int id = 0;
    float time = 0;
    float time_curr = 0;
    int state = 0;
};

/// The timed plan of older servers.
struct Treat {
    int id = 0;
    int state = 0;
    /// Index of the present node.
    int curr = 0;
    std::vector<TreatNode> list;
};

/// The business layer between the screens and the treatment server. Each exchange is a routine that always ends
/// normally: a failure has shown its box, and an unusable reply leaves a default or what was there before.
struct BLL {
    /// `Fallback`: the built-in base configuration is in use, or the picture could not be fetched.
    enum class State { NotAsked = -1, Running = 1, Done = 2, Fallback = 3 };
    /// In the order of the scene table, each name once.
    using SceneList = std::vector<SceneInfo>;

    static inline State State_BaseConfig = State::NotAsked;
    static inline State State_CaseInfo = State::NotAsked;
    static inline State State_TreatPlan = State::NotAsked;
    static inline State State_UserFace = State::NotAsked;
    static inline bool baseConfigReady = false;
    static inline Json baseConfig;
    static inline Json caseInfo;
    static inline Json treatPlan;
    static inline std::string userface;

    /// The scenes of each stage, and those of the check-only mode. Every base configuration refills them.
    static inline SceneList scene0, scene1, scene2, scene3, scene4, sceneC;
    /// Empty for a stage outside 0..4.
    static const SceneList& ScenesOfStage(int stage);
    /// From the present stage's list, or in the check-only mode from its own. Null when it is not there.
    static const SceneInfo* GetSceneInfo(std::string_view name);

    // The treatment road

    /// Asks for the edition, which selects the mode of the application.
    static Routine CheckVersion();
    static Routine BaseConfig();
    static Routine CaseInfo();
    static Routine TreatPlanByUser();
    /// Reports the progress of the present stage's project, after the reports of this user's that are still to go.
    static Routine UpdateTreatPlan();
    /// Keeps the present project's progress as it would be reported now, in the data folder: a run that ends before
    /// the report goes out leaves it for the same user's next login of the day.
    static void KeepProgress();
    /// After a login: reports what an earlier run kept and never reported, and then fetches the plan, so that the
    /// lobby counts it.
    static Routine ReportKeptProgress();
    /// Uploads the record of the scene just left. A check that was left without a result has none.
    static Routine UpRecord();
    static Routine UpGameRecord();
    static Routine UpCheckRecord();
    /// For the administrator's account. Without a scene, the one just left.
    static Routine UpCheckRecordAdmin(std::optional<SceneInfo> info = std::nullopt);
    static Routine postClientLog();
    static Routine putDeviceInfo();
    /// Blocks.
    static void UserFace();
    static void SetDeviceNormal();
    static std::string PlatformInfo() { return "ANDROID"; }

    // The flags of the checks

    /// Whether the server has yet to be asked about the present stage's check.
    static bool NeedCallCheck();
    /// Whether the present stage's settings must be read again from its last check.
    static bool NeedUpdateAdjustData();
    static void SetCallCheckYes(std::string_view checkScene);
    static void SetSetAdjustDataNo(std::string_view checkScene);
    static void ResetParam();

    // Reply processing

    static void updateGameParam();
    static void updateSceneInfoList();
    static void loadSceneList(const Json& entries);
    static void loadSceneCheck(const Json& entries);
    /// Replaces the server's plan of today, and so the plan, which is that with the tablet's account of today laid
    /// over it. Anything but a list of sound plan items changes nothing. Whether it replaced the plan.
    static bool updateTreatPlanList(const Json& items);
    /// Makes the plan the server's last with the tablet's account of today laid over it, as it stands now.
    static void ShowServerPlan();
    /// Names the projects in the present language.
    static void updateTreatPlanListLang();

    // For older servers; no screen starts these.

    static inline std::optional<Treat> treat;
    /// Shows how `TreatPlan` fares.
    static Ref<Text> text;
    static inline std::string Data;
    static inline int state = 0;

    static Routine TreatPlan();
    static void ResetTreat();
    static Routine checkVersion();
    static Routine TreatParam();
};

}  // namespace orvanta
