#pragma once
// The shaders the renderers know, with their properties and defaults. Materials read unset
// properties from here, so a null renderer answers like the GL one.
//   "Lit"    _Color (base, times vertex colour), _MainTex, _EmissionColor (added),
//            _FadeColor and _Fade (mix towards _FadeColor by _Fade * _FadeColor.a),
//            _Glossiness (0 matte .. 1 a small bright highlight), _RimColor (rgb added at the
//            silhouette, a its strength 0..1); lit by the main light (with its shadow), the
//            sky/ground fill, and rolled off below white by a tone curve
//   "Unlit"  _Color, _MainTex, _EmissionColor, _FadeColor, _Fade without light or tone curve
//   "Flash"  _Color, _Fade (0 invisible .. 1 full), _Rim (0 flat, 1 only at the silhouette);
//            meant for an overlay slot with Additive or AlphaBlend blending
// Textures sample white when unset.
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Math.h"

namespace tl {

enum class ShaderPropertyType { Color, Float, Vector, Texture };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type;
    Vec4 defaultValue{0, 0, 0, 0};  // colours as rgba; floats in x
};

struct ShaderInfo {
    std::string name;
    bool lit = false;
    std::vector<ShaderProperty> properties;
    const ShaderProperty* Find(std::string_view property) const;
};

class ShaderLibrary {
public:
    // Null for an unknown name.
    static const ShaderInfo* Find(std::string_view name);
    static const std::vector<ShaderInfo>& All();
};

}  // namespace tl
