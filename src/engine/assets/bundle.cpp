/*
 * Opens asset bundles and makes their assets on demand. The constructor keeps the index lines by
 * kind and name; each loader goes through `Share`, which returns a living asset or reads the rest
 * of its line with `Fields` and builds it. Entries hold weak pointers, so assets live as long as
 * their users, except pages that the bundle is told to keep. A `BundleError` while loading becomes
 * a report and a null result, but one while opening reaches the caller.
 */
#include "engine/assets/bundle.h"

#include <zlib.h>

#include <algorithm>

#include "engine/assets/archive.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace orvanta {
namespace {

constexpr int kLargestPageSide = 8192;

/// Reads one line of the index from left to right. tools/assets/pipeline/bundle.py describes the lines.
class Fields {
public:
    // Keeps a reference to the archive, for the error message, and so must not outlive it.
    Fields(const std::string& line, const Archive& archive) : fields_(Split(line, "\t")), archive_(archive) {}

    // Every read uses up one field, so the order of the calls must match the order in the line. A
    // line that is too short throws.
    const std::string& Text() {
        Require(next_ < fields_.size());
        return fields_[next_++];
    }
    float Number() {
        const auto number = ParseFloat(Text());
        Require(number.has_value());
        return *number;
    }
    // Braces evaluate from left to right, so x is read before y; a call with parentheses would not
    // promise that.
    Vec2 Pair() { return {Number(), Number()}; }
    void Require(bool sound) const {
        if (!sound) throw BundleError(archive_.file(), "has a damaged index");
    }

private:
    std::vector<std::string> fields_;
    size_t next_ = 0;
    const Archive& archive_;
};

std::optional<Bitmap> Inflate(const std::string& deflated, Int2 size) {
    Bitmap bitmap(size);
    // Goes in as the room in the bitmap. Data that unpacks to more makes `uncompress` fail instead
    // of writing past the end.
    uLongf length = bitmap.pixels().size_bytes();
    const int result = uncompress(reinterpret_cast<Bytef*>(bitmap.pixels().data()), &length,
                                  reinterpret_cast<const Bytef*>(deflated.data()), deflated.size());
    if (result != Z_OK) return std::nullopt;
    return bitmap;
}

// Copies the pixels, so the part does not depend on the page. With a corner at 64, 32, its pixel
// 0, 0 is the page's 64, 32.
Bitmap Crop(const Bitmap& page, Rect rect) {
    const Int2 corner(rect.min);
    Bitmap part{Int2(rect.size)};
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) part.Set(x, y, page.At(corner.x + x, corner.y + y));
    return part;
}

}  // namespace

BundleError::BundleError(const std::filesystem::path& file, std::string_view problem)
    : std::runtime_error(
          fmt::format("The asset bundle {} {}. Build or install the application again.", file.string(), problem)) {}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::weak_ptr<Bundle>> opened;
    // Normalising makes "a/./b" and "a/b" one key, but it works on the text alone: two links to
    // one file remain two bundles.
    std::weak_ptr<Bundle>& known = opened[file.lexically_normal()];
    std::shared_ptr<Bundle> bundle = known.lock();
    if (!bundle) {
        bundle.reset(new Bundle(file));
        // Recorded only after the constructor succeeds. When that throws, the next call tries
        // again.
        known = bundle;
    }
    return bundle;
}

Bundle::Bundle(const std::filesystem::path& file) : archive_(std::make_shared<Archive>(file)) {
    static const std::map<std::string, Kind> kKinds = {
        {"page", Kind::Page}, {"sprite", Kind::Sprite}, {"audio", Kind::Audio}, {"text", Kind::Text}};
    for (const std::string& line : Split(archive_->Read("index"), "\n")) {
        if (line.empty()) continue;
        Fields fields(line, *archive_);
        const auto kind = kKinds.find(fields.Text());
        fields.Require(kind != kKinds.end());
        // A later line with the same kind and name replaces the earlier one. The remaining fields
        // are not checked until the asset is loaded.
        entries_[{kind->second, fields.Text()}].line = line;
    }
}

const std::filesystem::path& Bundle::file() const { return archive_->file(); }

template <class T, class Make>
std::shared_ptr<T> Bundle::Share(Kind kind, std::string_view name, Make make) {
    const auto found = entries_.find({kind, std::string(name)});
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    // The cast from void holds because each kind is only ever loaded as one type; a new loader
    // must keep to that.
    if (auto loaded = entry.loaded.lock()) return std::static_pointer_cast<T>(loaded);
    try {
        Fields fields(entry.line, *archive_);
        fields.Text();  // the kind
        // Kind and name are used up by now, so `make` starts at the third field.
        std::shared_ptr<T> asset = make(fields.Text(), fields);
        entry.loaded = asset;
        return asset;
    } catch (const BundleError& error) {
        // The failure is not remembered: the next request reads the asset and reports it again.
        Log::Error(error.what());
        detail::ReportMissingAsset(fmt::format("{}/{}", file().string(), name), "damaged asset");
        return nullptr;
    }
}

