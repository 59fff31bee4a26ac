/*
 * Turns the base configuration, the scene table and the server's plan into the shared state that
 * the rest of the program reads. Configuration values go into GameParam, with built-in ones behind
 * them. Scenes go into one list for each stage, or into sceneC alone for check-only software, and
 * GetSceneInfo looks them up there. The plan is kept twice: as the server gave it, and as shown,
 * with today's progress laid over it, so that the shown one can be rebuilt at any time.
 */
#include <cmath>

#include "core/localisation/tips_controller.h"
#include "core/server/bll.h"
#include "core/server/stages.h"
#include "core/server/todays_progress.h"
#include "core/startup/api_default_json.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"
#include "stereo/stereo_controller.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

// Indexed by stage number, so the order has to match that of kStages.
const std::array<BLL::SceneList*, kStageCount> kStageLists{&BLL::scene0, &BLL::scene1, &BLL::scene2, &BLL::scene3,
                                                           &BLL::scene4};

// The result points into the list and holds only until that list is filled again.
const SceneInfo* FindScene(const BLL::SceneList& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &SceneInfo::sceneName);
    return found == list.end() ? nullptr : &*found;
}

/// The first entry of a name wins.
void AddScene(BLL::SceneList& list, const Json& entry, int treatmentType) {
    const std::string name = entry["sceneName"].Text();
    if (name.empty() || FindScene(list, name)) return;
    // The names with a fallback take the scene's own name when the entry lacks them. The treatment
    // type comes from the caller, as one entry may belong to several stages.
    list.push_back({
        .sceneName = name,
        .sceneSCName = entry["sceneSCName"].Text(),
        .sceneEnName = entry["sceneEnName"].Text(name),
        .sceneType = static_cast<SceneType>(entry["sceneType"].Int()),
        .prefabName = entry["prefabName"].Text(name),
        .serverName = entry["serverName"].Text(name),
        .iconName = entry["iconName"].Text(name),
        .IsSupportJoySticks = entry["IsSupportJoySticks"].Bool(),
        .treatmentType = static_cast<TreatmentType>(treatmentType),
    });
}

/// The plan as the server gave it last, before the tablet's account of today is laid over it.
std::vector<TreatManager::TreatPlan> serverPlan;

/// Nothing for an item that does not say which project it is, or for how long.
std::optional<TreatManager::TreatPlan> ReadPlanItem(const Json& item) {
    const auto projectId = item["project"]["id"].TryInt();
    const auto duration = item["durationTime"].TryInt();
    // An item without treatTime counts as 0 seconds left, but one whose treatTime does not read is
    // turned down as a whole.
    const auto timeLeft = item["treatTime"] ? item["treatTime"].TryInt() : 0;
    if (!projectId || !duration || !timeLeft) return std::nullopt;
    return TreatManager::TreatPlan{
        .id = item["id"].Int(),
        .UserId = item["userId"].Int(),
        .Projectid = *projectId,
        .ProjectName = item["project"]["projectName"].Text(),
        .DurationTime = *duration,
        .treatTime = *timeLeft,
        .completed = item["completed"].Bool(),
        .trainEyeType = item["trainEyeType"].Text(),
        .eyeCompletedStatus = item["eyeCompletedStatus"].Int(),
    };
}

}  // namespace

void BLL::updateGameParam() {
    const Json builtIn = Json::Parse(ApiDefaultJson::baseConfig);
    // A value that a broken reply lacks, or that is no sane count or strength, is the built-in one: a limit of 0 or
    // of 2^31 would lock the patient out.
    const auto number = [&builtIn](std::string_view key) {
        // The finite test keeps out infinity, which the test against 0 alone would let through. A
        // colorIntensity of -1 is passed over for the built-in one, and 0 is the last resort when
        // that fails too.
        const auto sane = [](const Json& value) -> std::optional<float> {
            const auto read = value.TryFloat();
            return read && std::isfinite(*read) && *read >= 0 ? read : std::nullopt;
        };
        return sane(baseConfig[key]).value_or(sane(builtIn[key]).value_or(0));
    };
    const auto whole = [&builtIn](std::string_view key) {
        const auto sane = [](const Json& value) -> std::optional<int> {
            const auto read = value.TryInt();
            return read && *read >= 0 ? read : std::nullopt;
        };
        return sane(baseConfig[key]).value_or(sane(builtIn[key]).value_or(0));
    };
    // Asks only whether the key is there, not whether its value makes sense. It returns a
    // reference, which is sound here because both sources outlive the call.
    const auto given = [&builtIn](std::string_view key) -> const Json& {
        return baseConfig[key] ? baseConfig[key] : builtIn[key];
    };
    GameParam::colorIntensity = number("colorIntensity");
    GameParam::sameTimeVal = number("sameTimeVal");
    GameParam::fusionVisualSet = number("fusionVisualSet");
    GameParam::fusionOpticDispersion = number("fusionOpticDispersion");
    GameParam::stereopsis = number("stereopsis");
    GameParam::treatCount = whole("treatCount");
    GameParam::loginNumber = whole("loginNumber");
    GameParam::onlineInspectionCycle = whole("onlineInspectionCycle");
    GameParam::forcedTerminationGame = given("forcedTerminationGame").Bool();
    GameParam::visionValue = number("visionValue");
    GameParam::jh_training_initial_value = number("jh_training_initial_value");
    GameParam::sk_training_initial_value = number("sk_training_initial_value");
    GameParam::enableLog = whole("enableLog");
    GameParam::video_bg_gray = number("video_bg_gray");
    // Falls back on "0" directly, without asking the built-in configuration.
    GameParam::updateClient = baseConfig["updateClient"].Text("0");
    // Has to come after colorIntensity is read, as it copies the new value.
    SteroController::bandAlpha = GameParam::colorIntensity;
}

