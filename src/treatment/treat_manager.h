#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "treatment/adjust_data.h"
#include "treatment/scene_info.h"

namespace orvanta {

class Canvas;
class Dropdown;
class MessageBoxUnit;
struct CheckRecord;

/// The eye rules of a project, as the server names them.
namespace eye_rule {
inline constexpr const char* kLeft = "左眼";
inline constexpr const char* kRight = "右眼";
inline constexpr const char* kBoth = "双眼";
/// Two modules: the right eye, then the left.
inline constexpr const char* kRightThenLeft = "右眼+左眼";

/// The progress of such a project.
inline constexpr int kNoEyeDone = 0, kRightEyeDone = 1, kBothEyesDone = 2;
}  // namespace eye_rule

/// The patient's treatment day: the plan, the stage in progress and its countdown, the results of checks and the
/// settings that follow from them. All state is static; one instance, on an object that lasts the whole run, counts the
/// time down.
class TreatManager : public Component {
public:
    using AdjuectData = orvanta::AdjuectData;

    /// One project of today's plan. Times are seconds.
    struct TreatPlan {
        int id = 0;
        int UserId = 0;
        /// The stage plus 1.
        int Projectid = 0;
        std::string ProjectName;
        std::string ProjectNameLang;
        int DurationTime = 0;
        /// Still to do.
        int treatTime = 0;
        /// As the server's plan has it, or a report of this device's that the server has yet to take.
        bool completed = false;
        std::string trainEyeType = eye_rule::kLeft;
        int eyeCompletedStatus = eye_rule::kNoEyeDone;

        bool operator==(const TreatPlan&) const = default;
    };

    // The day

    static inline bool IsLogin = false;
    /// At most one entry a project, in the order of their ids.
    static inline std::vector<TreatPlan> treatPlanLists;
    /// A copy of the entry that `GetTreatInfoByStage` found last.
    static std::optional<TreatPlan> treatPlan;
    /// A `TreatmentType`.
    static inline int currentStage = 3;
    /// The stage's position in the lobby.
    static inline int TrainIndex = 0;
    /// Seconds left in the module.
    static inline float UseTime = 20;
    /// 1 from the first counted frame of a module to its end.
    static inline int S = 0;
    static inline bool CurrentPlanIsFinish = false;
    /// When the present training began, and when the application did.
    static inline DateTime lastTrainTime;
    static inline DateTime loginTime;
    /// What the game's record will carry.
    static inline int LastGameScore = 0;
    static inline int gameRecordId = 0;
    /// The administrator's account of the check-mode link.
    static inline std::string admin_acc;

    /// Null when the plan has no such project. Valid until the next plan arrives.
    static TreatPlan* GetTreatInfoByStage(int stage);
    /// In the plan and not completed.
    static bool ExistInTreatPlan(int stage);
    /// Stays with the present stage while it is open, else takes the first open one of the lobby.
    static void SetCurrentStage();
    static void SetCurrentStageOffline();
    static void SetUseTime();
    static int GetTrainIndexByTreatmentType(int stage);
    /// Whether the day is done, counting a module whose time has just run out and that the server has yet to hear of.
    static bool IsAllOverBeforeUpdate();
    static bool IsAllOver();

    /// Leaves the game for the game list.
    static void BackToMain();
    static void RightEyeFinish();
    /// These two leave it for the lobby.
    static void OkClickOnCurrentFinish();
    static void OkClickOnAllFinish();
    /// Uploads the record of the running game's round, before it starts again; nothing once that has gone.
    static Routine UpgameRecordLogInGame();
    static void UpdateLastTrainTime();

    // A round of a game: from its start to its game-over card, and on until the game is left, replayed or begins
    // another round. It has one record, which carries its final score.

    /// At the start of every visit to a scene. A record kept at a card and never sent waits for the next one.
    static void BeginRound();
    /// The game-over card has opened: the round's record is kept at the frame's end, so that a run that ends at the
    /// card loses nothing, and goes out when the game is left or replayed, with what it carries then.
    static void KeepGameRecord();
    /// As a game record is about to go out: whether the round still has one to send, which it has until the one kept
    /// at its card has gone. That one is then gone.
    static bool TakeRoundRecord();
    /// The game goes on with a new round on its own screen: the last round's record goes out now, as on a replay.
    static void HandInRound();
    /// The game ends before its round does, as where it lacks an asset: a round that was trained, a second at least,
    /// hands its record in as it stands. A game that fails as it starts has none.
    static void HandInTrainedRound();

