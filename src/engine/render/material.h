#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace orvanta {

/// How a colour meets what is already drawn. Alpha scales the effect of the first three.
enum class Blend : uint8_t { Alpha, Additive, Multiply, Opaque };

/// The channels that a drawing may change.
struct ColorMask {
    bool r = true, g = true, b = true, a = true;

    bool operator==(const ColorMask&) const = default;
};

/// A pixel is drawn where `value` passes the test against the stored value. A transparent pixel writes nothing.
struct Stencil {
    enum class Test : uint8_t { Always, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
    enum class Write : uint8_t { Keep, Replace, Increment, Decrement };

    Test test = Test::Always;
    Write write = Write::Keep;
    int value = 0;

    bool used() const { return test != Test::Always || write != Write::Keep; }
    bool operator==(const Stencil&) const = default;
};

/// A shader and the values of its properties. Objects share it by `std::shared_ptr`.
class Material {
public:
    /// The shader is a constant that outlives the material.
    explicit Material(const Shader& shader = Shader::Default(), Blend blend = Blend::Alpha);

    static std::shared_ptr<Material> Create(const Shader& shader = Shader::Default(), Blend blend = Blend::Alpha) {
        return std::make_shared<Material>(shader, blend);
    }
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    Blend blend;
    ColorMask colorMask;
    Stencil stencil;
    /// "_MainTex", for what brings no texture of its own.
    Asset<Texture> mainTexture;

    const Shader& shader() const { return *shader_; }

    /// A name that the shader does not declare is ignored, and reads as zero.
    Material& Set(std::string_view name, Vec4 value);
    Material& Set(std::string_view name, float value) { return Set(name, Vec4{value}); }
    Material& Set(std::string_view name, Color value) { return Set(name, ToVec4(value)); }
    Material& SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;

    // For the drawing code.

    struct Value {
        Vec4 numbers;
        std::shared_ptr<Texture> texture;

        bool operator==(const Value&) const = default;
    };
    /// In the order of the shader's properties.
    const std::vector<Value>& values() const { return values_; }
    bool fadedOut() const;
    /// The two have one shader and differ at most in its batched values.
    bool SharesUniformsWith(const Material& other) const;

private:
    int IndexOf(std::string_view name) const;

    const Shader* shader_;
    std::vector<Value> values_;
};

}  // namespace orvanta
