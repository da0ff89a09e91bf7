/*
 * Holds the fixed table of shaders and looks up shaders and their properties by exact,
 * case-sensitive name. Both lookups scan linearly and return null when nothing matches.
 */
#include "engine/render/ShaderLibrary.h"

namespace tl {

const ShaderProperty* ShaderInfo::Find(std::string_view property) const {
    for (const auto& p : properties)
        if (p.name == property) return &p;
    return nullptr;
}

const std::vector<ShaderInfo>& ShaderLibrary::All() {
    using T = ShaderPropertyType;
    // Built on the first call and kept until program exit, so pointers returned by either Find
    // into this table stay valid across calls. Each property lists name, type and default; a Float
    // default uses only the first component.
    static const std::vector<ShaderInfo> all = {
        {"Lit", true,
         {{"_Color", T::Color, {1, 1, 1, 1}},
          {"_MainTex", T::Texture, {}},
          {"_EmissionColor", T::Color, {0, 0, 0, 0}},
          {"_FadeColor", T::Color, {1, 1, 1, 1}},
          {"_Fade", T::Float, {0, 0, 0, 0}},
          {"_Glossiness", T::Float, {0, 0, 0, 0}},
          {"_RimColor", T::Color, {1, 1, 1, 0}}}},
        {"Unlit", false,
         {{"_Color", T::Color, {1, 1, 1, 1}},
          {"_MainTex", T::Texture, {}},
          {"_EmissionColor", T::Color, {0, 0, 0, 0}},
          {"_FadeColor", T::Color, {1, 1, 1, 1}},
          {"_Fade", T::Float, {0, 0, 0, 0}}}},
        {"Flash", false,
         {{"_Color", T::Color, {1, 1, 1, 1}}, {"_Fade", T::Float, {0, 0, 0, 0}}, {"_Rim", T::Float, {0, 0, 0, 0}}}},
    };
    return all;
}

const ShaderInfo* ShaderLibrary::Find(std::string_view name) {
    for (const auto& s : All())
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace tl
