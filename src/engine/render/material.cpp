/*
 * Keeps one value for each property of a shader, in a list parallel to the shader's own, so that
 * an index found by name in one fits the other. The constructor fills the list to its full length
 * and the other methods only replace entries, which lets them index it without a further check.
 */
#include "engine/render/material.h"

namespace orvanta {

Material::Material(const Shader& shader, Blend blend) : blend(blend), shader_(&shader) {
    values_.reserve(shader.properties.size());
    for (const ShaderProperty& property : shader.properties) values_.push_back({property.initial});
}

int Material::IndexOf(std::string_view name) const {
    const auto& properties = shader_->properties;
    const auto found = std::ranges::find(properties, name, &ShaderProperty::name);
    return found == properties.end() ? -1 : static_cast<int>(found - properties.begin());
}

Material& Material::Set(std::string_view name, Vec4 value) {
    if (const int index = IndexOf(name); index >= 0) values_[index].numbers = value;
    return *this;
}

Material& Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // This name is taken before the shader is asked, so it works without being declared and never
    // reaches `values_`.
    if (name == "_MainTex") {
        mainTexture = std::move(texture);
    } else if (const int index = IndexOf(name); index >= 0) {
        values_[index].texture = std::move(texture);
    }
    return *this;
}

Vec4 Material::GetVector(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? Vec4{0} : values_[index].numbers;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

bool Material::fadedOut() const {
    for (size_t i = 0; i < values_.size(); ++i)
        if (shader_->properties[i].fades && values_[i].numbers.a <= 0) return true;
    return false;
}

// Differing values of batched properties do not count, nor do blend, colour mask, stencil and main
// texture, which a caller must compare itself.
bool Material::SharesUniformsWith(const Material& other) const {
    if (this == &other) return true;
    if (shader_ != other.shader_) return false;
    for (size_t i = 0; i < values_.size(); ++i)
        if (shader_->properties[i].scope == ShaderProperty::Scope::Material && values_[i] != other.values_[i])
            return false;
    return true;
}

}  // namespace orvanta
