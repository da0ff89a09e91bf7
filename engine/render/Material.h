#pragma once
// A shader by name plus named properties (colours, floats, vectors, textures). Set and read by
// name: material.SetColor("_Color", c); material.GetFloat("_Fade"). A property never set reads
// as the shader's default (ShaderLibrary), else zero / null.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>
#include "engine/core/Math.h"

namespace tl {

class Texture;

enum class BlendMode {
    Opaque,     // depth write, no blending
    AlphaBlend, // src alpha / one minus src alpha, drawn after the opaque objects, back to front
    Additive,   // src alpha / one
};

class Material {
public:
    using Value = std::variant<Color, float, Vec4, std::shared_ptr<Texture>>;
    struct Property {
        std::string name;
        Value value;
    };

    explicit Material(std::string shader = "Lit", std::string name = "");
    // A copy with its own properties (textures stay shared).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& shader() const { return shader_; }
    void SetShader(std::string s) { shader_ = std::move(s); }

    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    // Within the transparent objects, lower draws first (then back to front).
    int renderQueue = 0;

    void SetColor(std::string_view name, const Color& c) { Set(name, c); }
    void SetFloat(std::string_view name, float v) { Set(name, v); }
    void SetVector(std::string_view name, const Vec4& v) { Set(name, v); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { Set(name, std::move(t)); }
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    // Set on this material or declared by its shader.
    bool HasProperty(std::string_view name) const;
    // Only what was set on this material, in the order first set.
    const std::vector<Property>& properties() const { return props_; }
    const Value* FindSet(std::string_view name) const;

    // The colour "_Color", the usual base colour.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }

private:
    void Set(std::string_view name, Value v);

    std::string shader_;
    std::string name_;
    std::vector<Property> props_;
};

}  // namespace tl
