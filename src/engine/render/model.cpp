#include "engine/render/model.h"

#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"

namespace orvanta {
namespace {

/// tools/assets/pipeline/models.py writes it: after this, a 32-bit count of parts, and for each its name's length
/// (8 bits) and name, its colour (8 bits each of red, green, blue and alpha), 32-bit counts of points and of indices,
/// eight 32-bit floats for each point (place, normal, texture place) and the indices, all little-endian.
constexpr std::string_view kSignature = "model 1\n";

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    template <class T>
    T Next() {
        T value;
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }
    std::string_view Take(size_t count) {
        if (count > bytes_.size() - at_) throw std::invalid_argument("the model ends early");
        const std::string_view taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }
    bool done() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

}  // namespace

Model Model::Read(std::string name, std::string_view bytes) {
    static_assert(std::endian::native == std::endian::little && sizeof(Mesh::Point) == 8 * sizeof(float));
    Reader reader(bytes);
    if (reader.Take(kSignature.size()) != kSignature) throw std::invalid_argument("this is no model");
    Model model{std::move(name), {}};
    for (auto parts = reader.Next<uint32_t>(); parts > 0; --parts) {
        Part& part = model.parts.emplace_back();
        part.name = reader.Take(reader.Next<uint8_t>());
        const auto channel = [&reader] { return reader.Next<uint8_t>() / 255.f; };
        part.color = {channel(), channel(), channel(), channel()};
        auto mesh = std::make_shared<Mesh>();
        mesh->points.resize(reader.Next<uint32_t>());
        mesh->indices.resize(reader.Next<uint32_t>());
        const auto copy = [&reader](auto& items) {
            const std::string_view from = reader.Take(items.size() * sizeof(items[0]));
            std::memcpy(static_cast<void*>(items.data()), from.data(), from.size());  // plain floats and integers
        };
        copy(mesh->points);
        copy(mesh->indices);
        if (mesh->indices.size() % 3 != 0 ||
            std::ranges::any_of(mesh->indices, [&](uint32_t index) { return index >= mesh->points.size(); }))
            throw std::invalid_argument("a triangle of \"" + part.name + "\" has a point that the part lacks");
        part.mesh = std::move(mesh);
    }
    if (!reader.done()) throw std::invalid_argument("the model goes on after its last part");
    return model;
}

template <>
std::shared_ptr<Model> FindAsset<Model>(std::string_view name) {
    // By the file that it is read from, which the bundle shares while anything holds it.
    static std::map<std::weak_ptr<TextAsset>, std::weak_ptr<Model>, std::owner_less<>> read;
    const std::shared_ptr<TextAsset> file = FindAsset<TextAsset>(name);
    if (!file) return nullptr;
    std::erase_if(read, [](const auto& entry) { return entry.first.expired() || entry.second.expired(); });
    if (const auto found = read.find(file); found != read.end()) return found->second.lock();
    try {
        // The model holds its file, so that the next search finds the model again.
        auto model = std::shared_ptr<Model>(new Model(Model::Read(std::string(name), file->text)),
                                            [file](Model* model) { delete model; });
        read[file] = model;
        return model;
    } catch (const std::invalid_argument& error) {
        Log::Error(fmt::format("The model \"{}\" is damaged: {}", name, error.what()));
        return nullptr;
    }
}

Node AddModel(Node node, const Asset<Model>& model) {
    for (const Model::Part& part : model->parts) AddMesh(node.Child(part.name), part.mesh, part.color);
    return node;
}

}  // namespace orvanta
