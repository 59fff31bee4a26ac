#pragma once

#include "core/dialogs/message_box.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/app_test.h"

namespace orvanta {

/// The running application, whose exchanges a test starts by hand.
class ServerTest : public AppTest {
protected:
    using Lines = std::vector<std::string>;

    /// Runs it to its end.
    void Await(Routine routine) {
        const RoutineHandle running = Node::Create("Waiter").Add<Component>().Start(std::move(routine));
        ASSERT_TRUE(StepUntil([&running] { return !running.running(); }));
    }

    /// Closes the open boxes, without their actions, and gives their texts.
    Lines TakeBoxes() {
        Lines texts;
        for (const Node box : MessageBox::BoxUnitList) texts.push_back(box.Get<MessageBoxUnit>().textMsg->text);
        MessageBox::CloseAll();
        StepFrames();
        return texts;
    }

    static SceneInfo Scene(const std::string& name, SceneType kind, TreatmentType type = TreatmentType::FusionVision) {
        return {.sceneName = name, .sceneType = kind, .serverName = name, .treatmentType = type};
    }
};

}  // namespace orvanta
