/*
 * Writes fatal signals and reported errors as text files into one folder, each headed by the
 * current tags. `CatchFatalSignals` and `SetTag` prepare the path and heading beforehand, so that
 * the signal handler only has to write them out.
 */
#include "engine/platform/crash_reports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <set>

#include "engine/platform/files.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr size_t kReportsKept = 50;
constexpr int kStackDepth = 64;

std::map<std::string, std::string> tags;
// Made ahead, because a signal handler may not allocate.
std::string heading;
std::string crashFile;

fs::path NewReportFile(std::string_view kind) {
    static int count = 0;
    // The time comes first, so names sort by age, which `DropOldReports` relies on. The count
    // separates reports made within the same second.
    return CrashReports::Folder() / fmt::format("{}-{:04}-{}.txt", Time::Now().Format("%Y%m%d-%H%M%S"), ++count, kind);
}

void DropOldReports() {
    std::error_code ignored;
    // If the folder cannot be read, the set stays empty and nothing is removed.
    std::set<fs::path> reports(fs::directory_iterator(CrashReports::Folder(), ignored), {});
    while (reports.size() > kReportsKept) fs::remove(reports.extract(reports.begin()).value(), ignored);
}

void OnFatalSignal(int signal) {
    const int out = open(crashFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0 && write(out, heading.data(), heading.size()) >= 0) {
        void* frames[kStackDepth];
        backtrace_symbols_fd(frames, backtrace(frames, kStackDepth), out);
    }
    // `SA_RESETHAND` has restored the default action, so the signal raised again ends the process
    // as it would have without a handler.
    raise(signal);
}

}  // namespace

fs::path CrashReports::Folder() { return DataFolder() / "crash-reports"; }

void CrashReports::CatchFatalSignals() {
    std::error_code ignored;
    fs::create_directories(Folder(), ignored);
    DropOldReports();
    // The name carries the time of this call, not of the crash; the file appears only when a
    // signal comes.
    crashFile = NewReportFile("crash");

    void* frame;
    backtrace(&frame, 1);  // The first call loads a library, which a handler must not do.

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(signal, &action, nullptr);
}

void CrashReports::SetTag(const std::string& name, std::string value) {
    tags[name] = std::move(value);
    heading.clear();
    for (const auto& [tag, text] : tags) heading += fmt::format("{}: {}\n", tag, text);
}

std::string CrashReports::CallStack() {
    std::array<void*, 48> frames;
    const int count = backtrace(frames.data(), frames.size());
    // The names come in a single block, so one `free` releases them all.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);
    return names ? fmt::format("{}", fmt::join(names.get(), names.get() + count, "\n")) : "";
}

void CrashReports::Report(std::string_view error, std::string_view stackTrace, std::string_view recentLog) {
    WriteFileAtomically(NewReportFile("error"),
                        fmt::format("{}\n{}\n{}\n\nRecent log:\n{}\n", heading, error, stackTrace, recentLog));
    DropOldReports();
}

}  // namespace orvanta
