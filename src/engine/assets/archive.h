#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct zip;

namespace orvanta {

/// An open zip file. Whatever goes wrong throws `BundleError`.
class Archive {
public:
    explicit Archive(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    /// A whole entry, checked against its checksum.
    std::string Read(const std::string& entry) const;

private:
    std::filesystem::path file_;
    std::unique_ptr<zip, void (*)(zip*)> zip_;
};

}  // namespace orvanta
