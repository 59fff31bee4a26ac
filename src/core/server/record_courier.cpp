#include "core/server/record_courier.h"

#include <algorithm>

#include "core/server/record_outbox.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

constexpr float kLookSeconds = 60;
/// A server that stays away is asked at most this much less often: every 16 minutes.
constexpr int kMostDoublings = 4;

}  // namespace

void RecordCourier::OnFrame() {
    untilNextLook_ -= Time::unscaledDelta();
    if (untilNextLook_ > 0) return;
    const bool waiting = RecordOutbox::SendWaiting();
    const int doublings = waiting ? std::min(RecordOutbox::Failures(), kMostDoublings) : 0;
    untilNextLook_ = kLookSeconds * static_cast<float>(1 << doublings);
}

}  // namespace orvanta
