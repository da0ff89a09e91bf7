/*
 * Stores the values set on a material in a short list searched by name. The colour, float and
 * vector getters try that list first, then the default declared by the shader, then zero. Colours
 * and vectors can be read as each other; a value of another type is passed over as if it were not
 * set.
 */
#include "engine/render/Material.h"

#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

namespace tl {

Material::Material(std::string shader, std::string name) : shader_(std::move(shader)), name_(std::move(name)) {}

// The pointer leads into the property list, so it must not be kept across a Set that adds a name.
const Material::Value* Material::FindSet(std::string_view name) const {
    for (const auto& p : props_)
        if (p.name == name) return &p.value;
    return nullptr;
}

void Material::Set(std::string_view name, Value v) {
    for (auto& p : props_)
        if (p.name == name) {
            // Replaces the type along with the value: a float set over a colour leaves a float, in
            // the same place in the list.
            p.value = std::move(v);
            return;
        }
    props_.push_back({std::string(name), std::move(v)});
}

namespace {

const ShaderProperty* Declared(const std::string& shader, std::string_view name) {
    const ShaderInfo* info = ShaderLibrary::Find(shader);
    return info ? info->Find(name) : nullptr;
}

}  // namespace

Color Material::GetColor(std::string_view name) const {
    if (const Value* v = FindSet(name)) {
        if (auto* c = std::get_if<Color>(v)) return *c;
        if (auto* q = std::get_if<Vec4>(v)) return {q->x, q->y, q->z, q->w};
    }
    if (const ShaderProperty* p = Declared(shader_, name)) {
        const Vec4& d = p->defaultValue;
        return {d.x, d.y, d.z, d.w};
    }
    return Color::Clear();
}

float Material::GetFloat(std::string_view name) const {
    if (const Value* v = FindSet(name))
        if (auto* f = std::get_if<float>(v)) return *f;
    // Defaults are stored as four floats; a scalar uses the first.
    if (const ShaderProperty* p = Declared(shader_, name)) return p->defaultValue.x;
    return 0.f;
}

Vec4 Material::GetVector(std::string_view name) const {
    if (const Value* v = FindSet(name)) {
        if (auto* q = std::get_if<Vec4>(v)) return *q;
        if (auto* c = std::get_if<Color>(v)) return c->ToVec4();
    }
    if (const ShaderProperty* p = Declared(shader_, name)) return p->defaultValue;
    return Vec4(0);
}

// Null can mean never set, set to null or set as another type; the shader's declaration is not
// consulted.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    if (const Value* v = FindSet(name))
        if (auto* t = std::get_if<std::shared_ptr<Texture>>(v)) return *t;
    return nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return FindSet(name) != nullptr || Declared(shader_, name) != nullptr;
}

}  // namespace tl
