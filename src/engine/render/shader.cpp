/*
 * Holds the default shader and the table of global values, which SetGlobal fills by name and
 * Global reads.
 */
#include "engine/render/shader.h"

#include <map>

namespace orvanta {
namespace {

std::map<std::string, Vec4, std::less<>>& Globals() {
    // Made at the first call, so it can be used while other statics are still being initialised.
    // The transparent comparison lets find take a string_view without building a string.
    static std::map<std::string, Vec4, std::less<>> globals;
    return globals;
}

}  // namespace

const Shader& Shader::Default() {
    static const Shader shader{.name = "default",
                               .properties = {ShaderProperty::Colour("_Color").Batched().Fades()},
                               .fragment = R"(
        vec4 Shade() {
            vec4 tint = vColor * _Color;
            return PremultipliedTexel() * vec4(tint.rgb * tint.a, tint.a);
        })",
                               .premultiplied = true,
                               .clearWhereTextureIs = true,
                               .readsAtUv = true,
                               .opaqueWhereTextureIs = true};
    return shader;
}

void Shader::SetGlobal(std::string_view name, Vec4 value) { Globals()[std::string(name)] = value; }

Vec4 Shader::Global(const ShaderProperty& property) {
    // A name that was never set falls back to the property's own initial value.
    const auto found = Globals().find(property.name);
    return found == Globals().end() ? property.initial : found->second;
}

}  // namespace orvanta
