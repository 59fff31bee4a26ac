#include "core/startup/main_controller.h"

#include "core/settings/edata.h"

namespace orvanta {

void MainController::OnStarted() {
    for (const char* inEffect : {"Sound_BG", "Sound_Sound", "Sound_Tips"}) {
        const std::string current = Edata::GetData(inEffect, "0");
        const std::string chosen = Edata::GetData(std::string("Real_") + inEffect, current);
        if (chosen != current) Edata::SetData(inEffect, chosen);
    }
}

}  // namespace orvanta