template <>
std::shared_ptr<TextAsset> Bundle::Load(std::string_view name) {
    return Share<TextAsset>(Kind::Text, name, [this](const std::string& name, Fields& fields) {
        return std::make_shared<TextAsset>(TextAsset{name, archive_->Read(fields.Text())});
    });
}

template <>
std::shared_ptr<AudioClip> Bundle::Load(std::string_view name) {
    return Share<AudioClip>(Kind::Audio, name, [this](const std::string& name, Fields& fields) {
        // Holds the archive rather than the bundle, so the clip can still read its sound after the
        // bundle is gone.
        auto read = [archive = archive_, entry = fields.Text()] { return archive->Read(entry); };
        return std::make_shared<AudioClip>(AudioClip{name, fields.Number(), std::move(read)});
    });
}

std::shared_ptr<Texture> Bundle::LoadPage(std::string_view name) {
    return Share<Texture>(Kind::Page, name, [this](const std::string& name, Fields& fields) {
        auto deflated = std::make_shared<const std::string>(archive_->Read(fields.Text()));
        const Vec2 size = fields.Pair();
        // Checked before the size becomes whole numbers and sets how much memory a bitmap takes.
        fields.Require(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= kLargestPageSide);
        // The pixels stay deflated until they are about to be drawn, and then live only on the graphics device.
        auto inflate = [deflated = std::move(deflated), size] { return Inflate(*deflated, Int2(size)); };
        auto page = std::make_shared<Texture>(Int2(size), std::move(inflate));
        page->name = name;
        page->filter = fields.Number() != 0 ? TextureFilter::Point : TextureFilter::Bilinear;
        page->wrap = fields.Number() != 0 ? TextureWrap::Repeat : TextureWrap::Clamp;
        page->DecodeAhead();
        // Reached only when a page is newly loaded; one that was alive before `KeepPages(true)` is
        // not added by loading it again.
        if (keepsPages_) keptPages_.push_back(page);
        return page;
    });
}

template <>
std::shared_ptr<Sprite> Bundle::Load(std::string_view name) {
    return Share<Sprite>(Kind::Sprite, name, [this](const std::string& name, Fields& fields) {
        // The sprite owns a share of its page, so sprites on one page use one texture, which lives
        // until the last of them goes.
        auto sprite = std::make_shared<Sprite>(Sprite{name, LoadPage(fields.Text())});
        if (!sprite->texture) return std::shared_ptr<Sprite>();  // its page is damaged, which has been reported
        sprite->rect = {fields.Pair(), fields.Pair()};
        sprite->pivot = fields.Pair();
        sprite->border = Vec4{fields.Pair(), fields.Pair()};
        sprite->pixelsPerUnit = fields.Number();
        return sprite;
    });
}

template <>
std::shared_ptr<Texture> Bundle::Load(std::string_view name) {
    if (auto page = LoadPage(name)) return page;
    // A picture that shares its page with others is cut out.
    const auto sprite = Load<Sprite>(name);
    if (!sprite) return nullptr;
    // The cut-out is not recorded in the entries, so every call makes a new copy.
    auto texture = std::make_shared<Texture>(Crop(sprite->texture->bitmap(), sprite->rect));
    texture->name = name;
    return texture;
}

Template Bundle::LoadTemplate(std::string_view assetPath) const { return FindTemplate(assetPath); }

void Bundle::KeepPages(bool keep) {
    keepsPages_ = keep;
    // Lets go of the bundle's own hold; pages that a sprite or another owner still uses live on.
    if (!keep) keptPages_.clear();
}

void Bundle::KeepPage(Asset<Texture> page) {
    if (keepsPages_ && page && std::ranges::find(keptPages_, page) == keptPages_.end())
        keptPages_.push_back(std::move(page));
}

std::vector<std::string> Bundle::Names(std::string_view prefix) const {
    // The entries are sorted by kind first, and one name may occur under several kinds. The set
    // merges those and sorts by name alone.
    std::set<std::string> names;
    for (const auto& [key, entry] : entries_)
        if (key.first != Kind::Page && key.second.starts_with(prefix)) names.insert(key.second);
    return {names.begin(), names.end()};
}

}  // namespace orvanta
