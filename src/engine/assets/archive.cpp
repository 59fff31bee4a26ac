/*
 * Reads whole entries from a zip file through libzip and turns each failure into a `BundleError`
 * that names the file.
 */
#include "engine/assets/archive.h"

#include <fmt/format.h>
#include <zip.h>

#include "engine/assets/bundle.h"

namespace orvanta {
namespace {

/// A damaged directory may claim any size.
constexpr zip_uint64_t kLargestEntry = 256 << 20;

}  // namespace

// The file is only read, so `zip_discard` closes it without trying to write anything back.
Archive::Archive(std::filesystem::path file) : file_(std::move(file)), zip_(nullptr, zip_discard) {
    int error = 0;
    zip_.reset(zip_open(file_.c_str(), ZIP_RDONLY, &error));
    if (!zip_) throw BundleError(file_, error == ZIP_ER_NOENT ? "is missing" : "is damaged or unreadable");
}

std::string Archive::Read(const std::string& entry) const {
    const auto damaged = [&] { return BundleError(file_, fmt::format("is damaged at \"{}\"", entry)); };
    zip_stat_t status;
    // The claimed size is held to 256 MiB before memory is set aside for it.
    if (zip_stat(zip_.get(), entry.c_str(), 0, &status) != 0 || status.size > kLargestEntry) throw damaged();
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> stream(zip_fopen_index(zip_.get(), status.index, 0),
                                                                   zip_fclose);
    if (!stream) throw damaged();

    std::string bytes(status.size, '\0');
    if (zip_fread(stream.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) throw damaged();
    // The checksum is compared when a read meets the end.
    char beyond = 0;
    // A sound entry gives 0 here; a further byte gives 1 and a failed checksum -1, so both are
    // refused.
    if (zip_fread(stream.get(), &beyond, 1) != 0) throw damaged();
    return bytes;
}

}  // namespace orvanta
