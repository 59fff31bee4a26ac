#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace orvanta {

struct FileTool {
    /// A PNG or JPEG file at its own size, read once a run. Empty, with a line in the log, when that fails.
    static Asset<Sprite> LoadImageByIO(const std::filesystem::path& file);
    static Asset<Texture> LoadTexture2DByIO(const std::filesystem::path& file);
    /// A sprite of the asset bundles; empty when there is none.
    static Asset<Sprite> LoadLobbySprite(std::string_view assetPath);

    /// A folder's own files, then those of each subfolder. An extension includes its dot.
    static std::vector<std::filesystem::path> FindAllFile(const std::filesystem::path& folder,
                                                          std::optional<std::string_view> extension = std::nullopt);
    /// Copies a tree over another, but for the files with that extension.
    static void DeepCopyWithNotExtension(const std::filesystem::path& source, const std::filesystem::path& destination,
                                         std::string_view extension);
};

}  // namespace orvanta
