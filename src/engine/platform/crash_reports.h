#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanta {

/// Reports of errors and crashes, one text file each in the data folder. Only the newest are kept.
struct CrashReports {
    static std::filesystem::path Folder();

    /// From now on a fatal signal leaves a report with the call stack.
    static void CatchFatalSignals();
    /// A line at the head of every later report, such as the device, the user or the scene.
    static void SetTag(const std::string& name, std::string value);
    /// The calls that led here, one a line.
    static std::string CallStack();
    static void Report(std::string_view error, std::string_view stackTrace, std::string_view recentLog);
};

}  // namespace orvanta
