#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// Lines go to standard error and to every listener.
struct Log {
    enum class Level { Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    /// An error that is a defect of the program: an escaped exception, a missing asset. Any fault fails a test.
    static void Fault(std::string_view line);
    /// The faults since the last call.
    static std::vector<std::string> TakeFaults();

    /// Listeners stay for the run.
    static void Listen(Listener listener);
    /// Lines below this level are kept from standard error; listeners still get them.
    static void SetConsoleLevel(Level level);
};

}  // namespace orvanta