    /// The check scene and the name of the present stage; empty outside the five.
    static std::string CurrentCheckScene();
    static std::string GetCheckSceneType();
    static bool IsCheckScene(std::string_view sceneName);
    /// The present project's name, localised.
    static std::string GetSceneType();

    // Checks

    static inline std::string lastCheckResult;
    static inline std::string lastCheckDetails;
    static inline std::string lastGaborCheckResult;
    /// A result has been reported in this visit to a check, and has not yet been uploaded or stored.
    static inline bool IsCheck = false;

    static void SetChackResult(std::string result, std::string details, std::string lastGaborCheck);
    /// At the start of every visit to a scene.
    static void ForgetCheckResult();
    /// The offline edition keeps results in the settings file.
    static void SaveCheckResultLocal();
    /// Blocks. Its code tells whether there is one.
    static CheckRecord GetLastCheck(std::string_view checkScene);
    /// The game settings, read again from that check when the present stage's flag asks for it. May block.
    static AdjuectData AdjustSetting(std::string_view checkScene);
    /// Gives each eye its colour, and one of them the reduced contrast.
    static void SetColor(AdjuectData& data);

    // Units. Those that need the object "Canvas" take one unit for one pixel when there is none.

    static float MathDistance_PixToPos(float pixels);
    static float MathDistance_PosToPix(float units);
    static float UnitToPix(float units, const Canvas& canvas);
    static float Get_ShaderOffect(float value);
    static float Get_PosOffect(float value);
    /// The vergence of half-images that are each moved by `offset` pixels. Divergence is negative.
    static float PixToDegInFusion(float offset);
    /// Seconds of arc between a target's disparity and the background's, both in pixels.
    static float PixToDegInStero(float disparity, float backgroundDisparity);
    /// The same for the offsets of one half-image, of either sign.
    static float UnitToDegInStero(float offset, float backgroundOffset);
    static std::string DegToStringInStero(float arcSeconds);

    // For the scene scripts

    /// What the older stereo angle is computed from: pupil distance, disparity and viewing distance in cm, and the
    /// offset on the canvas.
    struct MiaoInfo {
        float PD = 5, d = 1, D = 50, pos = 8;
    };
    /// Convergence and divergence limits.
    struct ValueGetInfo {
        float jihe = 0, sankai = 0, jiheV = 0, sankaiV = 0;
    };
    static MiaoInfo arrow_MiaoInfo, bg_MiaoInfo, Info_SanKai, Info_JiHe;
    static ValueGetInfo dataInfo;
    static inline AdjuectData data2022;

    /// The chosen viewing distance in cm.
    static int InitMiao(const Dropdown& distance);
    static float MathDistanceCM(float position);
    static float LiTiShiMiao(float PD, float d, float D);
    static float MathMiao(MiaoInfo& arrow, MiaoInfo& background);
    static ValueGetInfo GetLiTiValue();
    static ValueGetInfo GetSanKaiJiHeValue();

    static std::string GetPlatform() { return "ANDROID"; }
    /// Today's year (0), month (1) or day (2).
    static std::string GetTimeNew(int part);
    static DateTime ConvertTSToDateTime(int64_t milliseconds) { return {milliseconds}; }

    /// Announces the start of a training.
    static void BoxMsg(std::string_view training);
    static void Box_Msg(std::string_view text);
    /// Offers to quit the application.
    static void BoxMsgQuite(std::string_view text);
    /// Leaves no choice but to quit.
    static void BoxMsg_Finish_Alert(std::string_view text);
    /// Time is up; confirming ends the game where the server says so.
    static void _BoxMsg(std::string_view text);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    /// How far the record of the round in play has come.
    enum class RoundRecord { Open, Kept, HandedIn };
    static inline RoundRecord roundRecord_ = RoundRecord::Open;
    /// Training time that the round has counted, and that has passed since it was last kept on the device.
    static inline float roundSeconds_ = 0, secondsSinceKept_ = 0;

    /// Keeps the round's record as it would go out now, and the module's progress, so that a run that ends before the
    /// round does loses little of either.
    static void KeepRoundInProgress();
    /// The round's record as it would go out now, held in the outbox, and the module's progress.
    static void KeepOnTheDevice();
    /// Online, in a game: leaving the scene hands a game record in.
    static bool HandsInGameRecords();

    void EndModule();
    static Routine CloseAfterSeconds(Ref<MessageBoxUnit> box, float seconds);
};

}  // namespace orvanta
