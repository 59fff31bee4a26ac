#pragma once

#include <deque>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace orvanta {

/// Keeps the latest log lines, and sends them with every error to the crash reports.
class LogManager : public Component {
public:
    static void SetUserSceneTag(int sceneTag);
    static void SetUserID(const std::string& userID);

private:
    static constexpr size_t kMostMessages = 99;

    void OnCreated() override;
    void HandleLog(Log::Level level, std::string_view message);

    std::deque<std::string> logMessages_;
    std::string lastReported_;
    bool reporting_ = false;
};

}  // namespace orvanta
