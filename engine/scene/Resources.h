#pragma once
// The resource store: named templates (builders that make a fresh object tree, so references
// inside a copy always point into the copy) and data assets (plain structs read from
// <content dir>/<name>.json, cached by name).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>
#include <nlohmann/json.hpp>
#include "engine/core/Math.h"

namespace tl {

class ContentProblems;
class GameObject;
class Scene;
class SceneNode;

// A template name given by content, with the file and field that give it.
struct TemplateRef {
    std::string where;  // "<file>: <field path>"
    std::string name;
};

class Resources {
public:
    // Builds the template's tree into `scene` and returns its root.
    using TemplateBuilder = std::function<GameObject*(Scene& scene)>;

    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static bool HasTemplate(const std::string& path);
    // Adds a problem for each name that no template is registered under.
    static void CheckTemplates(const std::vector<TemplateRef>& names, ContentProblems& problems);
    static void ClearTemplates();
    // Copies a template: creation hooks of the copy run inside this call (also inside a scene or
    // template builder), after the whole tree exists. Returns null (no log) when there is no
    // such template.
    static GameObject* Instantiate(const std::string& path, SceneNode* parent = nullptr, Scene* scene = nullptr);
    // The same, with the copy's root at a world pose before its hooks run, so they and the
    // bodies they make see where it stands.
    static GameObject* Instantiate(const std::string& path, const Vec3& position, const Quat& rotation,
                                   SceneNode* parent = nullptr);

    static void SetContentDir(std::string dir);
    static const std::string& ContentDir();
    // <content dir>/<relativePath>: how content files are named in messages.
    static std::string ContentPath(const std::string& relativePath);
    // Reads <content dir>/<relativePath>; false with a message naming the file on failure.
    static bool ReadJson(const std::string& relativePath, nlohmann::json& out, std::string* error);
    // Names (without ".json") of the data files in a content folder, sorted.
    static std::vector<std::string> List(const std::string& folder);

    // Loads the data asset `name` of type T (needs from_json(const json&, T&)). Cached; null and an
    // error line naming the file and the field when the file is missing or malformed.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& name) {
        auto key = Key{std::type_index(typeid(T)), name};
        auto& cache = Cache();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        nlohmann::json j;
        std::string error;
        if (!ReadJson(name + ".json", j, &error)) {
            LastError() = error;
            return nullptr;
        }
        auto asset = std::make_shared<T>();
        try {
            from_json(j, *asset);
        } catch (const std::exception& e) {
            LastError() = ContentDir() + "/" + name + ".json: " + e.what();
            ReportError(LastError());
            return nullptr;
        }
        cache[key] = asset;
        return asset;
    }
    // Puts an asset in the cache under `name` (tests, and assets built in code).
    template <typename T>
    static void Put(const std::string& name, std::shared_ptr<T> asset) {
        Cache()[Key{std::type_index(typeid(T)), name}] = std::move(asset);
    }
    template <typename T>
    static void Forget(const std::string& name) {
        Cache().erase(Key{std::type_index(typeid(T)), name});
    }
    static void ClearAssets() { Cache().clear(); }
    // The last load failure's message (empty when none).
    static std::string& LastError();

private:
    struct Key {
        std::type_index type;
        std::string name;
        bool operator==(const Key& o) const { return type == o.type && name == o.name; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return k.type.hash_code() ^ std::hash<std::string>()(k.name); }
    };
    static std::unordered_map<Key, std::shared_ptr<void>, KeyHash>& Cache();
    static void ReportError(const std::string& msg);
};

}  // namespace tl
