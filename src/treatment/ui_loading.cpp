/*
 * Each enabling resets the text, drops calls still pending and schedules the longer wording after
 * three seconds.
 */
#include "treatment/ui_loading.h"

#include "core/localisation/tips_controller.h"
#include "engine/ui/text.h"

namespace orvanta {

constexpr float kLongWaitSeconds = 3;

void UILoading::OnEnabled() {
    text->text = "Loading...";
    CancelCalls();
    After(kLongWaitSeconds, [this] { text->text = Tr("正在加载您的数据，请稍等片刻..."); });
}

}  // namespace orvanta
