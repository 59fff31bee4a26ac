/*
 * Starts the server from the command line, prints how to reach it and who can log in, and keeps it
 * up until a signal asks it to end. Errors in the options or at the start come back to main as
 * exceptions, which it prints before it returns 1.
 */
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <span>

#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "tools/server/stand_in_server.h"

namespace orvanta {
namespace {

constexpr const char* kUsage = "Usage: orvanta-server [--port N] [--seed FILE] [--database FILE] [--media DIR]";

void PrintLine(const std::string& line) {
    fmt::print("{}\n", line);
    // Into a pipe or a file the output would be held back in a buffer, and a reader waiting for
    // the address would not see it.
    std::fflush(stdout);
}

StandInServer::Options ReadOptions(std::span<char*> arguments) {
    StandInServer::Options options{.log = PrintLine};
    // Options come in pairs of name and value; an even count keeps i + 1 in range below.
    if (arguments.size() % 2 != 0) throw std::runtime_error(kUsage);
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string name = arguments[i], value = arguments[i + 1];
        // The value is parsed whatever the name is. "--port 70000" fails the range, matches no
        // other name and so ends in the usage.
        if (const int port = ParseInt(value).value_or(-1); name == "--port" && port >= 0 && port <= UINT16_MAX) {
            options.port = port;
        } else if (name == "--seed") {
            options.seed = Json::Parse(ReadFile(value).value_or(""));
            if (!options.seed.isObject()) throw std::runtime_error(value + " does not hold a JSON object");
        } else if (name == "--database") {
            options.database = value;
        } else if (name == "--media") {
            options.media = value;
        } else {
            throw std::runtime_error(kUsage);
        }
    }
    return options;
}

void ServeUntilSignalled(StandInServer::Options options) {
    // Blocked before the server's threads start, so that they inherit it.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const StandInServer server(std::move(options));
    PrintLine("Listening on " + server.url());
    for (const auto& [name, password] : server.accounts())
        PrintLine(fmt::format("Account {}, password {}", name, password));
    if (const std::string link = server.CheckLink(); !link.empty())
        PrintLine(fmt::format("Check-only mode: drop {} on the window", link));
    int received = 0;
    // Takes the blocked signal in this thread, without a handler. Returning then destroys the
    // server, which stops it in order.
    sigwait(&endings, &received);
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
    try {
        orvanta::ServeUntilSignalled(orvanta::ReadOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
