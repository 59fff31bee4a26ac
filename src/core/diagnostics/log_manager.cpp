/*
 * Labels crash reports with the application, device, scene and user, and keeps a bounded history
 * of log lines to send with errors. The listener set up on creation passes lines to `HandleLog`,
 * which stores the line before it decides on a report, so the history sent ends with the error
 * itself.
 */
#include "core/diagnostics/log_manager.h"

#include "core/deployment.h"
#include "engine/base/strings.h"
#include "engine/platform/crash_reports.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"

namespace orvanta {

void LogManager::SetUserSceneTag(int sceneTag) { CrashReports::SetTag("scene", ToText(sceneTag)); }
void LogManager::SetUserID(const std::string& userID) { CrashReports::SetTag("user", userID); }

void LogManager::OnCreated() {
    CrashReports::SetTag("application", Deployment::crashReportAppId);
    CrashReports::SetTag("device", Device().uniqueId);
    CrashReports::SetTag("model", Device().model + "_" + Device().name);
    // Tests the reference on each call, so lines logged after the component is gone are skipped.
    Log::Listen([self = Ref<LogManager>(this)](Log::Level level, std::string_view message) {
        if (self) self->HandleLog(level, message);
    });
}

void LogManager::HandleLog(Log::Level level, std::string_view message) {
    constexpr const char* kKinds[] = {"Log", "Warning", "Error"};
    const DateTime now = Time::Now();
    logMessages_.push_back(fmt::format("{}.{:03}:[{}]{}", now.Format("%m/%d/%Y %H:%M:%S"), now.milliseconds % 1000,
                                       kKinds[static_cast<int>(level)], message));
    // With a limit of 99, the hundredth line pushes out the oldest.
    if (logMessages_.size() > kMostMessages) logMessages_.pop_front();

    // An error that recurs every frame is reported once, and so is a report that cannot be written.
    if (level != Log::Level::Error || reporting_ || message == lastReported_) return;
    // Just the last reported text is compared, so errors A, B, A make three reports, while A, A
    // makes one.
    lastReported_ = message;
    reporting_ = true;
    CrashReports::Report(message, CrashReports::CallStack(), fmt::format("{}", fmt::join(logMessages_, ",,")));
    reporting_ = false;
}

}  // namespace orvanta
