#pragma once

#include <optional>

#include "mainscene/frame/ui_frame.h"
#include "treatment/alpha_manager.h"
#include "treatment/move_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {

class Stero2D;
class Text;
class SteroUI;
enum class SteroSide;

/// What every game, check and film calls to run in treatment mode. A game typically begins:
///
///     SteroController::GameCanvas = canvas;
///     QZController::ChangeTreatToCurrent();
///     QZController::InitUI();
///     QZController::StartTime();
class QZController : public Component {
public:
    static inline Ref<QZController> Instance;
    static inline Ref<UIFrame> UI;
    /// The root of the stereo rig; 3D games move and turn it.
    static inline Node ZERO;
    /// The stage's settings from the last check; empty until a stage is applied.
    static inline std::optional<TreatManager::AdjuectData> checkData;
    /// The disparity level of stereopsis, in pixels.
    static inline float changeDisPix = 0;
    /// The counter of `GenerateSteroOffset`, and its step in pixels. The frame's reset sets both to 0.
    static inline int treat2n = 0, treat2d = 0;

    Ref<MoveManager> move;
    /// The frames of the last second; the old plan routine of the server layer writes its status here too.
    Ref<Text> text;

    /// Training time counts from now on, or no longer.
    static void StartTime();
    static void StopTime();
    /// Shows the frame with all its buttons.
    static void InitUI();
    static void HideUI();

    /// Puts the stereo rig, the trainers, the stereo objects that exist and the frame's parameter boxes into a stage.
    static void ChangeTreat(TreatmentType treat);
    static void ChangeTreat(int treat) { ChangeTreat(TreatmentType{treat}); }
    static void ChangeTreatToCurrent();
    /// Reads `checkData` for the current stage.
    static void LoadCheckData();
    /// For a game that draws with its own camera: reads `checkData` and hides the rig.
    static void SwitchToOld();
    /// Reads `checkData` and shows one picture for both eyes.
    static void ChangeTreatOld();

    /// Gives all stereo objects their eye side (simultaneous vision) or disparity (stereopsis) again.
    static void SetTreatData();
    static void SetStaticSteroSideSimul();
    static void SetStaticSteroOffset();
    /// The same for one object that was made later, from its own `steroSideSimul` or `steroOffset`.
    static void SetTreatDataOne(Stero2D& object);
    static void SetTreat0EyeStateOne(Stero2D& object);
    static void SetTreat2OffsetOne(Stero2D& object);
    /// Left or right, at random.
    static SteroSide GenerateSteroSide();
    /// The next crossed disparity of a cycle that starts at the checked one.
    static float GenerateSteroOffset();
    /// Shifts the disparity of every normal stereo object.
    static void UpLTSOffset(float offset);
    /// The object's stereo component, added when it has none.
    static SteroUI& CreateUI(Node object);
    static Stero2D& Create2D(Node object);

    /// Write the frame's labels of contrast, of vergence and of disparity. The last also shows its box.
    static void SetOffsetString0();
    static void SetOffsetString1();
    static void SetOffsetString2();
    /// Fits the width of the background gratings to the trained eye's acuity.
    static void FlushE();
    /// The nearest screen shape: 0 for 16:9, 1 for 16:10, 2 for 4:3, and 100 for a screen without a shape.
    static int ScreenEx();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    /// Seconds and frames since the label was written.
    float time_delta_ = 0, fps_ = 0;
};

/// The controller with its trainers, the acuity chart and the all-checks run, for the persistent root.
void TreatmentModeTemplate(Node root);

}  // namespace orvanta