// A stage that does not exist, such as -1, gives a shared empty list, so callers can search the
// result without a check of their own.
const BLL::SceneList& BLL::ScenesOfStage(int stage) {
    static const SceneList kNone;
    return FindStage(stage) ? *kStageLists[stage] : kNone;
}

// Check-only software searches sceneC whatever the current stage is. Callers must be ready for
// null, which is logged as a warning.
const SceneInfo* BLL::GetSceneInfo(std::string_view name) {
    const int stage = TreatManager::currentStage;
    const bool checkOnly = Loading::softWareType == SoftwareType::CheckOnly;
    const SceneInfo* scene = FindScene(checkOnly ? sceneC : ScenesOfStage(stage), name);
    if (!scene) Log::Warning(fmt::format("TreatManager.currentStage : {}, 获取不到场景 {}", stage, name));
    return scene;
}

// Empties every list before filling any, because AddScene keeps the first entry of a name and old
// entries would otherwise win over new ones. For the same reason the order of loading decides
// between tables that share a name. The Loading flags must be set before this runs.
void BLL::updateSceneInfoList() {
    for (SceneList* list : kStageLists) list->clear();
    sceneC.clear();

    const Json& table = ApiDefaultJson::scene;
    // The stage lists stay empty in this case.
    if (Loading::softWareType == SoftwareType::CheckOnly) return loadSceneCheck(table["sceneCheck"]);

    if (!Loading::IsVKDVersion) loadSceneList(table["scene_head"]);
    for (const char* list : {"scene_tss", "scene_rhs", "scene_lts", "scene_sjjx", "scene_sjcj"})
        loadSceneList(table[list]);
    if (Loading::IsV2GameSet) return;
    for (const char* list : {"scene_02", "scene_03", "scene_04"}) loadSceneList(table[list]);
}

void BLL::loadSceneList(const Json& entries) {
    for (const Json& entry : entries.items()) {
        // An entry with the types 0 and 2 is added to scene0 and to scene2, each copy with its own
        // type. A type that is no number becomes -1, which FindStage rejects; a default of 0 would
        // put it in the first stage.
        for (const Json& type : entry["treatmentType"].items())
            if (const int stage = type.Int(-1); FindStage(stage)) AddScene(*kStageLists[stage], entry, stage);
    }
}

void BLL::loadSceneCheck(const Json& entries) {
    // Here treatmentType is a single number, not a list, and it does not choose the list.
    for (const Json& entry : entries.items()) AddScene(sceneC, entry, entry["treatmentType"].Int());
}

// Takes the plan whole or not at all: the items are read into slots first, and serverPlan is
// touched only once all of them have been read. An empty list is a valid plan and clears the
// earlier one.
bool BLL::updateTreatPlanList(const Json& items) {
    if (!items.isList()) return false;
    // One slot for each project puts the plan in project order and drops repeats, the last
    // winning: items for projects 3, 1 and 3 leave project 1 and the second 3.
    std::array<std::optional<TreatManager::TreatPlan>, kStageCount> slots;
    for (const Json& item : items.items()) {
        const auto project = ReadPlanItem(item);
        if (!project) {
            Log::Error("The plan holds an unreadable item; the earlier plan stays.");
            return false;
        }
        // A newer server may know more kinds of training.
        if (project->Projectid >= 1 && project->Projectid <= kStageCount) slots[project->Projectid - 1] = project;
    }

    serverPlan.clear();
    for (const auto& project : slots)
        if (project) serverPlan.push_back(*project);
    // Before the plan is shown, so that reports which the new plan has overtaken are gone when the
    // rest are laid over it.
    TodaysProgress::Reconcile(serverPlan);
    ShowServerPlan();
    return true;
}

// Works on a copy, so that the tablet's progress never gets into serverPlan. The translated names
// are set last because the copy replaces the whole list.
void BLL::ShowServerPlan() {
    TreatManager::treatPlanLists = serverPlan;
    TodaysProgress::LayOver(TreatManager::treatPlanLists);
    updateTreatPlanListLang();
}

void BLL::updateTreatPlanListLang() {
    for (auto& project : TreatManager::treatPlanLists) project.ProjectNameLang = Tr(project.ProjectName + "0");
}

}  // namespace orvanta
