/*
 * Assembles the one tree that Boot instantiates when no holo scene is asked for. Five components
 * share the root node itself, and the rest hang under named children or come from the two
 * templates that are given the root.
 */
#include "app/persistent_root.h"

#include "core/diagnostics/log_manager.h"
#include "core/dialogs/message_box.h"
#include "core/dialogs/toast.h"
#include "core/gamepad/joystick_watcher.h"
#include "core/gaze/eye_tracer.h"
#include "core/localisation/tips_controller.h"
#include "core/panels/timer.h"
#include "core/server/record_courier.h"
#include "core/startup/loading_screen.h"
#include "core/startup/main_controller.h"
#include "core/update/software_update.h"
#include "engine/audio/audio_source.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"
#include "treatment/treat_manager.h"

namespace orvanta {

// Components run in this order, before those of any scene.
void PersistentRoot(Node root) {
    root.With<LogManager>().With<MainController>().With<TreatManager>().With<SoftwareUpdate>().With<RecordCourier>();
    root.Child("Gaze", QZEyeTracer::Build);
    root.Child("Tips").With<AudioSource>().With<TipsController>();
    root.Child("Gamepad").Add<JoystickWatcher>();
    root.Child("Zero", SteroController::Build);
    root.Child("TreatmentMode", TreatmentModeTemplate);
    FrameTemplate(root);
    TimerTemplate(root);
    root.Child("MessageBox", MessageBox::Build);
    root.Child("Toast", Toast::Build);
    // Comes last, so by the run order stated above the loading screen's components act after the
    // others built here.
    root.Child("Boot", LoadingScreen);
}

}  // namespace orvanta
