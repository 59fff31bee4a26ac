#include "core/tools/file_tool.h"

#include <map>

#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace orvanta {

namespace fs = std::filesystem;

Asset<Sprite> FileTool::LoadImageByIO(const fs::path& file) {
    // Never destroyed: a texture must not outlive the graphics device.
    static auto& loaded = *new std::map<fs::path, Asset<Sprite>>;
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;

    const auto texture = Texture::Decode(ReadFile(file).value_or(""));
    if (texture) return loaded[file] = Sprite::Of(texture);
    Log::Error(file.string() + " is missing or is no picture");
    return {};
}

Asset<Texture> FileTool::LoadTexture2DByIO(const fs::path& file) {
    const Asset<Sprite> sprite = LoadImageByIO(file);
    return sprite ? sprite->texture : nullptr;
}

Asset<Sprite> FileTool::LoadLobbySprite(std::string_view assetPath) {
    const auto sprite = FindAsset<Sprite>(assetPath);
    if (!sprite) Log::Info(std::string(assetPath) + " --- NULL");
    return sprite;
}

std::vector<fs::path> FileTool::FindAllFile(const fs::path& folder, std::optional<std::string_view> extension) {
    std::vector<fs::path> files, subfolders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory())
            subfolders.push_back(entry);
        else if (!extension || entry.path().extension() == *extension)
            files.push_back(entry);
    }
    for (const fs::path& subfolder : subfolders)
        std::ranges::move(FindAllFile(subfolder, extension), std::back_inserter(files));
    return files;
}

void FileTool::DeepCopyWithNotExtension(const fs::path& source, const fs::path& destination,
                                        std::string_view extension) {
    fs::create_directories(destination);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path target = destination / entry.path().filename();
        if (entry.is_directory())
            DeepCopyWithNotExtension(entry, target, extension);
        else if (entry.path().extension() != extension)
            fs::copy_file(entry, target, fs::copy_options::overwrite_existing);
    }
}

}  // namespace orvanta
