/*
 * Loads the timed treatment plan, showing its status on screen, and fetches the version data, both
 * as routines that wait for the server.
 */
#include "core/localisation/tips_controller.h"
#include "core/server/bll.h"
#include "core/server/exchange.h"
#include "core/server/http_request.h"
#include "core/server/records.h"
#include "engine/ui/text.h"

namespace orvanta {
namespace {

void ShowStatus(std::string status) {
    // With no text element set, the status is dropped silently.
    if (BLL::text) BLL::text->text = std::move(status);
}

Treat ReadTreat(const Json& reply) {
    Treat treat{reply["id"].Int(), reply["state"].Int(), reply["curr"].Int()};
    for (const Json& node : reply["treatplan"].items())
        treat.list.push_back({node["id"].Int(), node["time"].Float(), node["time_curr"].Float(), node["state"].Int()});
    return treat;
}

}  // namespace

Ref<Text> BLL::text;

Routine BLL::TreatPlan() {
    ShowStatus(Tr("正在加载训练方案"));
    const Json reply = co_await HTTPAPI::GET("treatplan");
    if (IsSuccess(reply)) {
        // Replaced only on success, so a failed load leaves the earlier plan in place.
        treat = ReadTreat(reply);
        ShowStatus("");
    } else {
        // An empty reply has no message to show, so only the status line tells of the failure.
        if (reply) exchange::ShowFailure(reply["msg"].Text());
        ShowStatus(Tr("加载训练方案异常"));
    }
}

void BLL::ResetTreat() {
    if (!treat) return;
    treat->state = treat->curr = 0;
    for (TreatNode& node : treat->list) {
        // A node with time 60 and time_curr 12 goes back to 60.
        node.time_curr = node.time;
        node.state = 0;
    }
}

Routine BLL::checkVersion() {
    const Json reply = co_await HTTPAPI::GET("checkVersion", "", false);
    Data = reply["data"].Text();
}

Routine BLL::TreatParam() {
    state = static_cast<int>(State::Done);
    co_await NextFrame();
}

}  // namespace orvanta
