/*
 * Finds the program's folders, and reads and replaces whole files. A write goes to a temporary
 * file beside its target, is flushed to the disk and then renamed over the target. The temporary
 * name carries the writer's process number, which RemoveLeftoverTemporaries later reads back to
 * decide whether the file is abandoned.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && *base) return fs::path(base) / "orvanta";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/orvanta";
}

fs::path& ChosenDataFolder() {
    static fs::path folder = DefaultDataFolder();
    return folder;
}

class Descriptor {
public:
    // Files are created readable by their owner only, and the descriptor is not inherited by a
    // program that this process starts.
    Descriptor(const fs::path& file, int flags) : number_(open(file.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    int number() const { return number_; }

private:
    int number_;
};

constexpr std::string_view kTemporaryEnding = ".tmp";

/// Each write has a temporary file of its own, so that writers of one file, in this process or another, never rename
/// or remove each other's. The process number stays last, so that a leftover tells which process wrote it.
fs::path TemporaryFor(const fs::path& file) {
    static std::atomic<unsigned> writes = 0;
    return fmt::format("{}.{}.{}{}", file.string(), ++writes, getpid(), kTemporaryEnding);
}

/// Of a temporary file's name, the process that wrote it.
std::optional<pid_t> WriterOf(const fs::path& file) {
    // For "settings.json.3.812.tmp" the stem is "settings.json.3.812", its extension ".812" and
    // the writer 812. "notes.tmp" has a stem without an extension, so it has no writer.
    const std::string name = file.filename().string();
    if (!name.ends_with(kTemporaryEnding)) return std::nullopt;
    const fs::path stem = name.substr(0, name.size() - kTemporaryEnding.size());
    const std::string number = stem.extension().string();
    const auto pid = ParseInt(number.empty() ? "" : number.substr(1));
    // To kill, zero and negative numbers mean process groups, so they must not pass as a writer.
    if (!pid || *pid <= 0) return std::nullopt;
    return static_cast<pid_t>(*pid);
}

bool WriteToDisk(const fs::path& file, std::string_view bytes) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (out.number() < 0) return false;
    // One call may take only part of the bytes, so the rest is offered again. An interrupted call
    // is repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(out.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    // The bytes must be on the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    return fdatasync(out.number()) == 0;
}

}  // namespace

const fs::path& DataFolder() { return ChosenDataFolder(); }

void SetDataFolder(fs::path folder) { ChosenDataFolder() = std::move(folder); }

const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::optional<std::string> ReadFile(const fs::path& file, size_t mostBytes) {
    const Descriptor in(file, O_RDONLY);
    if (in.number() < 0) return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const ssize_t count = read(in.number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block, count);
        // Checked after each block, so that an endless source such as a device stops at most one
        // block beyond the limit.
        if (bytes.size() > mostBytes) return std::nullopt;
    }
    return bytes;
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;  // A folder that cannot be made shows as a failed write.
    fs::create_directories(file.parent_path(), ignored);

    const fs::path temporary = TemporaryFor(file);
    // Within one folder the rename replaces the target in one step: a reader sees the old file or
    // the new one, never a part.
    if (WriteToDisk(temporary, bytes) && rename(temporary.c_str(), file.c_str()) == 0) return true;

    Log::Error(fmt::format("Cannot write {}: {}", file.string(), std::strerror(errno)));
    fs::remove(temporary, ignored);
    return false;
}

void RemoveLeftoverTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        std::error_code ignored;
        const auto writer = WriterOf(entry->path());
        if (!writer || !entry->is_regular_file(ignored)) continue;
        // Signal 0 only asks whether the process exists. An error other than ESRCH, such as a lack
        // of permission, means that it does, so the file stays. A file with this process's own
        // number comes from an earlier process that had the same one.
        if (*writer != getpid() && (kill(*writer, 0) == 0 || errno != ESRCH)) continue;
        fs::remove(entry->path(), ignored);
    }
}

}  // namespace orvanta
