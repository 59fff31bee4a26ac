/*
 * Lists the application's classes that scripts can use, with the members each one offers. A class
 * entry has a name, a test for whether an object is of that class, the members that need an object
 * and those that do not; a null test marks a class used only through its own name. Most members
 * come straight from the C++ ones by macro, and lambdas fill in where a type needs converting
 * first. ApplicationClasses gathers the entries into one table.
 */
#include "core/dialogs/toast.h"
#include "core/localisation/tips_controller.h"
#include "core/server/application_manager.h"
#include "mainscene/login/account_manager.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"
#include "treatment/scripting/binding.h"
#include "treatment/scripting/classes.h"
#include "treatment/scripting/lua_components.h"

namespace orvanta::script {
namespace {

/// Scripts give sets as a list of keys and values in turn: `{"msg", "Hello", "style", "notice"}`.
ScriptSets SetsOf(const Value& value) {
    // Anything but a list throws here, with a message that names what was expected.
    const List& list = Expect<List>(value, "a list");
    ScriptSets sets;
    // Testing i + 1 keeps the pair inside the list: {"msg", "Hello", "style"} sets only "msg", and
    // an empty list sets nothing. A key must be a text or FromValue throws, while its value is
    // kept as it is, of whatever type. When a key is repeated, the later value wins.
    for (size_t i = 0; i + 1 < list.size(); i += 2) sets[FromValue<std::string>(list[i])] = list[i + 1];
    return sets;
}

/// A place in which scripts keep what they like.
Member Holder(std::string_view name) {
    // The getter and the setter share this one value, which lives as long as either of them does.
    // It starts out empty.
    const auto held = std::make_shared<Value>();
    return Property(
        name, [held] { return *held; }, [held](const Value& value) { *held = value; });
}

// SceneManager has only static members, so there is no object to test for and the list of object
// members stays empty.
Class SceneManagerClass() {
    using S = SceneManager;
    // A SceneInfo is handed over as a copy: a script that changes a field of currentSceneInfo
    // alters its own copy until it assigns the whole back. The same goes for game_ab_list, which a
    // script gets as a new list, so adding to that list would not reach SceneManager.
    // RegisterBundle is the way to add a name, and unload_current_scence_assets later unloads each
    // name and empties the list. The four holders at the end belong to scripts alone, and nothing
    // in SceneManager reads them.
    return {"SceneManager",
            nullptr,
            {},
            {SCRIPT_STATIC(S, currentSceneInfo),
             SCRIPT_STATIC(S, lastSceneInfo),
             SCRIPT_STATIC(S, mainSceneInfo),
             SCRIPT_STATIC(S, mainscene_root),
             SCRIPT_STATIC(S, mainscene_curr),
             SCRIPT_STATIC(S, mainscene_loaded),
             SCRIPT_STATIC(S, game_root),
             SCRIPT_STATIC(S, game_curr),
             SCRIPT_CALL(S, LoadScene),
             SCRIPT_CALL(S, BackToMain),
             SCRIPT_CALL(S, load_main),
             SCRIPT_CALL(S, reload_main),
             SCRIPT_CALL(S, UnloadMainScene),
             SCRIPT_CALL(S, load_other),
             SCRIPT_CALL(S, unload_current_scence),
             SCRIPT_CALL(S, unload_current_scence_assets),
             SCRIPT_CALL(S, LoadSceneAssets),
             SCRIPT_CALL(S, get_scene_path),
             SCRIPT_CALL(S, GetPersistentPath),
             SCRIPT_CALL(S, GetSceneAssetsPath),
             SCRIPT_CALL(S, GetCurrentSceneAssetsPath),
             SCRIPT_CALL(S, GetStreamingAssetPath),
             Property("game_ab_list", [] { return S::game_ab_list; }),
             Call("RegisterBundle", [](const std::string& name) { S::game_ab_list.push_back(name); }),
             Holder("mainscene_ab"),
             Holder("game_ab"),
             Holder("game_proto_list"),
             Holder("game_curr_list")}};
}

// The macros use a member's C++ name as its script name, so renaming one in TreatManager also
// renames it for scripts.
Class TreatManagerClass() {
    using T = TreatManager;
    // Members given with SCRIPT_STATIC can be written as well as read, so a script's assignment
    // changes the variable that the C++ code uses. treatPlanLists has only a getter, which returns
    // a copy. Default arguments are lost when a function is bound by its address, so a script must
    // pass every parameter of the calls listed here.
    return {"TreatManager",
            nullptr,
            {},
            {SCRIPT_STATIC(T, IsLogin),
             SCRIPT_STATIC(T, currentStage),
             SCRIPT_STATIC(T, TrainIndex),
             SCRIPT_STATIC(T, UseTime),
             SCRIPT_STATIC(T, CurrentPlanIsFinish),
             SCRIPT_STATIC(T, lastTrainTime),
             SCRIPT_STATIC(T, loginTime),
             SCRIPT_STATIC(T, LastGameScore),
             SCRIPT_STATIC(T, gameRecordId),
             SCRIPT_STATIC(T, lastCheckResult),
             SCRIPT_STATIC(T, lastCheckDetails),
             SCRIPT_STATIC(T, lastGaborCheckResult),
             SCRIPT_STATIC(T, IsCheck),
             Property("treatPlanLists", [] { return T::treatPlanLists; }),
             SCRIPT_CALL(T, GetTreatInfoByStage),
             SCRIPT_CALL(T, ExistInTreatPlan),
             SCRIPT_CALL(T, SetCurrentStage),
             SCRIPT_CALL(T, SetUseTime),
             SCRIPT_CALL(T, GetTrainIndexByTreatmentType),
             SCRIPT_CALL(T, IsAllOver),
             SCRIPT_CALL(T, BackToMain),
             SCRIPT_CALL(T, UpdateLastTrainTime),
             SCRIPT_CALL(T, CurrentCheckScene),
             SCRIPT_CALL(T, GetCheckSceneType),
             SCRIPT_CALL(T, IsCheckScene),
             SCRIPT_CALL(T, GetSceneType),
             SCRIPT_CALL(T, SetChackResult),
             SCRIPT_CALL(T, SaveCheckResultLocal),
             SCRIPT_CALL(T, AdjustSetting),
             SCRIPT_CALL(T, MathDistance_PixToPos),
             SCRIPT_CALL(T, MathDistance_PosToPix),
             SCRIPT_CALL(T, Get_ShaderOffect),
             SCRIPT_CALL(T, Get_PosOffect),
             SCRIPT_CALL(T, PixToDegInFusion),
             SCRIPT_CALL(T, PixToDegInStero),
             SCRIPT_CALL(T, UnitToDegInStero),
             SCRIPT_CALL(T, DegToStringInStero),
             SCRIPT_CALL(T, MathDistanceCM),
             SCRIPT_CALL(T, LiTiShiMiao),
             SCRIPT_CALL(T, GetLiTiValue),
             SCRIPT_CALL(T, GetSanKaiJiHeValue),
             SCRIPT_CALL(T, GetPlatform),
             SCRIPT_CALL(T, GetTimeNew),
             SCRIPT_CALL(T, ConvertTSToDateTime),
             SCRIPT_CALL(T, BoxMsg),
             SCRIPT_CALL(T, Box_Msg),
             SCRIPT_CALL(T, BoxMsgQuite),
             SCRIPT_CALL(T, BoxMsg_Finish_Alert),
             SCRIPT_CALL(T, _BoxMsg)}};
}

// Unlike the two managers above, this one has objects, so it comes with a test and with members
// that take the object as their first argument.
Class MoveManagerClass() {
    using M = MoveManager;
    // "instance" follows QZController::Instance at every read, so it is not tied to the controller
    // that existed when the table was built. IsEnable is shared by all objects and therefore
    // stands with it among the static members.
    return {"MoveManager",
            Holds<M>,
            {SCRIPT_FIELD(M, state),         SCRIPT_FIELD(M, model),      SCRIPT_FIELD(M, isAuto),
             SCRIPT_FIELD(M, pause),         SCRIPT_FIELD(M, isContinue), SCRIPT_FIELD(M, offset),
             SCRIPT_FIELD(M, offsetBG),      SCRIPT_FIELD(M, speed),      SCRIPT_FIELD(M, max_polymerization),
             SCRIPT_FIELD(M, max_dispersed), SCRIPT_FIELD(M, scale),      SCRIPT_FIELD(M, stopTime),
             SCRIPT_CALL(M, Init),           SCRIPT_CALL(M, InitQueue),   SCRIPT_CALL(M, InitMaxValue),
             SCRIPT_CALL(M, Right),          SCRIPT_CALL(M, Wrong),       SCRIPT_CALL(M, BtnSanKaiDown),
             SCRIPT_CALL(M, BtnSanKaiUp),    SCRIPT_CALL(M, BtnJiHeDown), SCRIPT_CALL(M, BtnJiHeUp),
             SCRIPT_CALL(M, ButtonAuto),     SCRIPT_CALL(M, ButtonReset), SCRIPT_CALL(M, OutPutString02)},
            {SCRIPT_STATIC(M, IsEnable), Property("instance", [] { return QZController::Instance->move; })}};
}

}  // namespace

// Every call builds the table anew, with fresh, empty holders in the SceneManager entry; values
// that scripts kept in an earlier table do not carry over.
std::vector<Class> ApplicationClasses() {
    using Plan = TreatManager::TreatPlan;
    using Limits = TreatManager::ValueGetInfo;
    using A = AccountManager;
    using C = ComponentManager;
    // LoadComponent returns the address of the component because a lambda would otherwise return a
    // copy, and ToValue turns a pointer into a handle on the component itself. It and Init are
    // lambdas so that SetsOf can convert the script's list first. Only listed fields can be
    // reached: a script sees a SceneInfo's sceneName but not its prefabName. "model" passes a
    // function as the getter, so scripts read it like a variable, and "toast" is likewise looked
    // up at each read.
    return {
        SceneManagerClass(),
        TreatManagerClass(),
        MoveManagerClass(),
        {"SceneInfo",
         Holds<SceneInfo>,
         {SCRIPT_FIELD(SceneInfo, sceneName), SCRIPT_FIELD(SceneInfo, sceneSCName), SCRIPT_FIELD(SceneInfo, sceneType),
          SCRIPT_FIELD(SceneInfo, serverName), SCRIPT_FIELD(SceneInfo, treatmentType)}},
        {"TreatPlan",
         Holds<Plan>,
         {SCRIPT_FIELD(Plan, completed), SCRIPT_FIELD(Plan, trainEyeType), SCRIPT_FIELD(Plan, eyeCompletedStatus)}},
        {"AdjuectData",
         Holds<AdjuectData>,
         {SCRIPT_FIELD(AdjuectData, mainEye), SCRIPT_FIELD(AdjuectData, Alpha), SCRIPT_FIELD(AdjuectData, disPix),
          SCRIPT_FIELD(AdjuectData, dispersed), SCRIPT_FIELD(AdjuectData, polymerization),
          SCRIPT_FIELD(AdjuectData, el), SCRIPT_FIELD(AdjuectData, er), SCRIPT_FIELD(AdjuectData, colorL),
          SCRIPT_FIELD(AdjuectData, colorR)}},
        {"ValueGetInfo", Holds<Limits>, {SCRIPT_FIELD(Limits, jihe), SCRIPT_FIELD(Limits, sankai)}},
        {"ComponentManager",
         nullptr,
         {},
         {Call("LoadComponent",
               [](const std::string& name, const Value& sets) { return &C::LoadComponent(name, SetsOf(sets)); }),
          SCRIPT_CALL(C, LoadLuaComponent), SCRIPT_CALL(C, RemoveComponent), SCRIPT_CALL(C, ShowTimer),
          SCRIPT_CALL(C, HideTimer), SCRIPT_CALL(C, GetAssetsPath), SCRIPT_CALL(C, GetComponentAssetPath),
          SCRIPT_STATIC(C, timerOBJ)}},
        {"LuaBehaviour",
         Holds<LuaBehaviour>,
         {SCRIPT_FIELD(LuaBehaviour, scriptFile), SCRIPT_FIELD(LuaBehaviour, scriptPath),
          Call("behaviourSets",
               [](LuaBehaviour& host, const std::string& key) { return host.behaviourSets.at(key); })}},
        {"LuaCompontent",
         Holds<LuaCompontent>,
         {SCRIPT_FIELD(LuaCompontent, scriptFile), SCRIPT_CALL(LuaCompontent, UnInit),
          Call("Init", [](LuaCompontent& host, const Value& sets) { host.Init(SetsOf(sets)); })}},
        // The remembered password is kept from scripts, which anybody can put into the data folder.
        {"AccountManager",
         nullptr,
         {},
         {SCRIPT_STATIC(A, isLogin), SCRIPT_STATIC(A, loginTime), SCRIPT_STATIC(A, currentFreezeCount),
          SCRIPT_STATIC(A, signErrorRemainCount), SCRIPT_STATIC(A, messageCodeRemain), SCRIPT_CALL(A, BoxMsg),
          SCRIPT_CALL(A, GetMessageCode), SCRIPT_CALL(A, CheckMessageCode), SCRIPT_CALL(A, Update),
          SCRIPT_CALL(A, GetLockTimeRemain), SCRIPT_CALL(A, LogOut)}},
        {"ApplicationManager",
         nullptr,
         {},
         {SCRIPT_STATIC(ApplicationManager, paltform), Property("model", ApplicationManager::model)}},
        {"Toast",
         Holds<Toast>,
         {SCRIPT_CALL(Toast, Run), SCRIPT_CALL(Toast, ShowLoadingWin), SCRIPT_CALL(Toast, CloseLoadingWin)},
         {Property("toast", [] { return Toast::toast; })}},
        {"TipsController", nullptr, {}, {SCRIPT_CALL(TipsController, Text)}},
    };
}

}  // namespace orvanta::script
